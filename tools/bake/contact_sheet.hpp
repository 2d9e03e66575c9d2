#pragma once

#include <vector>

#include "bake/sheet.hpp"

namespace bake {

/// Every frame of the sprites with its name, origin, box and mask. Very large ones are shown smaller than `scale`.
void draw_contact_sheet(const std::vector<CutSprite>& sprites, double scale, const fs::path& png);

}  // namespace bake
