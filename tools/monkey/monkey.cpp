/*
 * Plays the game with random keys, touches and leaps, and throws once the hero is in a state that
 * must not occur. Each step of `play` either mashes at random or works off an errand, then
 * advances the game, checks it and counts what happened. `romp_through_all_rooms` spreads the
 * steps over the rooms, with a fresh rehearsal and monkey for each visit.
 */
#include "monkey/monkey.hpp"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "frame/save_keys.hpp"
#include "hero/player.hpp"
#include "interface/layout.hpp"

namespace vk {
namespace {

// The odds are per step. D goes down one step in 40 and up one in 50, so once pressed it stays
// down for about 50 steps; Space, at one in 3, is mostly a short tap.
struct Habit {
    Key key;
    int press_one_in;
    int release_one_in;
};
constexpr auto habits = std::to_array<Habit>({
    {Key::A, 60, 30},
    {Key::D, 40, 50},
    {Key::Space, 25, 3},
    {Key::E, 15, 2},
    {Key::S, 90, 5},
    {Key::W, 90, 5},
    {Key::R, 200, 2},
    {Key::Q, 250, 2},
    {Key::C, 90, 2},
    {Key::B, 200, 2},
    {Key::Z, 100, 2},
    {Key::X, 200, 2},
    {Key::Escape, 350, 2},
});

/// Pause, the second row, Load Save, the second answer, Yes.
constexpr std::array load_the_save{Key::Escape, Key::S, Key::Space, Key::S, Key::Space};

}  // namespace

Mischief& Mischief::operator+=(const Mischief& more) {
    pauses += more.pauses;
    deaths += more.deaths;
    reloads += more.reloads;
    rooms_entered += more.rooms_entered;
    return *this;
}

void Monkey::play(int steps) {
    constexpr int errands_one_in = 2500;
    for (int step = 0; step < steps; ++step) {
        // An errand has the controls to itself, since a stray key or touch could lead the menu
        // elsewhere. One started in this step sends its first key in the next.
        if (errand_.empty()) {
            mash_keys();
            mash_fingers();
            if (one_in(150)) whisk_hero_away();
            if (one_in(errands_one_in)) start_errand();
        } else {
            run_errand();
        }
        play_.step();
        check();
        take_note();
    }
}

void Monkey::take_note() {
    const bool paused = game_.exists(Kind::o_pause);
    const bool dead = game_.hero_died();
    // Counts only the step on which a pause or death begins, so a pause of 100 steps adds one.
    mischief_.pauses += paused && !was_paused_;
    mischief_.deaths += dead && !was_dead_;
    was_paused_ = paused;
    was_dead_ = dead;

    const Room room = game_.room();
    // `room_` is updated on every call, but `play_room_` only in a play room. Leaving room A for a
    // menu and coming back to A is thus a reload, while coming out in B is a room entered.
    if (room == std::exchange(room_, room) || !game_.room_info().is_play_room()) return;
    ++(room == play_room_ ? mischief_.reloads : mischief_.rooms_entered);
    play_room_ = room;
}

void Monkey::mash_keys() {
    for (const Habit& habit : habits) {
        // Both rolls may succeed in one step, and then the key goes down and up before the game
        // advances.
        if (one_in(habit.press_one_in)) game_.input.key_down(habit.key);
        if (one_in(habit.release_one_in)) game_.input.key_up(habit.key);
    }
}

/// Whatever is happening, it lets go of everything and loads the save from the pause menu, by keys.
void Monkey::start_errand() {
    // Keys and fingers still held from the mashing would mix with the errand's own presses.
    for (const Habit& habit : habits) game_.input.key_up(habit.key);
    for (int point = 0; point < touch_count; ++point) {
        if (game_.input.touch(point).held) game_.input.touch_up(point);
    }
    errand_.assign(load_the_save.begin(), load_the_save.end());
    errand_steps_ = 0;
}

void Monkey::run_errand() {
    constexpr int pace = 30;  // the menu takes no keys while it slides in
    // Each key gets 30 steps: down on the first, up on the second, then a wait. The errand ends as
    // soon as the last key is up, so five keys take 4 * 30 + 2 = 122 steps.
    const int beat = errand_steps_++ % pace;
    if (beat == 0) game_.input.key_down(errand_.front());
    if (beat != 1) return;
    game_.input.key_up(errand_.front());
    errand_.pop_front();
}

void Monkey::mash_fingers() {
    // Finger 0 taps quickly and never drags. The others touch down rarely, stay for about 80 steps
    // and are dragged 120 from where they are about every eighth step, as a thumb on a stick would
    // be.
    for (int point = 0; point < touch_count; ++point) {
        const Touch& touch = game_.input.touch(point);
        if (!touch.held) {
            if (one_in(point == 0 ? 6 : 60)) game_.input.touch_down(point, somewhere_on_the_screen());
        } else if (one_in(point == 0 ? 4 : 80)) {
            game_.input.touch_up(point);
        } else if (point != 0 && one_in(8)) {
            game_.input.touch_move(point, touch.position + polar(120, random_.real(0, 360)));
        }
    }
}

/// Mostly where the buttons are.
Vec2 Monkey::somewhere_on_the_screen() {
    const Vec2 gui = game_.gui_size;
    // Grown by 50, so that some touches land beyond the edge of the screen.
    const Rect anywhere = Rect::sized({}, gui).grown(50);
    // The whole screen is listed twice to give it more weight against the four smaller areas: the
    // bottom right corner, the lower middle, one random skill cell and the action button.
    const Rect area = random_.choose({anywhere, anywhere, Rect::sized(gui - Vec2{450, 450}, {400, 400}),
                                      Rect{gui.x / 2 - 150, gui.y / 2 - 150, gui.x / 2 + 150, gui.y - 50},
                                      skill_grid(game_).cell(random_.whole(0, skill_count - 1)),
                                      control_area(game_, Control::action)});
    return {random_.real(area.left, area.right), random_.real(area.top, area.bottom)};
}

void Monkey::whisk_hero_away() {
    o_player* hero = game_.hero();
    // No leap without a hero, during a room change or while the `input_returns` alarm is still
    // running.
    if (hero == nullptr || game_.changing_room() || hero->alarm[o_player::input_returns] > 0) return;
    // The target is the centre of a random object in the layout, which takes the hero to things
    // that it can meet.
    const Vec2 place = random_.choose_from(game_.layout().objects).area().centre();
    const Vec2 leap = place - hero->position();
    // The landing place is tried before the move. A leap into a wall would otherwise make `check`
    // blame the game for what the monkey did.
    const bool in_the_way = hero->overlaps(Kind::o_coll, leap) || hero->overlaps(Kind::o_coll_door, leap);
    if (!in_the_way && hero->bbox().moved(leap).overlaps(Rect::sized({}, game_.room_size()))) hero->move_to(place);
}

void Monkey::check() const {
    const o_player* hero = game_.hero();
    // Without a hero there is nothing to check, and the step passes.
    if (hero == nullptr) return;
    const Belongings& belongings = game_.belongings;
    // The message carries the room and the position, so that a failure can be placed.
    const auto require = [&](bool holds, const char* otherwise) {
        if (!holds)
            throw std::runtime_error(
                fmt::format("{} in {} at {:.0f} {:.0f}", otherwise, game_.room_info().name, hero->x, hero->y));
    };
    require(Rect::sized({}, game_.room_size()).contains(hero->position()), "the hero is outside the room");
    // Only the centre of the hero is tested, so touching or slightly entering a wall is allowed.
    require(game_.collision_point(hero->bbox().centre(), Kind::o_coll) == nullptr, "the hero is inside a wall");
    require(game_.stats.hp > 0, "the hero lives without health");
    // A negative reserve counts as 0. The rule is held only while `o_gameplay` exists.
    require(
        belongings.inventory.count(Item::ammo) <= std::max(belongings.bullets, 0) || !game_.exists(Kind::o_gameplay),
        "the bag holds more rounds than the reserve");
}

void Monkey::pack_a_random_kit() {
    const auto save = [&](std::string_view key, int value) { game_.save_file.write(section::savegame, key, value); };
    const auto held = static_cast<int>(random_.choose({Item::shotgun, Item::medium_blaster, Item::medium_machine_gun,
                                                       Item::axe, Item::wrench, Item::mine, Item::bot, Item::turret}));
    // Row 0 is the item that `equip_slot[1]` also names, and row 1 is the ammo. Its count of 200
    // equals `bullets`, so the kit itself keeps the rule on rounds that `check` enforces.
    const std::array bag{held,
                         static_cast<int>(Item::ammo),
                         static_cast<int>(Item::lockpick),
                         static_cast<int>(Item::key_card),
                         random_.whole(1, 2),
                         random_.whole(6, 8),
                         random_.whole(10, 11)};
    for (std::size_t row = 0; row < bag.size(); ++row) {
        save(fmt::format("item{}_i", row), bag[row]);
        save(fmt::format("item{}_n", row), row == 1 ? 200 : 5);
    }
    for (int module = 0; module < module_count; ++module) save(fmt::format("module{}_n", module), random_.whole(0, 2));
    for (const char* key : {"new_game", "equipped_slot[1]", "weapon_equip"}) save(key, 1);
    save("bullets", 200);
    save("equip_slot[1]", held);
    save("check_slot[1]", 0);
    save("hp", random_.whole(1, 10));
    save("gear", 9);
    save("exp_point", 9);
    save("game_difficulty", one_in(4) ? 1 : 0);
}

Mischief romp_through_all_rooms(int steps, std::uint64_t seed) {
    constexpr int longest_visit = 1500;
    const auto rooms = room_table();
    // With 40 rooms, 10,000 steps give visits of 250. 100,000 would give 2500, which is cut to
    // 1500, so 67 visits are made and the table is gone through more than once. Fewer steps than
    // rooms give visits of one step.
    const int visit = std::clamp(steps / static_cast<int>(rooms.size()), 1, longest_visit);
    Mischief done_so_far;

    // Whole visits are played, so the last one may run past `steps`.
    for (int done = 0, turn = 0; done < steps; done += visit, ++turn) {
        // Neighbouring seeds stay apart: seed 1 starts at 1,000,003 and seed 2 at 2,000,006, with
        // the turns counting up from there. The game and the monkey share the visit's seed.
        const std::uint64_t visit_seed = seed * 1'000'003 + turn;
        Rehearsal play({.seed = visit_seed});
        Monkey monkey(play, visit_seed);
        // The kit goes into the save, so it must be packed before the room is entered.
        monkey.pack_a_random_kit();
        play.enter(rooms[turn % rooms.size()].room);
        monkey.play(visit);
        done_so_far += monkey.mischief();
    }
    return done_so_far;
}

}  // namespace vk
