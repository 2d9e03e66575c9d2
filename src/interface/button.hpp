/*
 * Joins a control's place on screen to the first touch, and eases its scale toward 1.2 while held
 * and 1 otherwise.
 */
#pragma once

#include "interface/layout.hpp"

namespace vk {

/// A control that swells under the first finger.
class Button {
public:
    Button(const Game& game, Control control) : game_(game), control_(control) {}

    Rect area() const { return control_area(game_, control_); }
    bool held() const { return game_.input.touch().held_in(area()); }
    bool tapped() const { return game_.input.touch().released_in(area()); }
    void ease() { gui_scale = lerp(gui_scale, held() ? 1.2 : 1, 0.3); }

    double gui_scale = 1;

private:
    // Held by reference, so the game must outlive the button.
    const Game& game_;
    Control control_;
};

}  // namespace vk
