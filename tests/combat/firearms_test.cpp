/*
 * Checks the rhythm, aim, reloading and bullets of the firearms by stepping a room with the aim
 * stick held. Most tests load a gun through the saved state, push the stick and read the magazine,
 * reserve or enemies after a known number of steps. Firearm numbers start at 1 and index the
 * weapon state directly, while firearm_items starts at 0, hence the - 1 in the lookups.
 */
#include "combat/firearms.hpp"

#include <gmock/gmock.h>

#include "art/hero.hpp"
#include "combat/armed_room.hpp"
#include "combat/bullets.hpp"
#include "frame/light_controller.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

/// The steps, counted from the push of the stick, in which the magazine lost rounds.
std::vector<int> shots_within(TestRoom& room, int firearm, int steps) {
    std::vector<int> shots;
    // A reference, so it follows the live count; the copy taken before each step is what it is
    // compared with.
    const int& magazine = room.game.weapons.firearms[firearm].magazine;
    for (int step = 1; step <= steps; ++step) {
        const int before = magazine;
        room.step();
        // Only a fall counts. A reload raises the number and is passed over, and a shot that uses
        // several rounds is listed once.
        if (magazine < before) shots.push_back(step);
    }
    return shots;
}

TEST(Firearms, EachFiresAtItsOwnPaceAfterTenStepsOfAiming) {
    struct Case {
        int firearm;
        std::vector<int> shots;
        int left;
    };
    // The rounds left also give the cost of a shot: firearm 1 goes from 9 to 3 in two shots, so it
    // takes 3 rounds each time. Firearm 6 fires in pairs 6 steps apart, at 10 and 16, then at 47
    // and 53.
    for (const Case& gun : {Case{1, {10, 46}, 3},
                            {2, {10, 41}, 7},
                            {3, {10, 26, 42, 58}, 5},
                            {4, {10, 31, 52}, 6},
                            {5, {10, 51}, 7},
                            {6, {10, 16, 47, 53}, 5}}) {
        TestRoom room({.saved = holding(firearm_items[gun.firearm - 1])});
        room.game.weapons.firearms[gun.firearm].magazine = 9;
        room.push_aim_stick(0);
        EXPECT_EQ(shots_within(room, gun.firearm, 60), gun.shots) << gun.firearm;
        EXPECT_EQ(room.game.weapons.firearms[gun.firearm].magazine, gun.left) << gun.firearm;
    }
}

TEST(Firearms, NoneShootsThroughAnEnemyAtPointBlank) {
    for (int firearm = 1; firearm <= firearm_count; ++firearm) {
        TestRoom room({.saved = holding(firearm_items[firearm - 1])});
        // One round is enough, as the first shot falls on step 10 and leaves five steps for the
        // hit.
        room.game.weapons.firearms[firearm].magazine = 1;
        auto& bug = room.place<o_enemy_parent>("o_enemy_bug 2060 2000");
        bug.hp = 1000;
        bug.stun(seconds(1));
        room.push_aim_stick(0);
        room.step(15);
        EXPECT_LT(bug.hp, 1000) << firearm;
    }
}

TEST(Firearms, BulletsLeaveTheDrawnMuzzleInBothFacings) {
    for (int firearm = 1; firearm <= firearm_count; ++firearm) {
        for (const double aim : {30.0, 150.0}) {
            SCOPED_TRACE(fmt::format("firearm {} at {}", firearm, aim));
            TestRoom room({.saved = holding(firearm_items[firearm - 1], 1, 10)});
            room.push_aim_stick(aim);  // the empty gun reloads first, which gives it time to settle
            const o_player& hero = room.hero();
            const FirearmModel& model = firearm_model(firearm);

            Vec2 drawn_muzzle;
            room.step_until([&] {
                // Returning before the update keeps the muzzle as it was on the last step without
                // a bullet, so recoil from the shot cannot shift the position compared.
                if (room.game.exists(model.bullet)) return true;
                drawn_muzzle =
                    (hero.transform() * hero.skeleton.bone_transform(bone::weapon))({model.muzzle_distance, 0});
                return false;
            });
            const Instance* bullet = room.game.first(model.bullet);
            ASSERT_NE(bullet, nullptr);
            EXPECT_LT(distance(bullet->position(), drawn_muzzle), 8);
            // The bullet may stray from the aim by the current accuracy; the 0.01 only absorbs
            // rounding.
            EXPECT_LE(std::abs(angle_difference(bullet->image_angle, aim)), room.game.hit.accuracy + 0.01);
            EXPECT_EQ(room.game.count(model.bullet), model.pellets);
        }
    }
}

TEST(Firearms, AnEmptyOneReloadsFromTheReserveAndAimsAfresh) {
    for (const auto& [module, reload_steps] : {std::pair{"", 67}, {"bullet_reload[2]=1", 32}}) {
        TestRoom room({.saved = holding(Item::small_blaster, 1, 4) + module});
        room.push_aim_stick(0);
        room.step();
        // The rounds move into the magazine on the first step, although the gun cannot fire until
        // the reload has run its course.
        EXPECT_EQ(room.game.weapons.firearms[2].magazine, 4);
        EXPECT_EQ(room.game.belongings.bullets, 0);
        EXPECT_FALSE(room.game.belongings.inventory.has(Item::ammo));
        // One reload step has passed already, and aiming then takes its usual ten: 67 - 1 + 10 =
        // 76, or 41 with the module. The window closes 20 steps after the reload length, before a
        // second shot 31 steps later could fall in it.
        EXPECT_THAT(shots_within(room, 2, reload_steps + 20), testing::ElementsAre(reload_steps - 1 + 10));
    }
}

TEST(Firearms, AReloadFrozenByAMeleeWeaponFinishesOnceTheFirearmIsTakenBack) {
    // The string from holding ends in a space, so further keys can be appended directly.
    TestRoom room({.saved = holding(Item::small_blaster, 1, 4) +
                            "item2_i=17 item2_n=1 equipped_slot[2]=1 equip_slot[2]=17 check_slot[2]=2"});
    room.push_aim_stick(0);
    room.step();
    room.release_sticks();
    ASSERT_TRUE(room.hero().reloading);
    room.tap(Key::Z);
    EXPECT_EQ(room.game.belongings.swap_selected_slot, Item::small_blaster) << "a running reload keeps the gun in hand";

    // The wrench taken in hand from a bag that was open when the reload began.
    room.game.belongings.weapon_equip = 2;
    room.game.belongings.swap_selected_slot = Item::wrench;
    // Far more than the 67 steps a reload takes, so a reload that still ran in the background
    // would have finished.
    room.step(200);
    EXPECT_TRUE(room.hero().reloading) << "frozen";

    room.tap(Key::Z);
    EXPECT_EQ(room.game.belongings.swap_selected_slot, Item::small_blaster);
    room.step(70);
    EXPECT_FALSE(room.hero().reloading);
}

TEST(Firearms, TheShotgunBorrowsRoundsThatItsNextReloadPaysBack) {
    // A shot costs 3 rounds, so a magazine of 2 falls to -1. The reload to 3 then takes 4 rounds
    // from the reserve, leaving 6 of 10.
    TestRoom room({.saved = holding(Item::shotgun, 1, 10) + "magazine=2"});
    room.push_aim_stick(0);
    room.step(10);
    room.release_sticks();
    room.tap(Key::R);
    EXPECT_EQ(room.game.weapons.firearms[1].magazine, -1) << "the shot guard refuses a reload";
    // The wait lets the guard after the shot run out; the same reload is then accepted.
    room.step(6);
    room.tap_button(TouchButtons::reload);
    EXPECT_EQ(room.game.weapons.firearms[1].magazine, 3);
    EXPECT_EQ(room.game.belongings.bullets, 6);
}

TEST(Firearms, WithNothingToLoadItClicksOncePerPress) {
    TestRoom room({.saved = holding(Item::sniper_rifle)});
    room.push_aim_stick(0);
    room.step(2);
    EXPECT_TRUE(room.game.audio.is_playing(snd_bullet_empty));
    // The stick stays pushed all this time, so a click that repeated would still be heard.
    room.step(120);
    EXPECT_FALSE(room.game.audio.is_playing(snd_bullet_empty));
}

TEST(Bullets, ModulesLetThemPierceAndBounceAndNoEnemyIsHitTwice) {
    struct Case {
        const char* saved;
        double behind, first, second;  // damage taken
    };
    // A single round does all the damage here. Without modules it stops at the first enemy;
    // piercing takes it on to the second; with bouncing it also comes back off the wall at 3200
    // and reaches the one behind the hero. On the way back it crosses the first two again, and
    // each must still have lost only 1.5.
    for (const Case& shot : {Case{"", 0, 1.5, 0},
                             {"crit_chance=100", 0, 3, 0},
                             {"bullet_piercing[5]=1", 0, 1.5, 1.5},
                             {"bullet_piercing[5]=1 bullet_bounce[5]=1", 1.5, 1.5, 1.5}}) {
        SCOPED_TRACE(shot.saved);
        TestRoom room({.objects = {"o_coll 3200 1000 width=300 height=1000"},
                       .saved = holding(Item::sniper_rifle) + "magazine_w_5=1 bullet_accuracy[5]=0 " + shot.saved});
        const auto& behind = place_dummy(room, 1500);
        const auto& first = place_dummy(room, 2500);
        const auto& second = place_dummy(room, 2900);
        room.push_aim_stick(0);
        room.step(60);
        EXPECT_EQ(100 - behind.hp, shot.behind);
        EXPECT_EQ(100 - first.hp, shot.first);
        EXPECT_EQ(100 - second.hp, shot.second);
        EXPECT_EQ(first.x, 2530) << "pushed away from the hero";
        EXPECT_FALSE(room.game.exists(Kind::o_bullet_5));
    }
}

TEST(Bullets, ALongFightLeavesNothingBehind) {
    TestRoom room({.objects = {"o_coll 3200 0 width=300 height=2000"},
                   .saved = holding(Item::medium_machine_gun, 1, 5000) + "bullet_bounce[3]=1"});
    // Bound by reference so that each census counts the current lights, not those at the start.
    const auto& lights = room.game.first<obj_light_ctrl>()->Light_List;
    const auto census = [&] { return std::pair{room.game.all().size(), lights.size()}; };
    const auto before = census();

    room.push_aim_stick(0);
    for (int round = 0; round < 50; ++round) {
        room.place("o_barrel 2900 2000");
        room.step(200);
    }
    room.release_sticks();
    // Barrels still standing are taken away, and the steps after that let the last effects end
    // before the second count.
    room.game.each(Kind::o_barrel, [](Instance& barrel) { barrel.destroy(); });
    room.step(300);
    // Shows that more than 400 rounds were really fired; without a fight the census would match
    // trivially.
    EXPECT_LT(room.game.belongings.bullets, 4600);
    EXPECT_EQ(census(), before);
}

}  // namespace
}  // namespace vk
