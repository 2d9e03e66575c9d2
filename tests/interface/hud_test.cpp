/*
 * Checks what the interface shows, plays and saves in answer to events in the room: achievements,
 * boss fights, healing, quick slots and death. Each test sets up a Workshop, causes the event,
 * steps the room and reads the result from the interface, the mixer, the save file or the list of
 * objects.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "combat/feedback.hpp"
#include "enemies/boss_corpse.hpp"
#include "frame/save_keys.hpp"
#include "hero/damage.hpp"
#include "interface/rules/items.hpp"
#include "sounds.hpp"
#include "workshop.hpp"

namespace vk {
namespace {

TEST(Hud, AnAchievementWaitsForTheHudAndIsThenSavedWithItsSkin) {
    Workshop room;
    const IniStore& file = room.game.save_file;
    room.interface().hide = true;
    // Both achievements are earned while the interface is hidden, so neither may show yet. Once it
    // is visible the sign shows the hacker, but the collector must be saved as well: its count of
    // 26 is read back as progress[1].
    room.game.achievements.count(Achievement::collector, 26);
    room.game.achievements.count(Achievement::hacker, 3);
    room.step();
    EXPECT_FALSE(room.interface().achievement_sign.shown);

    room.interface().hide = false;
    room.step();
    EXPECT_EQ(room.interface().achievement_sign.shown, Achievement::hacker);
    EXPECT_EQ(file.number(section::achievements, "progress[1]"), 26);
    EXPECT_EQ(file.number(section::achievements, "achivment_1_get"), 1);
    EXPECT_EQ(file.text(section::skin, "skin_6_lock"), "0");
    room.step(seconds(3));
    EXPECT_FALSE(room.interface().achievement_sign.shown);
}

TEST(Hud, TheSecondBossHasItsBarAndMusicAsTheFirstHad) {
    Workshop room;
    const Mixer& audio = room.game.audio;
    // Both fights run in one room, so the second pass fails if the first leaves the bar or the
    // music in the wrong state.
    for (const Kind remains : {Kind::o_enemy_boss_bug_die, Kind::o_enemy_boss_poison_die}) {
        room.interface().start_boss_fight();
        room.step(seconds(1));
        EXPECT_TRUE(room.interface().boss_start && audio.is_playing(snd_music_boss));
        EXPECT_EQ(audio.gain(snd_music_boss), 1);
        EXPECT_EQ(audio.gain(snd_main), 0);

        // The cast to a reference throws if the created object is no BossCorpse, so a wrong kind
        // fails at once.
        auto& corpse = dynamic_cast<BossCorpse&>(room.game.create(remains, {8000, TestRoom::floor}));
        corpse.die_int = true;
        EXPECT_EQ(room.step_until([&] { return !room.interface().boss_start; }), 10);
        room.step(seconds(2));
        EXPECT_EQ(audio.gain(snd_music_boss), 0);
        EXPECT_EQ(audio.gain(snd_main), 1);
        corpse.destroy();
    }
}

TEST(Hud, HealingTakesThePlaceOfAWoundsPulse) {
    Workshop room("item0_i=2 item0_n=1 equipped_slot_heal=1 equip_slot_heal=2 check_slot_heal=0");
    // The wound takes 10 down to 6 and the medkit gives back 3, hence 9. A single feedback object
    // without red must remain, so the heal has replaced the wound's pulse instead of joining it.
    player_hurt(room.hero(), 0, 4, 0);
    room.tap(Key::X);
    EXPECT_EQ(room.game.stats.hp, 9);
    ASSERT_EQ(room.game.count(Kind::o_fx_feedback), 1);
    EXPECT_EQ(room.game.first<o_fx_feedback>()->color.red, 0);
}

TEST(Hud, EveryKindThatAQuickSlotTakesComesToHand) {
    for (int id = 1; id <= item_count; ++id) {
        const auto item = static_cast<Item>(id);
        if (!fits_quick_slot(item)) continue;
        // The same id goes into row 0 and quick slot 1, because a slot needs the item in the
        // inventory behind it.
        Workshop room(fmt::format(
            "item0_i={} item0_n=1 equipped_slot[1]=1 equip_slot[1]={} check_slot[1]=0 weapon_equip=1", id, id));
        room.step();
        EXPECT_EQ(room.game.belongings.swap_selected_slot, item) << "item " << id;
    }
}

TEST(Hud, DeathShutsTheScreensAndBringsTheDeathScreenButNoPause) {
    Workshop room("hp=1");
    room.tap(Key::Q);
    player_hurt(room.hero(), 0, 1, 0);
    room.step();
    // Escape comes after the death, when the bag opened by Q is already shut, and must not pause.
    room.tap(Key::Escape);
    EXPECT_FALSE(room.game.screens.any() || room.game.exists(Kind::o_pause));
    EXPECT_EQ(room.step_until([&] { return room.game.exists(Kind::o_death_screen); }), 97);
}

}  // namespace
}  // namespace vk
