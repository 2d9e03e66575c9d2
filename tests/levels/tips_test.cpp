/*
 * Puts one tip trigger in a room and checks what it raises and when. Two of the triggers put up a
 * text panel, looked up by its kind, and the third a joystick hint that leaves play running. The
 * waits and taps of the first test must keep their order, because the second tip is expected only
 * after the first has been closed.
 */
#include "levels/tips.hpp"

#include <gmock/gmock.h>

#include "frame/camera.hpp"
#include "interface/interface.hpp"
#include "support/test_room.hpp"

namespace vk {
namespace {

constexpr Vec2 middle{960, 540};

// The cast passes a null on, so a room without a panel needs no check before it.
std::string tip_shown(const Game& game) {
    const auto* panel = dynamic_cast<const TipPanel*>(game.first(Kind::o_tip));
    return panel != nullptr ? panel->text : "";
}

TEST(Tips, TheWrenchTipHoldsTheGameAndTheBoxTipWaitsForIt) {
    TestRoom room({.objects = {"o_coll_tip_1 1900 1500 width=200 height=500"}});
    Game& game = room.game;
    EXPECT_EQ(tip_shown(game), "");

    game.belongings.inventory.rows.front() = {Item::wrench, 1};
    room.step(100);
    room.tap(middle);
    EXPECT_EQ(game.count(Kind::o_tip), 1);
    EXPECT_EQ(tip_shown(game), game.language[Text::tip_equip]);
    EXPECT_TRUE(game.controls.player_disable);
    EXPECT_FALSE(hud_shown(game));

    room.step(80);
    room.tap(middle);
    room.step(180);
    EXPECT_EQ(tip_shown(game), game.language[Text::tip_break_boxes]);
    EXPECT_EQ(game.first<o_camera>()->target, Target(Kind::o_box));

    room.tap(middle, 3);
    room.step(5);
    EXPECT_EQ(tip_shown(game), "");
    EXPECT_FALSE(game.controls.player_disable);
    EXPECT_TRUE(hud_shown(game));
    EXPECT_EQ(game.first<o_camera>()->target, Target(Kind::o_player));
}

TEST(Tips, TheSkillTipLetsPlayGoOnAndLeavesByItselfOnce) {
    TestRoom room({.as = Room::rm_level_2, .objects = {"o_coll_tip_2 0 0"}});
    Game& game = room.game;
    game.stats.level = 1;
    room.step();
    EXPECT_FALSE(game.controls.player_disable);
    // One step has already run, so five seconds in all leave seconds(5) - 1 to wait.
    EXPECT_EQ(room.step_until([&] { return !game.exists(Kind::o_tip_joystick); }), seconds(5) - 1);
    room.step(5);
    EXPECT_FALSE(game.exists(Kind::o_tip_joystick));
}

TEST(Tips, TheModuleTipWaitsForExactlyOneReloadModule) {
    TestRoom room({.objects = {"o_coll_tip_3 0 0"}});
    // One comes last, because the panel it raises could still be up when 0 or 2 is checked.
    for (const int count : {0, 2, 1}) {
        room.game.belongings.modules[2] = count;
        room.step();
        EXPECT_EQ(room.game.exists(Kind::o_tip), count == 1);
    }
}

}  // namespace
}  // namespace vk
