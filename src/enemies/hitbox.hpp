#pragma once

#include "frame/object.hpp"

namespace vk {

/// An enemy's blow. It is tried once against the hero, barrels and boxes, and is gone by the end of the step.
class EnemyHitbox : public Object {
public:
    using Object::Object;

    void collision(Instance& other) override;
    void end_step() override { destroy(); }

    int damage = game.flow.hardcore() ? 2 : 1;
};

}  // namespace vk
