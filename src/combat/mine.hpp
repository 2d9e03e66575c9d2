#pragma once

#include "combat/beacon.hpp"
#include "combat/explosion.hpp"
#include "frame/object.hpp"

namespace vk {

/// Arms itself after a second, warns whoever comes near, and goes off under hero and enemy alike.
class o_mine : public Object {
public:
    static constexpr Kind object_index = Kind::o_mine;
    using Object::Object;

    void create() override;
    void step() override;
    void on_alarm(int /*fuse*/) override { go_off(Blast::mine); }
    void collision(Instance& /*bullet*/) override { go_off(Blast::shot_mine); }

    void light_fuse() { alarm[0] = seconds(1) / 6; }

    bool active = false;

private:
    /// Says whether `comer` is near enough to be warned.
    bool warn(const Instance* comer, Falloff falloff);
    void go_off(Blast blast);

    int timer_activate = 0;
    Beacon beacon_{15, 30};
};

}  // namespace vk
