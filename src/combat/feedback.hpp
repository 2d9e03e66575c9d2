#pragma once

#include "frame/object.hpp"

namespace vk {

/// One pulse of colour over the whole picture: a wound, lost armour, healing.
class o_fx_feedback : public Object {
public:
    static constexpr Kind object_index = Kind::o_fx_feedback;
    using Object::Object;

    void step() override;
    void draw_gui_begin(Canvas& canvas) override;

    Colour color = Colour::rgb(0x00ff00);

private:
    double t = 0;  ///< How strong the pulse is now.
    int time = 0;
};

void screen_pulse(Game& game, Vec2 at, Colour colour);

}  // namespace vk
