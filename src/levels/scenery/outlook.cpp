#include "levels/scenery/outlook.hpp"

#include <algorithm>
#include <cmath>

#include "art/surface.hpp"

namespace vk::scenery {
namespace {

/// How far the middle of the view is above the floor that the hero stands on.
constexpr double eye_height = 405;
/// Keeps the foot of the landscape in sight above that floor.
constexpr double horizon_lift = 90;
/// The height of window that shows a vista at its full size.
constexpr double full_window = 1150;

struct Snow {
    int flakes;  ///< In each square of `snow_square`.
    double scale;
    double speed;
};

constexpr double snow_square = 1100;
constexpr Snow far_snow{22, 0.6, 1.3};
constexpr Snow near_snow{12, 1.1, 3};

/// The same few flakes, wrapped round a square that is repeated all over `area`.
void draw_snow(Canvas& canvas, const Rect& area, const Snow& snow, double step) {
    const auto first_after = [](double start, double place) {
        return place + std::ceil((start - place) / snow_square) * snow_square;
    };
    Random dice(static_cast<std::uint64_t>(snow.flakes));
    for (int flake = 0; flake < snow.flakes; ++flake) {
        const double weight = dice.real(0.65, 1.25);
        const double fallen = step * snow.speed * weight;
        const double sway = 22 * std::sin(step / 45 + flake);
        const Vec2 place{dice.real(0, snow_square) - fallen * 0.4 + sway, dice.real(0, snow_square) + fallen};
        for (double y = first_after(area.top, place.y); y < area.bottom; y += snow_square) {
            for (double x = first_after(area.left, place.x); x < area.right; x += snow_square) {
                canvas.sprite(sp_surface_flake, {x, y}, {.scale = snow.scale * weight, .alpha = 0.7 * weight});
            }
        }
    }
}

}  // namespace

Outlook::Outlook(const Site& site) : atlas_(site.atlas) {
    for (std::size_t index = 0; index < site.spaces.size(); ++index) {
        const Space& space = site.spaces[index];
        if (space.vista == nullptr) continue;
        for (const Rect& cell : site.outline.cells(index)) openings_.push_back({cell, space.vista, space.horizon});
    }
    for (const Window& window : site.windows) {
        const double scale = std::clamp(window.glass.height() / full_window, 0.3, 1.0);
        openings_.push_back({window.glass, window.vista, window.glass.bottom, scale, true});
    }
}

double Outlook::Opening::horizon_of(double follow, const Rect& view) const {
    // A window would show nothing but sky or ground from another floor if its landscape followed in full.
    const double climb = glazed ? (view.centre().y - area.centre().y) * 0.12 : view.centre().y - (horizon - eye_height);
    return horizon - horizon_lift * scale + climb * follow;
}

void Outlook::draw_vistas(Canvas& canvas, double step) const {
    const Rect view = canvas.visible();
    // Plain fills have no page, so they go together before any picture.
    for (const Opening& opening : openings_) {
        if (opening.area.overlaps(view)) draw_fills(canvas, opening);
    }
    for (const Opening& opening : openings_) {
        if (!opening.area.overlaps(view)) continue;
        const Vista& vista = *opening.vista;
        draw_layer(canvas, opening, {.sprite = vista.backdrop, .follow = vista.layers.front().follow});
        for (const Vista::Layer& layer : vista.layers) draw_layer(canvas, opening, layer);
        if (vista.snows) draw_snow(canvas, opening.area.cut_to(view), far_snow, step);
    }
}

void Outlook::draw_fills(Canvas& canvas, const Opening& opening) const {
    const Vista& vista = *opening.vista;
    const Rect& area = opening.area;
    const double horizon = opening.horizon_of(vista.layers.front().follow, canvas.visible());
    const double top = horizon + atlas_[vista.backdrop].box.top * opening.scale;
    canvas.rectangle(area.cut_to({area.left, area.top, area.right, top + 1}), vista.above);
    canvas.rectangle(area.cut_to({area.left, horizon - 1, area.right, area.bottom}), vista.below);
}

void Outlook::draw_layer(Canvas& canvas, const Opening& opening, const Vista::Layer& layer) const {
    const Rect view = canvas.visible();
    const Rect shown = opening.area.cut_to(view);
    const Vec2 origin =
        Vec2{view.centre().x * layer.follow, opening.horizon_of(layer.follow, view)} + layer.offset * opening.scale;
    const Rect& unscaled = atlas_[layer.sprite].box;
    const Rect box = Rect::sized(origin + unscaled.corner() * opening.scale, unscaled.size() * opening.scale);
    const double spacing = layer.spacing > 0 ? layer.spacing : box.width();

    for (Vec2 shift{std::ceil((shown.left - box.right) / spacing) * spacing, 0}; box.left + shift.x < shown.right;
         shift.x += spacing) {
        canvas.tiled(layer.sprite, box.moved(shift).cut_to(shown), origin + shift, {.scale = opening.scale});
    }
}

void Outlook::draw_near_snow(Canvas& canvas, double step) const {
    const Rect view = canvas.visible();
    for (const Opening& opening : openings_) {
        if (opening.glazed || !opening.vista->snows || !opening.area.overlaps(view)) continue;
        draw_snow(canvas, opening.area.cut_to(view), near_snow, step);
    }
}

}  // namespace vk::scenery
