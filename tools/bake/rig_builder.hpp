#pragma once

#include <unordered_map>
#include <vector>

#include "bake/names.hpp"
#include "bake/sheet.hpp"
#include "runtime/animation/rig.hpp"

namespace bake {

using Pieces = std::unordered_map<rt::SpriteId, const CutSprite*>;

Pieces index_pieces(const std::vector<CutSprite>& sprites);

struct BuiltRig {
    rt::Rig rig;
    std::vector<Name> names;
};

/// Reads and checks a rig. `neighbours` are the rigs of its folder, which it may extend. Throws `SourceError`.
BuiltRig build_rig(const SourceFile& file, const std::vector<SourceFile>& neighbours, const Pieces& pieces);

}  // namespace bake
