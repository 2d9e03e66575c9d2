#pragma once

#include <memory>

#include "frame/state/state.hpp"

namespace vk {

class Screen;
class o_interface;

/// Keeps the screen that the game's screen flags name, so that opening one is only a matter of raising its flag.
class OpenScreen {
public:
    explicit OpenScreen(o_interface& interface);
    ~OpenScreen();

    /// Null while none is open.
    Screen* get();
    /// Drops what was picked and lets the screen slide in anew.
    void restart();

private:
    struct Entry;

    o_interface& interface_;
    const Entry* entry_ = nullptr;
    std::unique_ptr<Screen> screen_;
};

}  // namespace vk
