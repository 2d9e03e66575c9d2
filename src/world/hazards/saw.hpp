#pragma once

#include "frame/object.hpp"

namespace vk {

/// An arm that swings about its middle, with a blade at each end. All saws keep time with each other.
class o_saw : public Object {
public:
    static constexpr Kind object_index = Kind::o_saw;
    using Object::Object;

    void read_settings(Settings& settings) override { settings.read("spd", spd); }
    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;

    double spd = 3;  ///< Degrees a step at the height of the swing.
    Handle<> coll_1;
    Handle<> coll_2;

private:
    void carry_blades();
};

/// A saw's blade. It cuts without pushing.
class o_coll_damage : public Object {
public:
    static constexpr Kind object_index = Kind::o_coll_damage;
    using Object::Object;

    void collision(Instance& hero) override;
};

}  // namespace vk
