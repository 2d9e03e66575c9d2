#pragma once

#include <string>
#include <vector>

#include "bake/sheet.hpp"

namespace bake {

/// Packs an area's sprites and writes `<area>.atlas` and its pages into `folder`.
void write_atlas(const fs::path& folder, const std::string& area, const std::vector<CutSprite>& sprites);

}  // namespace bake
