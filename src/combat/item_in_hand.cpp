/*
 * Looks the selected item up as a firearm, then as a melee weapon, then as a deployable, and runs
 * the control of the first match. Each branch fills in just its own part of an empty Grip, and
 * `show` then writes all the slots, so nothing of the last item stays on the skeleton.
 */
#include "combat/item_in_hand.hpp"

#include "art/hero.hpp"
#include "combat/deploying.hpp"
#include "combat/firearms.hpp"
#include "combat/melee.hpp"
#include "hero/player.hpp"

namespace vk {
namespace {

struct Deployable {
    Item item;
    AttachmentId picture;
    PlayerState deploy;
};

constexpr std::array deployables{
    Deployable{Item::mine, attachment::mine, player_mine},
    Deployable{Item::bot, attachment::poison_bomb, player_poisin_bomb},
    Deployable{Item::turret, attachment::turret, player_turret},
};

struct Grip {
    const FirearmModel* firearm = nullptr;
    AttachmentId melee;
    AttachmentId carried;
};

/// A firearm comes with its own pair of arms.
void show(Skeleton& skeleton, const Grip& grip) {
    const FirearmModel gun = grip.firearm != nullptr ? *grip.firearm : FirearmModel{};
    skeleton.set_attachment(slot::weapon, gun.weapon);
    skeleton.set_attachment(slot::arm_r_2, gun.near_arm);
    skeleton.set_attachment(slot::arm_l_2, gun.far_arm);
    // Plain arms and a firearm's arms exclude each other; without this the hero would show both
    // pairs.
    skeleton.set_attachment(slot::arm_r, gun.weapon ? AttachmentId{} : attachment::arm_r);
    skeleton.set_attachment(slot::arm_l, gun.weapon ? AttachmentId{} : attachment::arm_l);
    skeleton.set_attachment(slot::pipe, grip.melee);
    skeleton.set_attachment(slot::mine, grip.carried);
}

}  // namespace

void hold_item_in_hand(o_player& hero) {
    const Item item = hero.game.belongings.swap_selected_slot;
    Grip grip;

    // Index 0 means no firearm and falls through to the next lookup.
    if (const int firearm = firearm_index(item)) {
        grip.firearm = &firearm_model(firearm);
        hero.gun.weapon_preset();
    } else if (const int melee = melee_index(item)) {
        grip.melee = melee_weapon(melee).picture;
        item_control_melee_weapon(hero, melee_weapon(melee));
    } else if (const auto* held = std::ranges::find(deployables, item, &Deployable::item); held != deployables.end()) {
        grip.carried = held->picture;
        item_control_object(hero, held->deploy);
    }
    // Shows the item read at the top, so a control that changes the selected slot is seen at the
    // next call.
    show(hero.skeleton, grip);
}

}  // namespace vk
