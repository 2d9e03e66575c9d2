#pragma once

#include "frame/object.hpp"

namespace vk {

/// One point of experience: it bursts from a dead enemy and curves in toward the hero.
class o_experience : public Object {
public:
    static constexpr Kind object_index = Kind::o_experience;
    using Object::Object;

    void create() override;
    void step() override;
    void collision(Instance& other) override;

private:
    void collect(const Instance& hero);
};

/// The light that a collected orb leaves for a moment.
class o_fx_experience : public Object {
public:
    static constexpr Kind object_index = Kind::o_fx_experience;
    using Object::Object;

    void create() override;
    void step() override;
};

/// Rides with the hero who has gained a level.
class o_fx_level_up : public Object {
public:
    static constexpr Kind object_index = Kind::o_fx_level_up;
    static constexpr Vec2 above_hero{0, -180};
    using Object::Object;

    void create() override;
    void step() override;
    void animation_end(const AnimationEnd& /*end*/) override { destroy(); }
};

}  // namespace vk
