/*
 * Lays the frames out in rows, left to right, and then draws them. The canvas takes its size from
 * the finished layout, so a first pass collects cells with their corners and placements, and a
 * second one paints them. The cells point into `sprites`, which must stay unchanged until the
 * image is saved.
 */
#include "bake/contact_sheet.hpp"

#include "bake/easel.hpp"

namespace bake {
namespace {

constexpr double sheet_width = 1900;
constexpr double largest_cell = 620;
constexpr double gap = 12;

struct Cell {
    const rt::Sprite* sprite;
    const Picture* picture;
    std::string label;
    rt::Vec2 corner;
    rt::Transform placement;
};

}  // namespace

void draw_contact_sheet(const std::vector<CutSprite>& sprites, double scale, const fs::path& png) {
    std::vector<Cell> cells;
    rt::Vec2 corner{gap, gap};
    double bottom = 0;
    for (const auto& [sprite, where, pictures] : sprites) {
        rt::Rect extent = joined(sprite.box, sprite.mask);
        for (const Picture& picture : pictures) extent = joined(extent, picture.quad);
        // The extent joins all frames, so the frames of a sprite share one zoom. At a scale of
        // 0.67, an extent 1240 long is shown at 620 / 1240 = 0.5.
        const double zoom = std::min(scale, largest_cell / std::max(extent.width(), extent.height()));

        for (std::size_t frame = 0; frame < pictures.size(); ++frame) {
            const std::string label = frame == 0 ? sprite.name : std::to_string(frame);
            const double width =
                std::max(extent.width() * zoom, Easel::letter_width * static_cast<double>(label.size()));
            // `bottom` is the lowest edge of the cells so far, so a new row clears the tallest one
            // above it.
            if (corner.x + width > sheet_width) corner = {gap, bottom};
            // Puts the extent's top left under the label, wherever the sprite's own origin lies.
            const rt::Vec2 origin = corner + rt::Vec2{0, Easel::label_height} - extent.corner() * zoom;
            cells.push_back({&sprite, &pictures[frame], label, corner, rt::Transform::of(origin, zoom, zoom, 0)});
            corner.x += width + gap;
            bottom = std::max(bottom, corner.y + Easel::label_height + extent.height() * zoom + gap);
        }
    }

    Easel easel({sheet_width, bottom});
    for (const Cell& cell : cells) {
        easel.label(cell.corner + rt::Vec2{0, gap}, cell.label);
        easel.outline(cell.sprite->box, cell.placement, Easel::box_colour);
        easel.picture(*cell.picture, cell.placement);
        if (cell.sprite->mask != cell.sprite->box) easel.outline(cell.sprite->mask, cell.placement, Easel::mask_colour);
        easel.cross(cell.placement.origin);
    }
    easel.save(png);
}

}  // namespace bake
