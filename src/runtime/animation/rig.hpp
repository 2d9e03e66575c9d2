#pragma once

#include <filesystem>
#include <string>

#include "runtime/geometry.hpp"
#include "runtime/id.hpp"

namespace rt {

/// A cut-out figure and its animations, shared by every `Skeleton` made from it.
struct Rig {
    std::string name;
    Rect box;          ///< Its size at rest, from the origin.
    Rect mask;         ///< What it collides with, whatever the pose.
    double reach = 0;  ///< No pose draws farther than this from the origin.
};

class RigLibrary {
public:
    /// Reads what the bake wrote under `baked`. Throws `FatalError`.
    static RigLibrary load(const std::filesystem::path& baked);

    /// Throws `FatalError` for a rig that was not baked.
    const Rig& operator[](RigId id) const;
    const Rig* find(RigId id) const;
};

}  // namespace rt
