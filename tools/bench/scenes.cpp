/*
 * Scripts the scenes that the bench times, and saves the kit that the hero carries in them. Each
 * scene enters its room through the meter, and only steps run by `meter.play` become samples;
 * those run by `play.step` are untimed setup or settling. A scene that fails to bring about its
 * load throws, so that an idle room is not measured in its place.
 */
#include "bench/scenes.hpp"

#include <stdexcept>

#include "frame/save_keys.hpp"
#include "hero/joystick.hpp"
#include "hero/player.hpp"
#include "world/breakables/barrel.hpp"

namespace vk {
namespace {

void require(bool happened, const char* what) {
    if (!happened) throw std::runtime_error(what);
}

/// Puts the hero on the floor at the first instance of a kind, and lets the camera catch up.
void go_to(Rehearsal& play, Kind kind) {
    const Instance* place = play.game.first(kind);
    require(place != nullptr, "the room lacks what the scene needs");
    play.game.hero()->move_to({place->bbox().centre().x, place->bbox().bottom - 10});
    play.step(seconds(1));
}

/// Fires at the nearest enemy without pause, and is kept alive.
void fight(Rehearsal& play, Meter& meter, int steps) {
    Game& game = play.game;
    const auto& stick = *game.first<o_joystick_shooting>();
    // Finger 0 stays down on the stick for the whole fight, and each later move pushes it to the
    // full radius towards the aim.
    game.input.touch_down(0, stick.home());
    for (int step = 0; step < steps; ++step) {
        // Health is refilled before every step, so damage cannot add up over the fight.
        game.stats.hp = game.stats.hp_max;
        // One step at a time, so that the aim follows whichever enemy is nearest now. With no
        // enemy left it is 0.
        meter.play(1);
        const Instance* enemy = game.nearest(game.hero()->position(), Kind::o_enemy_parent);
        const double aim = enemy != nullptr ? game.hero()->direction_to(*enemy) : 0;
        game.input.touch_move(0, stick.home() + polar(stick.radius, aim));
    }
    game.input.touch_up(0);
    // The two seconds after letting go are not timed.
    play.step(seconds(2));
}

void charge_event(Rehearsal& play, Meter& meter) {
    meter.enter(Room::rm_level_13);
    go_to(play, Kind::o_charge_button);
    play.tap(Key::E);
    // Earlier kills may already be counted, so only a rise during the fight proves that a wave
    // came.
    const int kills = play.game.achievements.progress[0];
    fight(play, meter, seconds(30));
    require(play.game.achievements.progress[0] > kills, "no wave came");
}

// Serves both arenas, which is why either boss will do.
template <Room Arena>
void boss_fight(Rehearsal& play, Meter& meter) {
    meter.enter(Arena);
    go_to(play, Kind::o_coll_event_boss_create);
    require(play.game.exists(Kind::o_enemy_boss_bug) || play.game.exists(Kind::o_enemy_boss_poison), "no boss came");
    fight(play, meter, seconds(15));
}

void chained_explosions(Rehearsal& play, Meter& meter) {
    Game& game = play.game;
    meter.enter(Room::rm_room_boss);
    const Vec2 hero = game.hero()->position();
    // Barrels stand 500, 620 and so on to 1340 to the right of the hero, with a mine 60 beyond
    // each, the last at 1400.
    for (int i = 0; i < 8; ++i) {
        game.create(Kind::o_barrel, hero + Vec2{500.0 + 120 * i, 0});
        game.create(Kind::o_mine, hero + Vec2{560.0 + 120 * i, 0});
    }
    // Only one barrel is hit; the blasts must carry the rest. A single mine left in the room fails
    // the scene.
    game.nearest<o_barrel>(hero)->hit(1, Blow::bullet);
    meter.play(seconds(5));
    require(!game.exists(Kind::o_mine), "the chain broke off");
}

void skills_screen(Rehearsal& play, Meter& meter) {
    meter.enter(Room::rm_room_rest_2);
    play.tap(Key::Q);
    play.tap(Key::C);
    require(play.game.screens.upgrade_player_open, "the skills did not open");
    meter.play(seconds(4));
    play.tap(Key::Q);
}

/// A stop at each of its checkpoints.
void largest_room(Rehearsal& play, Meter& meter) {
    meter.enter(Room::rm_level_25);
    // The stops are gathered before the first fight, so no steps run while `each` is still walking
    // the instances.
    std::vector<Rect> stops;
    play.game.each(Kind::o_coll_checkpoint, [&](const Instance& checkpoint) { stops.push_back(checkpoint.bbox()); });
    for (const Rect& stop : stops) {
        play.game.hero()->move_to({stop.centre().x, stop.bottom});
        fight(play, meter, seconds(2));
    }
}

constexpr auto scenes = std::to_array<Scene>({
    {"skills", skills_screen},
    {"charge", charge_event},
    {"explosions", chained_explosions},
    {"first_boss", boss_fight<Room::rm_room_boss>},
    {"largest_room", largest_room},
    {"final_boss", boss_fight<Room::rm_room_boss_2>},
});

}  // namespace

std::span<const Scene> heavy_scenes() {
    return scenes;
}

void arm_for_the_bench(Game& game) {
    constexpr auto gun = static_cast<int>(Item::medium_machine_gun);
    constexpr auto ammo = static_cast<int>(Item::ammo);
    // Row 0 of the bag holds the gun and row 1 the rounds. The 5000 rounds are written twice, in
    // the bag and as `bullets`, because the bag must not hold more than the reserve.
    const std::initializer_list<std::pair<const char*, int>> kit = {
        {"item0_i", gun},        {"item0_n", 1},         {"item1_i", ammo},    {"item1_n", 5000},   {"bullets", 5000},
        {"equipped_slot[1]", 1}, {"equip_slot[1]", gun}, {"check_slot[1]", 0}, {"weapon_equip", 1}, {"exp_point", 3}};
    for (const auto& [key, value] : kit) game.save_file.write(section::savegame, key, value);
}

}  // namespace vk
