/*
 * Fights both bosses in built arenas and checks their attacks, helpers, music, doors and rewards.
 * The full fight goes through walk_into, which builds the room and leads the hero to the trigger,
 * then shoot_down, which fires until the boss is gone. The narrower tests release a boss directly
 * into a Den and watch its state, position or the hero's wounds step by step.
 */
#include <set>

#include <gtest/gtest.h>

#include "art/enemies.hpp"
#include "combat/armed_room.hpp"
#include "enemies/boss_music.hpp"
#include "enemies/den.hpp"
#include "interface/interface.hpp"
#include "sounds.hpp"
#include "world/doors/door.hpp"

namespace vk {
namespace {

using enum EnemyState;

// One boss room and what its fight must lead to. The ids in doors have to match those in the
// object strings, since locked_doors looks them up there.
struct Arena {
    Room room;
    double floor;
    std::vector<std::string> objects;
    std::array<int, 2> doors;
    Achievement achievement;
    int helpers;
};

const Arena first_arena{Room::rm_room_boss,
                        4107,
                        {"o_door 2000 4107 id=101569 door_lock=true", "o_door 13000 4107 id=101570 door_lock=true",
                         "o_player 8000 4107", "o_coll_event_boss_create 8300 4000 enemy=207 xx=10247 yy=4107"},
                        {101569, 101570},
                        Achievement::bug_killer,
                        6};
// These doors start unlocked, unlike the first arena's, so finding both locked during the fight
// shows that the trigger shut them.
const Arena final_arena{
    Room::rm_room_boss_2,
    4000,
    {"o_door 4000 4000 id=104119", "o_door 9000 4000 id=104122", "o_player 5000 4000", "o_coll_move_boss2 6000 3900",
     "o_coll_move_boss2 7200 3900", "o_coll_boss 5700 3900", "o_coll_boss 7500 3900",
     "o_coll_event_boss_create 5300 3900 enemy=18 xx=6740 yy=3500 door_1=104119 door_2=104122"},
    {104119, 104122},
    Achievement::the_final,
    4};

// Lays out the arena, enters it and walks right until the trigger brings the boss. The handle it
// returns turns false once the boss is gone, which shoot_down and the tests rely on.
Handle<o_enemy_parent> walk_into(Den& den, const Arena& arena) {
    RoomLayout layout{.name = "arena", .size = {14000, 4600}};
    layout.add({.type = "space", .size = {14000, arena.floor}});
    for (const std::string& object : arena.objects) layout.add(parse_placement(object));
    layout.add({.type = "o_camera"});
    // Comes after the last object has been added and before the layout is handed to the game.
    layout.close_spaces();
    den.game.replace_room(arena.room, layout);
    den.enter(arena.room);

    den.push_move_stick(0);
    den.steps_until_one(Kind::o_enemy_parent);
    den.release_sticks();
    return den.game.first<o_enemy_parent>();
}

int locked_doors(const Game& game, const Arena& arena) {
    // Each id must belong to a door in the room now loaded, because the lookup is dereferenced
    // unchecked.
    return static_cast<int>(
        std::ranges::count_if(arena.doors, [&](int id) { return game.placed<Door>(id)->door_lock; }));
}

/// Keeps firing at the boss. Gives the number of helpers that came.
int shoot_down(Den& den, const Handle<o_enemy_parent>& boss) {
    std::set<int> helpers;
    // The limit of 600 volleys ends the loop if the boss will not die. The handle is tested before
    // each volley, so the aim never reads a boss that is gone.
    for (int volley = 0; boss && volley < 600; ++volley) {
        den.push_aim_stick(den.hero().direction_to(*boss));
        for (int step = 0; step < 30; ++step) {
            den.step();
            // Looked at on every step, as a helper may come and die within one volley. The set of
            // ids counts each just once.
            den.game.each<o_enemy_parent>([&](const o_enemy_parent& enemy) {
                if (enemy.experience == 0 && !enemy.is(Kind::o_enemy_boss_poison)) helpers.insert(enemy.id());
            });
        }
        den.release_sticks();
        den.step(10);
    }
    return static_cast<int>(helpers.size());
}

TEST(Bosses, AreFoughtOneAfterTheOtherFromTriggerToOpenDoors) {
    Den den({.saved = holding(Item::medium_machine_gun, 1, 1500)});
    const Game& game = den.game;
    // The same Den serves both arenas, so rounds spent on the first boss are missing against the
    // second.
    for (const Arena* arena : {&first_arena, &final_arena}) {
        const Handle<o_enemy_parent> boss = walk_into(den, *arena);
        ASSERT_TRUE(boss);
        den.shield_hero();
        den.step(60);
        EXPECT_EQ(locked_doors(game, *arena), 2);
        EXPECT_TRUE(game.first<o_interface>()->boss_start);
        EXPECT_TRUE(game.audio.is_playing(snd_music_boss));
        EXPECT_EQ(game.audio.gain(snd_music_boss), 1);
        EXPECT_EQ(game.audio.gain(snd_main), 0);

        EXPECT_EQ(shoot_down(den, boss), arena->helpers);
        ASSERT_FALSE(boss);
        // The boss's end does not open the doors at once; they and the music change back during
        // the steps that follow.
        EXPECT_EQ(locked_doors(game, *arena), 2);

        den.step(700);
        EXPECT_EQ(locked_doors(game, *arena), 0);
        EXPECT_EQ(den.progress(arena->achievement), 1);
        EXPECT_FALSE(game.first<o_interface>()->boss_start);
        EXPECT_NEAR(game.audio.gain(snd_main), 1, 0.05);
    }
}

TEST(Bosses, AFightCutShortGivesTheLevelMusicBack) {
    Den den;
    walk_into(den, first_arena);
    den.step(30);
    ASSERT_TRUE(den.game.audio.is_playing(snd_music_boss));
    // Called while the boss still lives. The level music must be back at full gain at once, with
    // no step in between.
    boss_music_control(den.game);
    EXPECT_FALSE(den.game.audio.is_playing(snd_music_boss));
    EXPECT_EQ(den.game.audio.gain(snd_main), 1);
}

TEST(FirstBoss, CallsForHelpOnceAtEachThreshold) {
    Den den;
    const Handle<o_enemy_parent> boss = walk_into(den, first_arena);
    // The hp is set from outside to cross the thresholds. 75 calls two helpers, 70 calls none
    // again, and the drop to 10 brings four more within a single step. The count includes the
    // boss, hence the - 1.
    for (const auto& [hp, helpers] : {std::pair{76, 0}, {75, 2}, {70, 2}, {10, 6}}) {
        boss->hp = hp;
        den.step();
        EXPECT_EQ(den.game.count(Kind::o_enemy_parent) - 1, helpers) << hp;
    }
}

TEST(FirstBoss, BitesAndDashesOnBothDifficultiesAndBrakesForADoor) {
    for (const bool hardcore : {false, true}) {
        Den den({.objects = {"o_coll_door 500 1800 image_yscale=6"}}, hardcore);
        o_enemy_parent& boss = den.release("o_enemy_boss_bug 3000 2000");
        ASSERT_GT(den.steps_until(boss, attack), 0);
        EXPECT_EQ(den.steps_until_hero_is_hurt(), 50);
        EXPECT_EQ(den.wounds(), hardcore ? 2 : 1);

        den.step(59);
        // The dash is forced from a set place instead of waiting for the boss to choose it.
        boss.x = 2600;
        boss.state = dash;
        ASSERT_GT(den.steps_until(boss, wait), 0);
        // Wounds add up over the test: the bite gives 1 and the dash 2, or 2 and 3 on hardcore, so
        // the totals are 3 and 5.
        EXPECT_EQ(den.wounds(), hardcore ? 2 + 3 : 1 + 2);
        // The dash runs left past the hero and has to stop about 320 short of the door's edge at
        // 532, so near 852.
        EXPECT_NEAR(boss.x, 532 + 320, 60);
        EXPECT_FALSE(den.game.exists(Kind::o_hitbox_dash_enemy));
    }
}

TEST(FirstBoss, ComesRoundToADashWhichAStunMakesHarmless) {
    Den den;
    den.shield_hero();
    o_enemy_parent& boss = den.release("o_enemy_boss_bug 4000 2000");
    // Waits for the boss to dash by its own choice; the stun must then remove the hit area by the
    // next step.
    ASSERT_GT(den.step_until([&] { return den.game.exists(Kind::o_hitbox_dash_enemy); }), 0);
    boss.stun(90);
    den.step();
    EXPECT_FALSE(den.game.exists(Kind::o_hitbox_dash_enemy));
}

TEST(FinalBoss, KeepsBetweenItsMarkersAndFiresThreeSinglesAndAVolley) {
    Den den({.objects = {"o_coll_move_boss2 7000 1900", "o_coll_move_boss2 8000 1900"}});
    const o_enemy_parent& boss = den.release("o_enemy_boss_poison 7500 2000");
    std::vector<int> launches;
    for (int step = 0; step < 2000 && launches.size() < 8; ++step) {
        den.step();
        // The markers stand 500 to either side, and the boss has to turn by 320, between 7180 and
        // 7820.
        ASSERT_NEAR(boss.x, 7500, 320);
        if (const int bombs = den.game.count(Kind::o_bullet_boss)) launches.push_back(bombs);
        // Bombs are cleared after each step, so the count is what was launched on that step and
        // none is counted twice.
        den.game.destroy_all(Kind::o_bullet_boss);
    }
    EXPECT_EQ(launches, (std::vector{1, 1, 1, 3, 1, 1, 1, 3}));
}

/// A foot that is down stays where it was put while the body walks on over it, whichever way it goes.
TEST(FinalBoss, PlantsItsFeetAsItWalks) {
    Den den({.objects = {"o_coll_move_boss2 4000 1900", "o_coll_move_boss2 11000 1900"}});
    const o_enemy_parent& boss = den.release("o_enemy_boss_poison 7500 2000");
    constexpr std::array feet{bone::front_shin, bone::rear_shin, bone::far_front_shin, bone::far_rear_shin};
    // Measuring waits until the boss has walked one way for more than this many steps, because the
    // feet slide while one animation blends into another.
    constexpr int gait_blends_for = 12;
    std::array<std::optional<Vec2>, feet.size()> down_at;
    int strides_on_one_spot = 0;
    int steady_for = 0;
    double facing = boss.image_xscale;
    double worst_slip = 0;
    for (int step = 0; step < 1500; ++step) {
        den.step();
        const bool walking = boss.state == wander && boss.skeleton.animation() == anim::run;
        steady_for = walking && boss.image_xscale == facing ? steady_for + 1 : 0;
        facing = boss.image_xscale;
        for (std::size_t foot = 0; foot < feet.size(); ++foot) {
            const Vec2 at = boss.transform()(boss.skeleton.bone_transform(feet[foot]).origin);
            const bool down = steady_for > gait_blends_for && std::abs(at.y - boss.y) < 0.5;
            if (down && down_at[foot]) {
                worst_slip = std::max(worst_slip, std::abs(at.x - down_at[foot]->x));
                ++strides_on_one_spot;
            }
            // Replaced on each step, so the slip is measured from one step to the next and not
            // over a whole stride. A lifted foot clears its entry and starts afresh when it lands.
            down_at[foot] = down ? std::optional(at) : std::nullopt;
        }
    }
    // Guards the check below, which would pass with no foot ever measured.
    EXPECT_GT(strides_on_one_spot, 300);
    EXPECT_LT(worst_slip, 0.5);
}

TEST(FinalBoss, ScythesEitherSideEvenWhileStunnedAndThenWalksOn) {
    // The scythe reaches 440 to either side but not 460.
    for (const auto& [gap, wounds] : {std::pair{440, 1}, {-440, 1}, {250, 1}, {460, 0}}) {
        SCOPED_TRACE(gap);
        Den den;
        o_enemy_parent& boss = den.release("o_enemy_boss_poison 2000 2000");
        boss.x -= gap;
        boss.stun(230);
        // The boss stays stunned for all 230 steps and walks on when they end, so the wound has to
        // fall within the stun.
        EXPECT_EQ(den.steps_until(boss, wander), 230);
        EXPECT_EQ(den.wounds(), wounds);
    }
}

TEST(FinalBoss, BombsAndCorpseBlowUp) {
    struct Case {
        Kind kind;
        Vec2 at;
        int wounds;
    };
    // The bombs start high up and have to come down first. One that lands 130 to the side still
    // wounds, one 1000 away does not.
    for (const Case& blast : {Case{Kind::o_bullet_boss, {2000, 1200}, 2},
                              {Kind::o_bullet_boss, {2130, 1200}, 2},
                              {Kind::o_bullet_boss, {3000, 1200}, 0},
                              {Kind::o_enemy_boss_poison_die, {2200, 2000}, 5}}) {
        Den den;
        den.game.create(blast.kind, blast.at);
        den.step(400);
        EXPECT_EQ(den.wounds(), blast.wounds) << blast.at.x;
        EXPECT_FALSE(den.game.exists(Kind::o_bullet_boss));
        EXPECT_FALSE(den.game.exists(Kind::o_fx_enemy_explosion));
    }
}

}  // namespace
}  // namespace vk
