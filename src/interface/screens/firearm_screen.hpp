#pragma once

#include "interface/screens/screen.hpp"

namespace vk {

/// The screen of a bench that works on the firearm in hand, and only asks for one while there is none.
class FirearmScreen : public Screen {
public:
    using Screen::Screen;

protected:
    virtual void work_on(int firearm_index) = 0;
    virtual void draw_work(Canvas& canvas, int firearm_index) = 0;
    /// The big picture of the firearm above the work on it.
    void draw_firearm(Canvas& canvas, int firearm_index) const;

private:
    void take_input() final;
    void draw_content(Canvas& canvas) final;
};

}  // namespace vk
