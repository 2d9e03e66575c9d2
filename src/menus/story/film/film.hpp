#pragma once

#include "menus/story/film/lens.hpp"

/// The pictures of the intro. Every frame follows from the time alone, which is counted in steps.
namespace vk::film {

/// Fills all that is visible of the canvas.
void draw(Canvas& canvas, int time);

// Its three shots. The origin of `screen` is the middle of a view of 1920 by 1080 or more.
void draw_space(const Lens& screen, int time);
void draw_descent(const Lens& screen, int time);
void draw_valley(const Lens& screen, int time);

}  // namespace vk::film
