#pragma once

#include "frame/object.hpp"

namespace vk {

struct MeleeWeapon {
    AttachmentId picture;
    AnimationId swing;
    double strike_step;
    double end_step;
    double strike_height;
    Vec2 hitbox_scale;
};

const MeleeWeapon& melee_weapon(int melee_index);

/// Starts a swing when the aim stick asks for one.
void item_control_melee_weapon(o_player& hero, const MeleeWeapon& weapon);
/// One step of a running swing.
void advance_swing(o_player& hero);

/// Where a swing lands. It lasts for one collision pass.
class o_hitbox : public Object {
public:
    static constexpr Kind object_index = Kind::o_hitbox;
    using Object::Object;

    void collision(Instance& other) override;
    void end_step() override { destroy(); }
};

}  // namespace vk
