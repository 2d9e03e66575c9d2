#pragma once

#include <optional>

#include "frame/game.hpp"

namespace vk {

/// Watches the achievement counters, and slides in the icon of one that has just been earned.
class AchievementSign {
public:
    void draw(Game& game, Canvas& canvas);

    std::optional<Achievement> shown;

private:
    double ui_sign_achivment = 0;  ///< How far it still has to slide.
    int ui_timer_achivment = 0;
};

}  // namespace vk
