#pragma once

#include <string>
#include <vector>

#include "bake/files.hpp"
#include "bake/raster.hpp"
#include "runtime/graphics/sprite.hpp"

namespace bake {

/// A sprite that is rendered but not yet on a page.
struct CutSprite {
    rt::Sprite sprite;  ///< Still without frames.
    std::string where;
    std::vector<Picture> pictures;

    void fields(auto& archive) { archive(sprite, where, pictures); }
};

enum class SheetKind {
    sprites,  ///< Children of the root whose id begins with "sp_", under that name.
    pieces,  ///< Every group under the root that has an id, as "sheet/id", and as "sheet/id@skin" where a skin differs.
};

/// Renders everything on an SVG sheet. Throws `SourceError`.
std::vector<CutSprite> cut_sheet(const SourceFile& sheet, SheetKind kind);

}  // namespace bake
