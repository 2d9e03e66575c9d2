/*
 * Plays through the menus as a player would, with taps at fixed GUI points and keys, and checks
 * the room, the save file and the sounds that result. Most steps go through one helper that waits
 * for a page, taps it and sits out the fade, so a test reads as a list of choices. State is
 * prepared by writing to the save file or by changing the running game, and the tests then check
 * which of the two wins. Tests that need a hero start in a test room, the others at the main menu.
 */
#include <gmock/gmock.h>

#include "art/hero.hpp"
#include "frame/save_keys.hpp"
#include "hero/damage.hpp"
#include "menus/achievements_screen.hpp"
#include "menus/main_menu.hpp"
#include "menus/pause_menu.hpp"
#include "sounds.hpp"
#include "support/test_room.hpp"

namespace vk {
namespace {

// On the 1920 by 1080 GUI.
constexpr Vec2 continue_row{960, 540};
constexpr Vec2 new_game_row{960, 650};
constexpr Vec2 settings_row{960, 760};
constexpr Vec2 achievements_row{960, 870};
constexpr Vec2 skins_corner{1790, 950};
constexpr Vec2 back_corner{130, 950};
constexpr Vec2 hardcore_button{1260, 640};
// The pause and death menus use these rows. The middle and lower ones are the same points as
// continue_row and new_game_row, so a tap means what the menu on show makes of it.
constexpr Vec2 upper_row{960, 430};
constexpr Vec2 middle_row{960, 540};
constexpr Vec2 lower_row{960, 650};

/// Waits for the page to arrive, taps, and waits out any fade.
void choose(Rehearsal& play, auto control) {
    // Forty steps are enough for a page to take taps, while a tap after ten is still ignored by
    // the main menu. The control may be a point or a key.
    play.step(40);
    play.tap(control);
    play.step_until([&] { return !play.game.changing_room(); });
}

// Empty when the file has no such key, which is how a deleted game is told from one with a value
// of 0.
std::optional<double> saved(const Rehearsal& play, std::string_view key) {
    return play.game.save_file.number(section::savegame, key);
}

void die(TestRoom& room) {
    player_hurt(room.hero(), 0, 100, 0);
    // A fatal assertion leaves just this function, so after a failure here the calling test still
    // runs on.
    ASSERT_GT(room.step_until([&] { return room.game.exists(Kind::o_death_screen); }), 0);
}

TEST(MainMenu, IgnoresEarlyTapsAndContinueWithoutAGame) {
    Rehearsal play;
    // Ten steps are too few for the menu to take the tap, so the new game must not start.
    play.step(10);
    play.tap(new_game_row);
    choose(play, continue_row);
    ASSERT_EQ(play.game.room(), Room::rm_main_menu);
    EXPECT_EQ(play.game.first<o_main_menu>()->popup, o_main_menu::Page::rows);
}

TEST(MainMenu, NewGameWipesTheGameAndTheAchievementsButKeepsTheSkins) {
    TestRoom play({.saved = "new_game=1 hp=3 gear=7"});
    IniStore& file = play.game.save_file;
    // Written before the menu is entered, so that the game has something to wipe in the file and
    // in what it has loaded.
    file.write(section::achievements, "progress[0]", 15);
    file.write(section::achievements, "achivment_0_get", 1);
    file.write(section::skin, "skin_2_lock", "0");
    play.enter(Room::rm_main_menu);

    choose(play, new_game_row);
    choose(play, hardcore_button);
    choose(play, Key::Space);  // "No"
    EXPECT_EQ(saved(play, "hp"), 3);
    choose(play, hardcore_button);
    // Space alone answered "No" above, so S is needed to move to the other answer first.
    choose(play, Key::S);
    choose(play, Key::Space);

    EXPECT_EQ(play.game.room(), Room::rm_intro);
    EXPECT_EQ(saved(play, "game_difficulty"), 1);
    // The saved 3 has given way to the 10 of a fresh game, while the lock of the skin further down
    // keeps its 0.
    EXPECT_EQ(saved(play, "hp"), 10);
    EXPECT_EQ(play.game.belongings.gear, 0);
    EXPECT_EQ(play.game.achievements.progress[0], 0);
    EXPECT_FALSE(play.game.achievements.achivment_get[0]);
    EXPECT_EQ(file.number(section::skin, "skin_2_lock"), 0);
    EXPECT_FALSE(play.game.audio.is_playing(snd_music_main_menu));
}

TEST(MainMenu, OnWindowsOnlyCentresTheWindowEachTimeItIsEnteredAndNothingElseDoes) {
    for (const bool windows : {true, false}) {
        SCOPED_TRACE(windows ? "Windows" : "elsewhere");
        TestRoom play;
        play.machine.windows = windows;
        play.game.centre_window = false;  // on its way through the menu into the room
        play.step(30);
        EXPECT_FALSE(play.game.centre_window);
        // The flag is cleared by hand after each visit, so the second visit proves that it is
        // raised anew and not left over.
        for (int visit = 0; visit < 2; ++visit) {
            play.enter(Room::rm_main_menu);
            EXPECT_EQ(play.game.centre_window, windows);
            play.game.centre_window = false;
            // Another room and thirty steps in it must leave the cleared flag alone.
            play.enter(Room::rm_settings);
            play.step(30);
            EXPECT_FALSE(play.game.centre_window);
        }
    }
}

TEST(SettingsScreen, EachSwitchActsAtOnceAndIsSaved) {
    Rehearsal play;
    choose(play, settings_row);
    // The four rows are tapped from the top down, and every one of the four options must read as
    // pressed at the end.
    for (const double y : {540, 650, 760, 870}) choose(play, Vec2{960, y});

    EXPECT_EQ(play.game.language[Text::yes], "Да");
    EXPECT_EQ(play.game.audio.group_gain(SoundGroup::effects), 0);
    EXPECT_EQ(play.game.audio.group_gain(SoundGroup::music), 0);

    play.game.options = {};  // the main menu must get them from the file
    choose(play, Key::Escape);
    // A reference, so it shows the options as the main menu has loaded them after the reset above.
    const Options& options = play.game.options;
    EXPECT_EQ(play.game.room(), Room::rm_main_menu);
    EXPECT_TRUE(options.press_language && options.press_sound && options.press_music && options.press_graphics);
}

TEST(SkinsScreen, OnlyAnUnlockedSkinIsChosenAndThenWorn) {
    Rehearsal play;
    // A lock of "0" means unlocked. It is written before the screen opens.
    play.game.save_file.write(section::skin, "skin_9_lock", "0");
    choose(play, skins_corner);
    // S goes one row down to a skin that is still locked, so Space must write nothing.
    for (const Key key : {Key::S, Key::Space}) choose(play, key);
    EXPECT_FALSE(play.game.save_file.text(section::skin, "skin_head_set"));

    // The first W undoes the earlier S and the second goes past the top to the end of the list.
    for (const Key key : {Key::W, Key::W, Key::Space}) choose(play, key);  // round the top of the list
    EXPECT_EQ(play.game.save_file.text(section::skin, "skin_antena_set"), "-1_antena");
    choose(play, back_corner);
    // The hero is built on entering a room, so the chosen skin shows on the skeleton there.
    play.enter(Room::rm_room_start);
    EXPECT_EQ(play.game.hero()->skeleton.attachment(slot::leg_l), attachment::ghost_leg_l);
}

TEST(AchievementsScreen, TicksWhatHasReachedItsTarget) {
    Rehearsal play;
    // A value of 14 leaves the first entry short of its target, and 40 takes the second to its
    // own.
    play.game.save_file.write(section::achievements, "progress[0]", 14);
    play.game.save_file.write(section::achievements, "progress[1]", 40);
    play.enter(Room::rm_main_menu);
    choose(play, achievements_row);

    const RollerList& list = play.game.first<o_achivments>()->achivments;
    EXPECT_EQ(list.entries[0].mark, RollerList::Mark::empty);
    EXPECT_EQ(list.entries[1].mark, RollerList::Mark::ticked);
}

TEST(PauseMenu, HoldsTheWorldUntilEscapeClosesItFromAnyPage) {
    TestRoom room;
    // Held by reference through the whole pause, so the same hero object has to outlive the menu.
    const o_player& hero = room.hero();
    // The jump comes first so that the hero is caught in mid-air, where a world that still ran
    // would move it at once.
    room.tap(Key::Space);
    room.tap(Key::Escape);
    const Vec2 in_the_air = hero.position();

    choose(room, middle_row);
    EXPECT_EQ(room.game.first<o_pause>()->menu_selected, o_pause::Page::load_save);
    EXPECT_EQ(hero.position(), in_the_air);
    EXPECT_TRUE(room.game.audio.is_paused(snd_main));

    room.tap(Key::Escape);
    // Sixty steps let the interrupted jump finish, which shows that the world runs again.
    room.step(60);
    EXPECT_FALSE(room.game.exists(Kind::o_pause));
    EXPECT_FALSE(room.game.controls.click);
    EXPECT_FALSE(room.game.audio.is_paused(snd_main));
    EXPECT_NEAR(hero.y, TestRoom::floor, 1);
}

TEST(PauseMenu, BothWaysOutComeBackToTheStateOnEnteringTheRoom) {
    for (const Vec2 way_out : {middle_row, lower_row}) {
        TestRoom room({.saved = "new_game=1 hp=7"});
        // The running game now differs from the file, 2 against 7, so the later check tells which
        // of them came back.
        room.game.stats.hp = 2;
        room.game.audio.play(snd_advert_jingle);
        room.tap(Key::Escape);
        choose(room, way_out);
        // The second tap confirms the way out that the first one chose.
        choose(room, lower_row);
        EXPECT_FALSE(room.game.audio.is_playing(snd_advert_jingle));

        // One way out ends at the main menu and needs Continue to return; the other leads back to
        // the room by itself.
        if (room.game.room() == Room::rm_main_menu) choose(room, continue_row);
        room.step_until([&] { return room.game.hero() != nullptr; });
        EXPECT_EQ(room.game.room(), Room::rm_level_1);
        EXPECT_EQ(room.game.stats.hp, 7);
        // A second joystick would mean that coming back had added to the old room's objects.
        EXPECT_EQ(room.game.count(Kind::o_joystick), 1);
    }
}

TEST(PauseMenu, LeavesForTheMainMenuWithNoMusicOnTheWay) {
    for (const auto& [where, music] : {std::pair(Room::rm_level_1, snd_main), {Room::rm_room_rest_1, snd_room_rest}}) {
        SCOPED_TRACE(static_cast<int>(where));
        TestRoom room({.as = where});
        const Mixer& audio = room.game.audio;
        room.step();
        ASSERT_TRUE(audio.is_playing(music));
        room.tap(Key::Escape);
        choose(room, lower_row);

        // Done by hand and not with choose, which would sit out the fade without listening to it.
        room.step(40);
        room.tap(lower_row);  // "Yes"
        bool heard = false;
        room.step_until([&] {
            // Gathered over every step of the fade, so music that sounds for a single step is
            // caught. A paused track does not count as heard.
            heard |= audio.is_playing(music) && !audio.is_paused(music);
            return room.game.room() == Room::rm_main_menu;
        });
        EXPECT_FALSE(heard);
        EXPECT_FALSE(audio.is_playing(music));
        room.step(10);
        EXPECT_TRUE(audio.is_playing(snd_music_main_menu));
    }
}

TEST(PauseMenu, DoesNotRaiseAHeroWhoDiedAsItOpened) {
    TestRoom room;
    room.game.input.key_down(Key::Escape);
    room.step();
    // The blow lands after the step in which Escape was pressed, so closing the menu finds a hero
    // who has died.
    player_hurt(room.hero(), 0, 100, 0);
    choose(room, upper_row);
    EXPECT_FALSE(room.game.exists(Kind::o_pause));
    EXPECT_EQ(room.game.hero(), nullptr);
}

TEST(DeathScreen, PlaysAgainFromTheLastSave) {
    TestRoom room({.saved = "hp=4"});
    die(room);
    choose(room, upper_row);
    EXPECT_NE(room.game.hero(), nullptr);
    EXPECT_EQ(room.game.stats.hp, 4);
}

TEST(DeathScreen, OnHardcoreOnlyLeavesAndDeletesTheGame) {
    TestRoom room({.saved = "new_game=1 game_difficulty=1"});
    die(room);
    choose(room, upper_row);
    // On hardcore neither the upper row nor W may start the game again, so the saved game is still
    // there after both.
    choose(room, Key::W);
    EXPECT_EQ(saved(room, "new_game"), 1);

    choose(room, Key::Space);
    EXPECT_EQ(room.game.room(), Room::rm_main_menu);
    EXPECT_FALSE(saved(room, "hp"));
    EXPECT_FALSE(room.game.flow.new_game);
    // This asks whether the key exists, not for its value: the achievements outlast the deleted
    // game.
    EXPECT_TRUE(room.game.save_file.number(section::achievements, "progress[0]"));
}

TEST(TestObject, ThrowsItsKitAndSummonsAtThePointer) {
    TestRoom room({.objects = {"o_TEST 6000 2000"}});
    EXPECT_EQ(room.game.count(Kind::o_item), 5);
    EXPECT_EQ(room.game.count(Kind::o_nut), 10);

    // Half the GUI size is the middle of the screen, so the explosion is expected near the centre
    // of the view, within 30 units.
    room.game.input.touch_move(0, room.game.gui_size / 2);
    room.tap(Key::MouseRight);
    ASSERT_EQ(room.game.count(Kind::o_enemy_explosion), 1);
    EXPECT_LT(distance(room.game.first(Kind::o_enemy_explosion)->position(), room.game.view.centre()), 30);
}

}  // namespace
}  // namespace vk
