#pragma once

#include <array>

#include "frame/game.hpp"

namespace vk {

/// The hero's buttons beside the aim stick. While the remote robot is out, `reload` is the one that blows it up.
class TouchButtons {
public:
    enum Button { jump, action, reload };

    /// In GUI pixels.
    static Rect area(const Game& game, Button button);
    static bool pressed(const Game& game, Button button, int point);

    /// Makes a button swell under that touch point. Point 0 must come first in a step.
    void show_touch(const Game& game, int point);
    void ease();
    void draw(const Game& game, Canvas& canvas) const;

    static constexpr double resting_alpha = 0.3;

    double alpha = resting_alpha;
    bool gui_visible = true;
    bool button_action_textbox = false;  ///< A prompt is up.

private:
    std::array<double, 3> scale{1, 1, 1};
    std::array<double, 3> gui_scale{1, 1, 1};
};

}  // namespace vk
