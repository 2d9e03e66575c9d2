#pragma once

#include "frame/object.hpp"

// Effects that no code creates, for a room to place.
namespace vk {

/// A green cross that bobs in its own light.
class o_med_effect : public Object {
public:
    static constexpr Kind object_index = Kind::o_med_effect;
    using Object::Object;

    void create() override;
    void draw(Canvas& canvas) override;
};

class o_fx_jump_effect : public Object {
public:
    static constexpr Kind object_index = Kind::o_fx_jump_effect;
    using Object::Object;

    void create() override { image_speed = 0.5; }
};

/// Drains the colour from the picture while `low_hp` is set.
class o_fx_low_hp : public Object {
public:
    static constexpr Kind object_index = Kind::o_fx_low_hp;
    using Object::Object;

    void draw_gui(Canvas& canvas) override;

    bool low_hp = false;
};

}  // namespace vk
