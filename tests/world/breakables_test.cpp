/*
 * Checks how breakable things take blows, shed debris, spill loot, get pushed, come back and bar
 * the way. Each test builds a fresh TestRoom, whose hero starts at x 2000 on a floor at y 2000,
 * and places its subjects by text. It then strikes them through hit or moves the hero by key, and
 * steps the game wherever the effect needs time to show.
 */
#include <unordered_set>

#include <gtest/gtest.h>

#include "art/combat.hpp"
#include "enemies/enemy.hpp"
#include "interface/pickups.hpp"
#include "support/test_room.hpp"
#include "world/breakables/box.hpp"

namespace vk {
namespace {

TEST(Breakables, ALootBoxShedsPiecesAndSpillsWhatItHolds) {
    struct Case {
        const char* settings;
        const char* saved;
        int pickups;
    };
    // The last case shows that more_loot adds only to what a box holds: at 100 it doubles the
    // pickups of a filled box, yet an empty one still gives none.
    for (const Case& loot : {Case{"item_drop=4 item_amount=25", "", 1},
                             {"item_drop=4 item_amount=25", "more_loot=100", 2},
                             {"empty=true", "more_loot=100", 0}}) {
        TestRoom room({.saved = loot.saved});
        auto& box = room.place<Breakable>(std::string("o_loot_box 5000 2000 ") + loot.settings);
        for (int hits = 0; hits < 3; ++hits) box.hit(1, Blow::melee);
        room.step();
        EXPECT_EQ(room.game.count(Kind::o_break_parts), 2 + 4);
        ASSERT_EQ(room.game.count(Kind::o_item), loot.pickups);
        // Null for the empty box, whose count of 0 was checked just above.
        if (const o_item* ammo = room.game.first<o_item>()) {
            EXPECT_EQ((Stack{ammo->item_index, ammo->item_amount}), (Stack{Item::ammo, 25}));
        }
        // Debris has to clear itself away within these 200 steps.
        room.step(200);
        EXPECT_FALSE(room.game.exists(Kind::o_break_parts));
    }
}

TEST(Breakables, ABoxIsPushedAlongAndStopsWhenTheHeroDoes) {
    TestRoom room({.objects = {"o_box 2400 2000"}});
    const Instance& box = *room.game.first(Kind::o_box);
    room.game.input.key_down(Key::D);
    room.step(120);
    EXPECT_GT(box.x, 3200);
    EXPECT_LE(room.hero().bbox().right, box.bbox().left);

    room.game.input.key_up(Key::D);
    room.step(10);
    // After ten steps to settle, the position is compared exactly, so even a slow creep would
    // fail.
    const double rest = box.x;
    room.step(30);
    EXPECT_EQ(box.x, rest);
}

TEST(Breakables, EveryRespawnerAnswersTheLossOfTheLastBox) {
    // The strip lies under the first respawner alone and catches its box at 1700, well above the
    // floor.
    TestRoom room({.objects = {"o_box_create 3000 1500", "o_box_create 4000 1500",
                               "o_coll_oneway 2800 1700 width=400 height=30"}});
    room.step(60);
    ASSERT_EQ(room.game.count(Kind::o_box), 2);
    EXPECT_EQ(room.game.first(Kind::o_box)->y, 1700);

    // Losing one of two boxes brings nothing back. Losing the second makes both respawners answer,
    // so the count goes from 0 straight to 2.
    room.game.first<o_box>()->hit(3, Blow::bullet);
    room.step(5);
    EXPECT_EQ(room.game.count(Kind::o_box), 1);
    room.game.first<o_box>()->hit(3, Blow::bullet);
    room.step(2);
    EXPECT_EQ(room.game.count(Kind::o_box), 2);
}

TEST(Breakables, OnlyABrittleBoxWearsOldBoardsWholeAndDamagedAndBreaksIntoThem) {
    // Both sets hold sp_box_part_2, so only comparing whole sets tells the two kinds of debris
    // apart.
    const std::unordered_set<SpriteId> panels{sp_box_part_1, sp_box_part_2, sp_box_part_3, sp_box_part_4};
    const std::unordered_set<SpriteId> boards{sp_brittle_box_part_1, sp_brittle_box_part_2, sp_brittle_box_part_3,
                                              sp_box_part_2};
    struct Case {
        const char* placed;
        SkinId skin;
        const std::unordered_set<SpriteId>& debris;
    };
    for (const Case& box : {Case{"o_box 5000 2000", {}, panels},
                            {"o_box 5000 2000 brittle=true", skin::brittle, boards},
                            {"o_box_create 5000 1500", {}, panels}}) {
        SCOPED_TRACE(box.placed);
        TestRoom room({.objects = {box.placed}});
        // Gives the respawner of the third case time to make its box.
        room.step(30);
        auto* made = room.game.first<o_box>();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->skeleton.skin(), box.skin);

        // One point of damage shows the broken boards without changing the skin; the two that
        // follow finish the box.
        made->hit(1, Blow::melee);
        EXPECT_EQ(made->skeleton.attachment(slot::barrel), attachment::box_break);
        EXPECT_EQ(made->skeleton.skin(), box.skin);
        made->hit(2, Blow::melee);
        room.step();

        std::unordered_set<SpriteId> thrown;
        // A set ignores how many pieces share a sprite and the order in which they flew.
        room.game.each<Instance>(Kind::o_break_parts, [&](const Instance& piece) { thrown.insert(piece.sprite()); });
        EXPECT_EQ(thrown, box.debris);
    }
}

TEST(Breakables, AVentBarsTheWayUntilItBreaksAndLetsItsEnemyOut) {
    TestRoom room({.objects = {"o_ventilation 2400 2000 enemy_create=true enemy=28 xx=6000 yy=2000 xscale=-1"}});
    room.game.input.key_down(Key::D);
    room.step(60);
    EXPECT_LT(room.hero().x, 2300);

    // D is still held down, so the hero walks on through the gap by himself as soon as the vent
    // gives way.
    static_cast<Breakable*>(room.game.first(Kind::o_ventilation))->hit(3, Blow::melee);
    room.step(60);
    EXPECT_GT(room.hero().x, 2600);
    const auto* bug = room.game.first<o_enemy_parent>();
    ASSERT_NE(bug, nullptr);
    EXPECT_EQ(bug->facing(), -1);
    EXPECT_EQ(bug->state, EnemyState::wait);
}

TEST(Breakables, FlinchAtALastBlowOnlyWhereItDoesNotBreakThemOutright) {
    struct Case {
        const char* kind;
        Blow blow;
        bool flinches;
    };
    for (const Case& last : {Case{"o_box", Blow::bullet, true},
                             {"o_box", Blow::melee, false},
                             {"o_box", Blow::laser, true},
                             {"o_barrel", Blow::bullet, false},
                             {"o_barrel", Blow::enemy_strike, false},
                             {"o_barrel", Blow::explosion, true},
                             {"o_loot_box", Blow::spike, true},
                             {"o_ventilation", Blow::melee, false}}) {
        SCOPED_TRACE(std::string(last.kind) + " " + std::to_string(static_cast<int>(last.blow)));
        TestRoom room;
        auto& breakable = room.place<Breakable>(std::string(last.kind) + " 5000 2000");
        // Leaves one point of health, whatever the kind started with. The wait lets this blow's
        // own flinch end, so one seen later can only come from the last blow.
        breakable.hit(breakable.hp - 1, Blow::bullet);
        room.step(60);
        ASSERT_NE(breakable.skeleton.animation(), anim::hit);

        breakable.hit(1, last.blow);
        EXPECT_EQ(breakable.skeleton.animation() == anim::hit, last.flinches);
    }
}

}  // namespace
}  // namespace vk
