/*
 * Feeds damaged, odd or missing save files to a game, then compares the game's fields, the files
 * left in the folder and the lines on stderr. Tests that read play state back by hand call LOAD
 * first and load_play_state second, and compare values only after both. Scratch folders are
 * declared before the games that write into them, so they outlive those games.
 */
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "frame/save_file.hpp"
#include "rehearsal/scratch_folder.hpp"
#include "runtime/baked_file.hpp"
#include "support/test_room.hpp"

namespace vk {
namespace {

// Finds a key by its saved name and reads the game's field through get(), so a table row can name
// the key it checks. An unknown name throws instead of returning a number that might pass.
double live_value(Game& game, std::string_view name) {
    const auto keys = save_keys(game);
    const auto key = std::ranges::find(keys, name, &SaveKey::name);
    if (key == keys.end()) throw std::logic_error("no such key");
    return key->get();
}

TEST(SaveFile, TheAutosaveWritesTheInventoryRowsThatTheSkillHasOpened) {
    // The savegame section grows by six keys with each level: 220, 226, 232. Row item9 is closed
    // at level 0, so its key is in the file only where the count is above 220.
    for (const auto& [level, keys] : {std::pair{"0", 220}, {"1", 226}, {"2", 232}}) {
        TestRoom room({.saved = std::string("player_upgrade_14_level=") + level});
        EXPECT_EQ(std::ranges::count(autosave_keys(room.game), section::savegame, &SaveKey::section), keys);
        EXPECT_EQ(room.game.save_file.number("savegame", "item9_i").has_value(), keys > 220);
    }
}

TEST(SaveFile, OneWrittenByHandIsReadBack) {
    const ScratchFolder folder;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the game opens it. Quoted numbers, bare numbers and spaces around the equals sign
    // must all parse.
    std::ofstream(folder.path() / "savedata.ini")
        << "[savegame]\ntarget_room=\"9.000000\"\ngame_difficulty=\"1\"\nhp = 4\n"
           "magazine_w_3=11\nbullet_damage[4]=0.72\nupgrade_slot_2[6]=5\n"
           "equip_slot_heal=2\nitem8_i=7\nitem8_n=30\ncontainer2_i=13\ncontainer2_n=1\n"
           "[save_achivments]\nachivment_11_get=1\n";
    Rehearsal play({.save_file = folder.path() / "savedata.ini"});
    Game& game = play.game;
    LOAD(game);
    load_play_state(game);

    EXPECT_EQ(game.flow.target_room, Room::rm_level_7);
    EXPECT_TRUE(game.flow.hardcore());
    EXPECT_EQ(game.stats.hp, 4);
    EXPECT_EQ(game.weapons.firearms[3].magazine, 11);
    EXPECT_EQ(game.weapons.firearms[3].magazine_size, 15);
    EXPECT_EQ(game.weapons.firearms[4].bullet_damage, 0.72);
    // The suffix picks the socket and the bracket picks the gun.
    EXPECT_EQ(game.weapons.firearms[6].sockets[2].upgrade_slot, 5);
    EXPECT_EQ(game.belongings.heal_slot.equip_slot, Item::small_medkit);
    EXPECT_EQ(game.belongings.inventory.rows[8], (Stack{Item::scrap, 30}));
    EXPECT_TRUE(game.belongings.container.has(Item::shotgun));
    EXPECT_TRUE(game.achievements.achivment_get[11]);
}

TEST(SaveFile, AValueThatTheGameCannotHoldReadsAsItsDefault) {
    struct Case {
        const char* key;
        const char* saved;
        double read;
    };
    // The last column is the default that must replace the refused value. 2.5 is not whole, "many"
    // is not a number, and hp=0 is out of range, so it reads as 10.
    for (const Case& bad : {Case{"target_room", "21", 10},
                            {"target_room", "47", 10},
                            {"target_room", "2.5", 10},
                            {"hp", "0", 10},
                            {"hp_max", "1e12", 10},
                            {"item0_i", "26", 0},
                            {"bullets", "-1", 0},
                            {"check_slot[2]", "15", -1},
                            {"upgrade_slot_1[1]", "6", -1},
                            {"weapon_equip", "4", 0},
                            {"move_speed", "1e9", 14},
                            {"max_experience", "0", 10},
                            {"magazine_size", "many", 3}}) {
        Rehearsal play;
        play.game.save_file.write("savegame", bad.key, bad.saved);
        // A good value sits beside the bad one, to show that refusing one key does not discard its
        // neighbour.
        play.game.save_file.write("savegame", "gear", 5);
        LOAD(play.game);
        load_play_state(play.game);
        EXPECT_EQ(live_value(play.game, bad.key), bad.read) << bad.key << "=" << bad.saved;
        EXPECT_EQ(play.game.belongings.gear, 5);
    }
}

TEST(SaveFile, ASecondRowOfAmmunitionIsDropped) {
    // Item 4 is ammunition, and bullets=5 agrees with the first row. The second row is emptied
    // rather than merged, so its 90 are not added to the 5.
    const TestRoom room({.saved = "bullets=5 item0_i=4 item0_n=5 item1_i=4 item1_n=90"});
    EXPECT_EQ(room.game.belongings.inventory.rows[0], (Stack{Item::ammo, 5}));
    EXPECT_TRUE(room.game.belongings.inventory.rows[1].empty());
}

TEST(SaveFile, AValueThatIsNoNumberIsKeptInACopyAndOneOutOfRangeIsNot) {
    struct Case {
        const char* line;
        bool copied;
    };
    // Two lines run together give bullets the value 123magazine_size=3, which is no number, so the
    // old file must survive as a copy. The -5 is a number that is merely out of range: hp falls
    // back to 10 and no copy is made.
    for (const Case& test : {Case{"bullets=123magazine_size=3", true}, {"hp=-5", false}}) {
        const ScratchFolder folder;
        const std::string old = std::string("[savegame]\nnew_game=\"1\"\n") + test.line + "\n";
        Rehearsal play({.save_file = folder.write("savedata.ini", old)});
        testing::internal::CaptureStderr();
        LOAD(play.game);
        load_play_state(play.game);
        SAVE(play.game);
        testing::internal::GetCapturedStderr();

        const auto copy = folder.path() / "savedata.ini.damaged";
        EXPECT_EQ(std::filesystem::exists(copy), test.copied) << test.line;
        // Where no copy is expected the text is compared with itself, so that read_file is not
        // called on a missing file.
        EXPECT_EQ(test.copied ? read_file(copy) : old, old) << test.line;
        EXPECT_EQ(play.game.belongings.bullets, 0) << test.line;
        EXPECT_EQ(play.game.stats.hp, 10) << test.line;
    }
}

TEST(SaveFile, OneDamageIsKeptOnceAndSaidOnceOverThreeStarts) {
    /// What the player does in each start.
    enum class Then { toggles_a_setting, continues };
    struct Case {
        const char* damage;
        const char* old;
        Then then;
        const char* key;  // the damaged one
        std::string_view section;
        std::optional<std::string> saved;  // the value that the game uses, or no key
    };
    // In the first two cases nothing writes the damaged key again, so it must be gone from the
    // file at the end. In the third the autosave writes bullets anew, as the default 0.
    for (const Case& test : {
             Case{"in a settings key that is never written again", "[save_settings]\npress_language=1press_sound=1\n",
                  Then::toggles_a_setting, "press_language", section::settings, std::nullopt},
             {"in a hero key, with a setting toggled before the hero's keys are read",
              "[savegame]\nnew_game=\"1\"\nbullets=76magazine_size=3\n", Then::toggles_a_setting, "bullets",
              section::savegame, std::nullopt},
             {"in a hero key, saved by the room's autosave", "[savegame]\nnew_game=\"1\"\nbullets=76magazine_size=3\n",
              Then::continues, "bullets", section::savegame, "0"},
         }) {
        const ScratchFolder folder;
        const auto file = folder.write("savedata.ini", test.old);
        for (int start = 1; start <= 3; ++start) {
            testing::internal::CaptureStderr();
            Rehearsal play({.save_file = file});
            Game& game = play.game;
            // Only the settings are read here. In the second case the hero's keys are therefore
            // still unread when write_keys changes the file, and their damage must be noticed all
            // the same.
            read_keys(game, {KeyGroup::settings});
            if (test.then == Then::toggles_a_setting) {
                game.options.press_music = !game.options.press_music;
                write_keys(game, {"press_music"});
            } else {
                LOAD(game);
                load_play_state(game);
                game.stats.hp = 10 - start;
                SAVE(game);
            }
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(std::ranges::count(said, '\n'), start == 1 ? 1 : 0) << test.damage << ", start " << start;
            if (start == 1) {
                EXPECT_NE(said.find(file.string() + ".damaged before"), std::string::npos) << said;
            }
        }
        // A copy taken again on a later start would hold the mended text, so equality with the old
        // text shows that the first copy was not replaced.
        EXPECT_EQ(read_file(folder.path() / "savedata.ini.damaged"), test.old) << test.damage;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2) << test.damage;
        EXPECT_EQ(IniStore(file).text(test.section, test.key), test.saved) << test.damage;
    }
}

TEST(SaveFile, AGameWithNowhereToSaveSaysSoOnTheScreen) {
    Rehearsal play({.save_file = std::nullopt});
    play.game.stats.hp = 9;
    SAVE(play.game);
    EXPECT_TRUE(play.game.exists(Kind::o_save_warning));
}

TEST(SaveFile, ThePlayerHearsOfAFailedSaveAtFirstAndThenOnlyAfterOneThatWorked) {
    const ScratchFolder folder;
    const auto saves = folder.path() / "saves";
    Rehearsal play({.save_file = saves / "savedata.ini"});
    // Saves once and returns whether the warning came up. The five seconds let it vanish, or the
    // next call would take the old warning for a new one.
    const auto told_after_save = [&play](int hp) {
        play.game.stats.hp = hp;
        testing::internal::CaptureStderr();
        SAVE(play.game);
        testing::internal::GetCapturedStderr();
        const bool told = play.game.exists(Kind::o_save_warning);
        play.step(seconds(5));
        EXPECT_FALSE(play.game.exists(Kind::o_save_warning)) << "still there after a save with hp " << hp;
        return told;
    };

    // With no folder, the save with hp 9 fails and is told, and the one with hp 8 fails silently.
    // Once the folder exists hp 7 is saved, which arms the warning again for hp 6 but not for hp
    // 5.
    EXPECT_TRUE(told_after_save(9));
    EXPECT_FALSE(told_after_save(8));
    std::filesystem::create_directory(saves);
    EXPECT_FALSE(told_after_save(7));
    std::filesystem::remove_all(saves);
    EXPECT_TRUE(told_after_save(6));
    EXPECT_FALSE(told_after_save(5));
}

}  // namespace
}  // namespace vk
