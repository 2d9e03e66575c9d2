/*
 * Chooses what the hero should carry, hold and spend, and does it with the keys and taps a player
 * would use. The const queries read the live game state and answer with an item, where
 * `Item::none` means there is nothing to do. `tidy_up` asks them once to see whether the bag is
 * worth opening, then again before each action, because the action before may have changed the
 * answer. `craft` and `upgrade` tap straight into grids, so their own screens must already be
 * open.
 */
#include "walkthrough/quartermaster.hpp"

#include "interface/interface.hpp"
#include "interface/layout.hpp"
#include "interface/rules/items.hpp"
#include "interface/rules/skills.hpp"
#include "interface/rules/slots.hpp"
#include "interface/rules/upgrades.hpp"

namespace vk {
namespace {

// The order is the preference: `first_of` stops at the first match, so a usable sniper rifle wins
// over a usable shotgun.
constexpr std::array firearms_by_thrift{Item::sniper_rifle, Item::small_blaster,     Item::medium_blaster,
                                        Item::shotgun,      Item::small_machine_gun, Item::medium_machine_gun};
constexpr std::array melee_by_worth{Item::axe, Item::wrench, Item::pipe};

/// In the order of learning, each with the level to stop at.
constexpr std::array<std::pair<Skill, int>, 13> curriculum{{
    {Skill::more_slots, 1},
    {Skill::dodge, 1},
    {Skill::inventory, 1},
    {Skill::invulnerability, 1},
    {Skill::max_health, 1},
    {Skill::more_heal, 2},
    {Skill::invulnerability, 3},
    {Skill::explosion_shield, 3},
    {Skill::max_health, 5},
    {Skill::more_heal, 3},
    {Skill::inventory, 2},
    {Skill::critical_chance, 3},
    {Skill::critical_damage, 3},
}};

// Gives the first entry whose level is not reached yet. A skill may stand in the list twice:
// `max_health` stops at 1, waits while `more_heal`, `invulnerability` and `explosion_shield` catch
// up, then goes on to 5. Without a point to spend, or with the list done, there is no next skill.
std::optional<Skill> next_skill(const HeroStats& stats) {
    for (const auto& [skill, level] : curriculum) {
        if (stats.exp_point > 0 && level_of(stats, skill) < level) return skill;
    }
    return std::nullopt;
}

template <class Items, class Wanted>
Item first_of(const Items& items, Wanted wanted) {
    const auto found = std::ranges::find_if(items, wanted);
    return found != items.end() ? *found : Item::none;
}

}  // namespace

// A firearm counts if it is in the bag and can still fire, from the common bullets or from its own
// magazine. With no bullets left, an empty sniper rifle is passed over for a shotgun that has two
// rounds loaded.
Item Quartermaster::best_firearm() const {
    return first_of(firearms_by_thrift, [&](Item item) {
        const int loaded = game_.weapons.firearms[firearm_index(item)].magazine;
        return game_.belongings.inventory.has(item) && (game_.belongings.bullets > 0 || loaded > 0);
    });
}

Item Quartermaster::best_melee() const {
    return first_of(melee_by_worth, [&](Item item) { return game_.belongings.inventory.has(item); });
}

int Quartermaster::rounds() const {
    return game_.belongings.bullets;
}

Item Quartermaster::weapon_to_slot() const {
    const Belongings& belongings = game_.belongings;
    // With a single slot that is already filled, firearm and melee weapon would push each other
    // out on every call, so the slot is left to `wield`.
    if (game_.stats.player_slots == 1 && filled_quick_slots(belongings) == 1) return Item::none;
    // One weapon at a time, the firearm first. If both are missing from the slots, the melee
    // weapon waits for the next `tidy_up`.
    return first_of(std::array{best_firearm(), best_melee()},
                    [&](Item item) { return item != Item::none && !is_equipped(belongings, item); });
}

Item Quartermaster::medkit_to_slot() const {
    const Belongings& belongings = game_.belongings;
    // A medkit in the slot is left there, even when the bag holds another size.
    if (belongings.heal_slot.equipped_slot) return Item::none;
    return first_of(std::array{Item::small_medkit, Item::medium_medkit},
                    [&](Item item) { return belongings.inventory.has(item); });
}

bool Quartermaster::armor_to_wear() const {
    return game_.belongings.inventory.has(Item::armor) && game_.stats.armor < 5;
}

// One row is always kept free, for the next key card.
Item Quartermaster::junk() const {
    // What goes first stands first. Medkits, ammo, armor, the axe and the sniper rifle are not
    // listed, so a bag full of those gives `Item::none`.
    constexpr std::array expendable{Item::medium_machine_gun,
                                    Item::small_machine_gun,
                                    Item::pipe,
                                    Item::shotgun,
                                    Item::medium_blaster,
                                    Item::wrench,
                                    Item::small_blaster,
                                    Item::battery,
                                    Item::bot,
                                    Item::turret,
                                    Item::mine,
                                    Item::wire,
                                    Item::scrap,
                                    Item::lockpick};
    const ItemGrid& inventory = game_.belongings.inventory;
    // An empty row is stored as `Item::none`, so finding one means that there is room already.
    if (inventory.has(Item::none)) return Item::none;
    // Unlike `best_firearm`, this ignores ammunition. Otherwise the hero's one gun could be thrown
    // out just because it is empty at the moment.
    const Item keeper = first_of(firearms_by_thrift, [&](Item item) { return inventory.has(item); });
    return first_of(expendable,
                    [&](Item item) { return inventory.has(item) && item != keeper && item != best_melee(); });
}

bool Quartermaster::tidy_up() {
    const bool needed = next_skill(game_.stats) || weapon_to_slot() != Item::none || medkit_to_slot() != Item::none ||
                        armor_to_wear() || junk() != Item::none;
    // False also when the bag could not be opened just now. Nothing is remembered, so a later call
    // finds the same work again.
    if (!needed || !open_inventory()) return false;

    learn_skills();
    if (const Item weapon = weapon_to_slot(); weapon != Item::none) equip(weapon);
    if (const Item medkit = medkit_to_slot(); medkit != Item::none) act_on(medkit);
    if (armor_to_wear()) act_on(Item::armor);
    if (const Item item = junk(); item != Item::none) {
        pick(item);
        // The count is read once, before the first tap, and each unit takes a tap of its own:
        // three pieces of scrap are three taps.
        for (int left = game_.belongings.inventory.count(item); left > 0; --left) hands_.tap(Key::B);
    }
    close_screens();
    return true;
}

void Quartermaster::wield(Item weapon) {
    // `swap_selected_slot` is the item in hand, which is not the same as being in a slot: a
    // slotted weapon may still need the swap key.
    if (weapon == Item::none || game_.belongings.swap_selected_slot == weapon) return;
    if (is_equipped(game_.belongings, weapon)) {
        // Pressing on even steps leaves a step without the key between two presses. A call on an
        // odd step does nothing, so the caller has to keep calling until the weapon is in hand.
        if (game_.steps_run() % 2 == 0) hands_.press(Key::Z);
    } else if (open_inventory()) {
        // This may leave the weapon in the slot that is not in hand. The next call then takes the
        // branch above.
        equip(weapon);
        close_screens();
    }
}

void Quartermaster::heal() {
    const QuickSlot& slot = game_.belongings.heal_slot;
    if (!slot.equipped_slot) return;
    const int missing = game_.stats.hp_max - game_.stats.hp;
    // A medkit that restores 4 waits until 4 points are missing. At 5 points or fewer that no
    // longer matters, and any loss is enough.
    if (missing >= medkit_strength(game_.stats, slot.equip_slot) || (game_.stats.hp <= 5 && missing > 0))
        hands_.press(Key::X);
}

void Quartermaster::craft() {
    const ItemGrid& inventory = game_.belongings.inventory;
    const Crafting& crafting = game_.first<o_interface>()->crafting;
    // `enough` is the total to own, not the number to make: with one medkit in the bag, 3 makes
    // two more. The loop ends early when the materials or the room run out.
    const auto make = [&](Item product, int enough) {
        // The place in `recipes` is also the cell in the crafting grid, so the two must keep the
        // same order, and each product asked for below needs a recipe.
        const auto* recipe =
            std::ranges::find(recipes, product, [](const Recipe& known) { return known.product.item; });
        while (inventory.count(product) < enough && recipe->affordable(inventory) && recipe->has_room(inventory)) {
            hands_.tap(craft_grid(game_).cell(static_cast<int>(recipe - recipes.begin())).centre());
            hands_.tap(Key::Space);
            // The next round must not begin before the craft is finished, since it looks at the
            // bag again to decide whether to go on.
            hands_.wait_until([&] { return crafting.ready(); }, 300, "the craft does not finish");
        }
    };
    // The order shares out the materials: ammo first, then a small reserve of medkits, then armor,
    // and the larger stock of medkits from what is left. With 3 armor on, up to 2 pieces are kept
    // in the bag; with 5, none are made.
    make(Item::ammo, 300);
    make(Item::medium_medkit, 3);
    make(Item::armor, 5 - game_.stats.armor);
    make(Item::medium_medkit, 10);
    make(Item::lockpick, 2);
}

void Quartermaster::upgrade() {
    // The hero must have a firearm in hand, since the item in hand is turned into a firearm index
    // here.
    const Firearm& firearm = game_.weapons.firearms[firearm_index(game_.belongings.swap_selected_slot)];
    const auto unfinished = [&](const UpgradeTrack& track) { return firearm.*track.level < max_upgrade_level; };
    // The first unfinished track is looked up anew after each purchase, so one track is filled to
    // `max_upgrade_level` before the next gets a nut.
    for (const auto* track = std::ranges::find_if(upgrade_tracks, unfinished);
         game_.belongings.gear > 0 && track != upgrade_tracks.end();
         track = std::ranges::find_if(upgrade_tracks, unfinished)) {
        const int nuts = game_.belongings.gear;
        hands_.tap(track_grid(game_).cell(static_cast<int>(track - upgrade_tracks.begin())).centre());
        hands_.tap(Key::Space);
        // If the nuts did not change, the same track would be chosen again without end.
        if (game_.belongings.gear == nuts) throw Stuck("the upgrade is not bought");
    }
}

bool Quartermaster::open_inventory() {
    const o_player& hero = hands_.hero();
    // A reload, a shot or disabled controls put the bag off. Callers take false as "not now" and
    // go on without it.
    if (hero.reloading || hero.shot_false || game_.controls.player_disable || game_.controls.click) return false;
    hands_.tap(Key::Q);
    return game_.screens.equipment_open;
}

void Quartermaster::close_screens() {
    // The same key opens the bag, so pressing it with no screen up would open one.
    if (game_.screens.any()) hands_.tap(Key::Q);
}

void Quartermaster::pick(Item item) {
    // An item without a row falls back to row 0, so callers should pass one that the bag holds.
    hands_.tap(inventory_grid(game_).cell(game_.belongings.inventory.row_of(item).value_or(0)).centre());
}

void Quartermaster::act_on(Item item) {
    pick(item);
    hands_.tap(Key::Space);
}

/// In place of a weapon of its own sort, or else of any, when the slots are full.
void Quartermaster::equip(Item weapon) {
    const Belongings& belongings = game_.belongings;
    if (filled_quick_slots(belongings) >= game_.stats.player_slots) {
        // The second slot gives way unless a slot holds a weapon of the same sort. With a shotgun
        // and a wrench slotted, an axe replaces the wrench and a blaster replaces the shotgun.
        Item replaced = belongings.quick_slots[1].equip_slot;
        for (const QuickSlot& slot : belongings.quick_slots) {
            if (slot.equipped_slot && is_firearm(slot.equip_slot) == is_firearm(weapon)) replaced = slot.equip_slot;
        }
        // Acting on a slotted item takes it out again, which frees the slot for the action below.
        act_on(replaced);
    }
    act_on(weapon);
}

void Quartermaster::learn_skills() {
    if (!next_skill(game_.stats)) return;
    hands_.tap(Key::C);
    // Bounded by the points held at the start, so a tap that buys nothing cannot keep the loop
    // going.
    for (int points = game_.stats.exp_point; points > 0 && next_skill(game_.stats); --points) {
        // Skills count from 1 and cells from 0: the skill with value 3 is in cell 2.
        hands_.tap(skill_grid(game_).cell(static_cast<int>(*next_skill(game_.stats)) - 1).centre());
        hands_.tap(Key::Space);
    }
    hands_.tap(Key::C);
}

}  // namespace vk
