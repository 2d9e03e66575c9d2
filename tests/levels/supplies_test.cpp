/*
 * Walks through the rooms in play order, gathers what each one holds as it is entered, and checks
 * that every weapon and every module number turned up at least once. Finds keeps plain values in
 * sets, so they outlast the rooms they came from and duplicates do no harm.
 */
#include <set>

#include <gtest/gtest.h>

#include "interface/pickups.hpp"
#include "interface/rules/items.hpp"
#include "rehearsal/rehearsal.hpp"
#include "world/breakables/loot_box.hpp"
#include "world/loot/loot_container.hpp"
#include "world/loot/shop_box.hpp"

namespace vk {
namespace {

/// What the rooms hold for the finding: items and module kinds, from every container, box, shop and pickup in them.
struct Finds {
    std::set<Item> items;
    std::set<int> modules;

    void take_from(const Game& game) {
        for (const Kind kind : {Kind::o_locker, Kind::o_loot_crate}) {
            game.each<LootContainer>(kind, [&](const LootContainer& container) {
                if (container.empty) return;
                if (container.module_create) modules.insert(container.module_type);
                // A container counts for one thing at most: a module if it makes one, else an
                // item, unless it makes a nut, which is not recorded.
                if (!container.module_create && !container.nut_create) items.insert(container.contents.item);
            });
        }
        game.each<o_loot_box>([&](const o_loot_box& box) {
            if (!box.empty) items.insert(box.item_drop);
        });
        game.each<o_shop_box>([&](const o_shop_box& shop) { items.insert(shop.shop_item); });
        game.each<o_item>([&](const o_item& item) { items.insert(item.item_index); });
        game.each<o_modules>([&](const o_modules& module) { modules.insert(module.item_index); });
    }
};

TEST(Supplies, EveryWeaponAndEveryKindOfModuleCanBeFound) {
    Rehearsal room;
    Finds finds;
    for (const RoomInfo& info : play_order()) {
        room.enter(info.room);
        finds.take_from(room.game);
    }
    // Spans give the two weapon lists one type, so that a single loop can take both whatever their
    // lengths.
    for (const auto& weapons : {std::span<const Item>(firearm_items), std::span<const Item>(melee_items)}) {
        for (const Item weapon : weapons)
            EXPECT_TRUE(finds.items.contains(weapon)) << room.game.language[item_name(weapon)];
    }
    // Module kinds are numbered from 1, so the last one is module_count itself.
    for (int module = 1; module <= module_count; ++module)
        EXPECT_TRUE(finds.modules.contains(module)) << "module " << module;
}

}  // namespace
}  // namespace vk
