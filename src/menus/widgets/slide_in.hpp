#pragma once

#include "runtime/geometry.hpp"

namespace vk {

/// How every menu page arrives: its title grows, its rows slide in, and last comes the button in the corner.
struct SlideIn {
    static constexpr double pace = 0.2;
    static constexpr int corner_delay = 25;
    static constexpr int input_delay = 30;

    void step() {
        ++percent_timer;
        if (percent_timer >= title_delay) percent_title = rt::lerp(percent_title, 1, pace);
        if (percent_timer >= rows_delay) rows_away = rt::lerp(rows_away, 0, pace);
        if (percent_timer >= corner_delay) corner_away = rt::lerp(corner_away, 0, pace);
    }
    bool takes_input(int delay = input_delay) const { return percent_timer >= delay; }

    int title_delay = 10;
    int rows_delay = 20;

    int percent_timer = 0;     ///< Steps since the page opened.
    double percent_title = 0;  ///< The title's scale.
    // The share of their way that is still to go.
    double rows_away = 1;
    double corner_away = 1;
};

}  // namespace vk
