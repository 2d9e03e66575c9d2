/*
 * Plays with lockers, crates, a shop box and a slot machine by key and by touch in a simulated
 * room, then checks what lies on the floor or has reached the hero's belongings. Each test sets up
 * its own room and lets a stated number of steps pass before it looks. The lock tests share a
 * fixture whose helpers go in sequence: picks are given and the picking begun before the line can
 * be awaited or stopped.
 */
#include <gtest/gtest.h>

#include "hero/damage.hpp"
#include "sounds.hpp"
#include "support/test_room.hpp"
#include "world/loot/lockpick.hpp"
#include "world/loot/loot_container.hpp"
#include "world/loot/shop_box.hpp"
#include "world/loot/slot_machine.hpp"

namespace vk {
namespace {

std::vector<Stack> items_lying_in(const Game& game) {
    std::vector<Stack> stacks;
    game.each<o_item>([&](const o_item& item) { stacks.push_back({item.item_index, item.item_amount}); });
    return stacks;
}

TEST(Containers, ThrowWhatTheRoomPutInThemOnce) {
    struct Case {
        std::string kind, settings;
        std::vector<Stack> items;
        int nuts = 0;
        int modules = 0;
    };
    for (const Case& c : std::vector<Case>{
             {"o_locker", "", {{Item::scrap, 1}}},
             {"o_locker", "item_drop=4 amount_drop=50", {{Item::ammo, 50}}},
             {"o_locker", "nut_create=true nut_amount=3 module_create=true", {}, 3, 1},
             {"o_locker", "empty=true nut_create=true", {}},
             {"o_loot_crate", "", {{Item::key_card, 1}}},
             {"o_locker_medkit", "", {}},
             {"o_locker_medkit", "loot=1", {{Item::small_medkit, 1}}},
             {"o_locker_medkit", "loot=3", {{Item::small_medkit, 1}, {Item::medium_medkit, 1}}},
         }) {
        SCOPED_TRACE(c.kind + " " + c.settings);
        TestRoom room({.objects = {c.kind + " 2100 2000 " + c.settings}});
        room.tap_button(TouchButtons::action);
        room.step(12);
        // The container has already been used by touch. A second use by key must add nothing, so
        // three nuts must stay three.
        room.tap(Key::E);
        room.step(12);
        EXPECT_EQ(items_lying_in(room.game), c.items);
        EXPECT_EQ(room.game.count(Kind::o_nut), c.nuts);
        EXPECT_EQ(room.game.count(Kind::o_modules), c.modules);
    }
}

TEST(Containers, ShowNoLightUntilTheirSecretCoverHasFaded) {
    TestRoom room({.objects = {"o_secret_black 2800 1500 width=600 height=500"}});
    const auto& locker = room.place<LootContainer>("o_locker 3200 2000");
    room.step(60);
    EXPECT_FALSE(locker.Light_Active);
    // The fade waits for the hero: 60 steps without him have left the light off.
    room.hero().x = 2900;
    room.step(53);
    EXPECT_TRUE(locker.Light_Active);
}

class Lockpicking : public testing::Test {
protected:
    // Each call adds two more picks, so a test that begins twice must count both gifts. A failed
    // ASSERT leaves just this helper, not the calling test.
    void begin() {
        room.game.belongings.add(Item::lockpick, 2);
        room.tap(Key::E);
        ASSERT_TRUE(room.game.exists(Kind::o_lockpick));
    }
    /// Waits until the line will be in the zone, or out of it, on the next step.
    void wait_for(bool hit) {
        const auto& pick = *room.game.first<o_lockpick>();
        // Distances from 8 to 150 count as neither hit nor miss, which keeps a tap clear of the
        // zone's edge. A stopped line is passed over, so that the next hit waits until the line
        // runs again.
        room.step_until([&] {
            const double miss_by = std::abs(pick.line_x - pick.check_pos);
            return !pick.stop && (hit ? miss_by < 8 : miss_by > 150);
        });
    }
    void stop_line(bool hit) {
        wait_for(hit);
        room.tap(Key::Space);
    }
    int picks() const { return room.game.belongings.inventory.count(Item::lockpick); }

    // The room must stay declared before the locker, which is placed in it while the members are
    // initialised in order.
    TestRoom room;
    LootContainer& locker = room.place<LootContainer>("o_locker 2000 2000 lock=true lock_amount=3");
};

TEST_F(Lockpicking, NeedsAPick) {
    room.tap(Key::E);
    EXPECT_TRUE(room.game.audio.is_playing(snd_lock));
    EXPECT_FALSE(room.game.exists(Kind::o_lockpick));
    EXPECT_FALSE(locker.opened);
}

TEST_F(Lockpicking, ThreeHitsByKeyOrTouchSpendOnePickAndUnlock) {
    begin();
    stop_line(true);
    wait_for(true);
    room.tap_button(TouchButtons::action);
    // Two of the three hits that lock_amount asks for leave the locker locked.
    EXPECT_TRUE(locker.lock);
    stop_line(true);
    room.step(30);
    EXPECT_EQ(picks(), 1);
    EXPECT_EQ(room.game.achievements.progress[5], 1);
    EXPECT_FALSE(locker.lock);
    EXPECT_FALSE(room.game.controls.player_disable);
}

TEST_F(Lockpicking, AMissBreaksThePickUnlessSkillSavesIt) {
    begin();
    for (const bool hit : {true, true, false}) stop_line(hit);
    room.step(30);
    EXPECT_TRUE(locker.lock);
    EXPECT_EQ(picks(), 1);

    room.game.stats.break_lockpick = 100;
    begin();
    stop_line(false);
    // One pick was left and begin() added two; with break_lockpick at 100 the miss takes none.
    EXPECT_EQ(picks(), 3);
}

TEST_F(Lockpicking, AWoundOrDeathEndsItAndSpendsNothing) {
    begin();
    strike_hero(room.hero(), locker, 1, 0, 0);
    EXPECT_FALSE(room.game.exists(Kind::o_lockpick));
    EXPECT_FALSE(room.game.controls.player_disable);

    // The second strike has to wait until the first one's spell of invulnerability is over.
    room.step_until([&] { return room.hero().invulnerable <= 0; });
    begin();
    strike_hero(room.hero(), locker, 99);
    room.step(3);
    EXPECT_FALSE(room.game.exists(Kind::o_lockpick));
    EXPECT_EQ(picks(), 4);
}

TEST(ShopBox, KeepsItsGoodsUntilThePriceIsPaid) {
    TestRoom room({.objects = {"o_shop_box 2000 2000 shop_item=5 shop_item_amount=3 gears=4"}});
    Belongings& kit = room.game.belongings;
    kit.gear = 3;
    room.tap(Key::E);
    room.tap(Key::Space);
    room.step(200);
    EXPECT_EQ(kit.gear, 3);
    EXPECT_FALSE(kit.inventory.has(Item::lockpick));

    kit.gear = 4;
    room.tap_button(TouchButtons::action);
    room.step(200);
    EXPECT_EQ(kit.gear, 0);
    EXPECT_EQ(kit.inventory.count(Item::lockpick), 3);
}

TEST(SlotMachine, TakesABulletASpinAndPaysOnlyItsTwoPrizes) {
    constexpr int spins = 150;
    TestRoom room({.objects = {"o_slot_machine_reward 5000 1440 id=100001"}});
    const auto& machine = room.place<o_slot_machine>("o_slot_machine 2000 2000 reward_box=100001");
    Belongings& kit = room.game.belongings;
    // Takes all the hero's bullets, so that the first tap shows that no spin starts without one.
    kit.take(Item::ammo, kit.bullets);
    room.tap(Key::E);
    EXPECT_FALSE(machine.spin);

    kit.add(Item::ammo, spins);
    for (int left = spins - 1; left >= 0; --left) {
        room.tap_button(TouchButtons::action);
        room.tap(Key::E);
        // The tap on E falls within a spin and must not cost a second bullet. The count would also
        // be off if a prize of 25 bullets had reached the hero.
        ASSERT_EQ(kit.bullets, left);
        ASSERT_NEAR(room.step_until([&] { return !machine.spin; }), 296, 2);
    }

    const std::vector<Stack> prizes = items_lying_in(room.game);
    const auto bullets = std::ranges::count(prizes, Stack{Item::ammo, 25});
    const auto medkits = std::ranges::count(prizes, Stack{Item::medium_medkit, 1});
    EXPECT_GT(bullets, 0);
    EXPECT_GT(medkits, 0);
    EXPECT_EQ(bullets + medkits, std::ssize(prizes));
    // Fewer than 25 of the 150 spins may pay.
    EXPECT_LT(prizes.size(), spins / 6);
}

}  // namespace
}  // namespace vk
