#pragma once

#include <filesystem>

#include "runtime/animation/rig.hpp"
#include "runtime/audio/mixer.hpp"
#include "runtime/graphics/sprite.hpp"
#include "runtime/graphics/typeface.hpp"

namespace rt {

/// What the build baked, read once and shared by any number of games.
struct Assets {
    /// Throws `FatalError`.
    explicit Assets(const std::filesystem::path& baked)
        : folder(baked),
          atlas(Atlas::load(baked)),
          rigs(RigLibrary::load(baked)),
          sounds(SoundBank::load(baked)),
          typeface(Typeface::load(baked)) {}

    std::filesystem::path folder;
    Atlas atlas;
    RigLibrary rigs;
    SoundBank sounds;
    Typeface typeface;
};

}  // namespace rt
