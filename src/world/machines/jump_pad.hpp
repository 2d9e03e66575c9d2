#pragma once

#include "frame/object.hpp"

namespace vk {

/// A plate on which the hero jumps much higher. The jump is the hero's own: the pad only answers it.
class o_jump_platform : public Object {
public:
    static constexpr Kind object_index = Kind::o_jump_platform;
    using Object::Object;

    void create() override;
    /// The hero has jumped from this pad or from any other.
    void user_event(int number) override;
    void on_alarm(int number) override;
    void animation_end(const AnimationEnd& end) override;

private:
    void glow(double strength) { Light_Opocity = Color_Opocity = strength; }
};

}  // namespace vk
