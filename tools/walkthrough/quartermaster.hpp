#pragma once

#include "walkthrough/hands.hpp"

namespace vk {

/// Looks after the hero's kit, through the same screens as a player.
class Quartermaster {
public:
    explicit Quartermaster(Hands& hands) : hands_(hands), game_(hands.game) {}

    /// `Item::none` when the hero owns none, or has nothing to load it with.
    Item best_firearm() const;
    Item best_melee() const;
    int rounds() const;

    /// For a quiet moment: spends skill points, fills the slots, puts on armour and makes room in the bag.
    /// Says whether that took any time.
    bool tidy_up();
    /// Gets the weapon into the hero's hand, or takes a step toward that.
    void wield(Item weapon);
    /// Presses the heal key if a medkit would not be wasted.
    void heal();
    /// With the workbench's screen open.
    void craft();
    /// With the upgrade bench's screen open: spends every nut on the firearm in hand, its damage first.
    void upgrade();
    void close_screens();

private:
    bool open_inventory();
    void pick(Item item);
    void act_on(Item item);
    void equip(Item weapon);
    void learn_skills();

    Item weapon_to_slot() const;
    Item medkit_to_slot() const;
    Item junk() const;
    bool armor_to_wear() const;

    Hands& hands_;
    const Game& game_;
};

}  // namespace vk
