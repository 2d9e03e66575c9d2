/*
 * Breaks a loot box into its contents: the item and amount that the room set, perhaps a bonus, and
 * then the pieces of the box itself.
 */
#include "world/breakables/loot_box.hpp"

#include "art/combat.hpp"
#include "combat/hits.hpp"
#include "frame/item_settings.hpp"
#include "interface/pickups.hpp"
#include "sounds.hpp"
#include "world/breakables/stuff.hpp"

namespace vk {
namespace {

constexpr std::array parts{sp_loot_box_part_1, sp_loot_box_part_2, sp_loot_box_part_3, sp_loot_box_part_4};
constexpr Stuff planks{3, attachment::n1_2, false, parts, sp_loot_box_part_2, std::span(parts).last(2), true};

}  // namespace

o_loot_box::o_loot_box(Game& game) : Breakable(game, planks) {}

void o_loot_box::read_settings(Settings& settings) {
    read_item(settings, "item_drop", item_drop);
    settings.read("item_amount", item_amount);
    settings.read("empty", empty);
}

void o_loot_box::break_apart() {
    play_at(snd_loot_box_break, hit_falloff);
    if (!empty) {
        spill(item_drop, item_amount);
        // The bonus is a single item of its own, on top of item_amount; a box marked empty skips
        // this roll too.
        if (random_chance(game, game.stats.more_loot)) {
            spill(game.random.choose({Item::scrap, Item::rag, Item::wire, Item::bolt, Item::battery}), 1);
        }
    }
    // Last, since it destroys the box whose position spill needs.
    shatter();
}

void o_loot_box::spill(Item item, int amount) {
    drop_item(game, {x, y - 100}, item, amount).toss(loot_box_toss);
}

}  // namespace vk
