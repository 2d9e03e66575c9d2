/*
 * Plays the game through by tapping its menus and following one route per room, then prints what
 * each room cost. `run` launches a game, gets it into a room and calls `play_room` until a room
 * that is not a play room comes up. `play_` and `hands_` are replaced together on every launch,
 * while the save file in `folder_` outlives them and carries progress across. A hook that `launch`
 * installs on `hands_` keeps the tally as the game steps, so `play_room` only resets and prints
 * it. Failures leave as exceptions that carry the hero's situation.
 */
#include "walkthrough/playthrough.hpp"

#include <cstdio>
#include <utility>

#include <fmt/format.h>

#include "enemies/enemy.hpp"
#include "walkthrough/route.hpp"
#include "walkthrough/starting_kit.hpp"

namespace vk {
namespace {

/// Half way through, the game is quit and continued from its save file.
constexpr Room intermission = Room::rm_room_rest_5;
// Counted only in a human run: the fourth time the route gets stuck in one room ends the run.
constexpr int most_reloads_in_a_room = 3;

}  // namespace

Playthrough::Playthrough(PlaythroughOptions options) : options_(std::move(options)) {
    // An empty path turns pictures off; `take_shot` makes the same test.
    if (!options_.shots.empty()) std::filesystem::create_directories(options_.shots);
}

void Playthrough::run() {
    // Written before `launch`, which hands this same file to the game.
    if (options_.from) write_starting_kit(folder_.path() / "savedata.ini", *options_.from, options_.hardcore);
    launch();
    options_.from ? play_->enter(*options_.from) : start_new_game();

    while (play_->game.room_info().is_play_room()) {
        // Tested before the room is played, so `to` itself is not played, and a run with `from`
        // equal to `to` ends at once.
        if (play_->game.room() == options_.to) return;
        // After continuing, control drops straight into `play_room`. Going round the loop instead
        // would meet this same test again and relaunch without end.
        if (play_->game.room() == intermission && !options_.from) {
            launch();
            continue_game();
        }
        play_room();
    }
    if (play_->game.room() != Room::rm_credits) throw Stuck("ended up in " + std::string(play_->game.room_info().name));
    log(fmt::format("achievement counters: {}", fmt::join(play_->game.achievements.progress, " ")));
    std::puts("credits reached");
    if (!options_.from) check_achievements();
}

/// From New Game to the credits, every achievement is earned; only Hardcore earns the last.
void Playthrough::check_achievements() const {
    const Game& game = play_->game;
    std::vector<std::string> earned;
    std::vector<std::string> missed;
    for (int id = 0; id < achievement_count; ++id) {
        // Without Hardcore, `survivor` is left out of the missed list, so its absence does not
        // fail the run.
        const bool missable = !options_.hardcore && id == static_cast<int>(Achievement::survivor);
        const std::string& name = game.language[Text::achievement_names + id];
        if (game.achievements.achivment_get[static_cast<std::size_t>(id)]) {
            earned.push_back(name);
        } else if (!missable) {
            missed.push_back(name);
        }
    }
    fmt::print("achievements earned: {}\n", fmt::join(earned, ", "));
    if (!missed.empty()) throw Stuck(fmt::format("the run did not earn {}", fmt::join(missed, ", ")));
}

void Playthrough::launch() {
    // `Hands` is built on `*play_`, so it goes first. The old game is destroyed before the new one
    // is made, so two never share the save file.
    hands_.reset();
    play_.reset();
    play_ = std::make_unique<Rehearsal>(
        RehearsalOptions{.save_file = folder_.path() / "savedata.ini", .seed = options_.seed});
    hands_ = options_.human ? std::make_unique<Hands>(*play_, *options_.human) : std::make_unique<Hands>(*play_);
    // Installed before the first idle, so `health_` and `rounds_` have a baseline before any room
    // starts. `shots_taken_` runs on across launches.
    hands_->after_step = [this] {
        keep_tally();
        if (play_->game.steps_run() % seconds(3) == 0 && play_->game.hero() != nullptr)
            take_shot(fmt::format("{:04}", shots_taken_++));
    };
    hands_->idle(seconds(3));
}

void Playthrough::start_new_game() {
    // Buttons are placed relative to the screen size. At 1920 by 1080, `new_game` is at 960, 650
    // and `difficulty` at 660, 640, or 1260, 640 for Hardcore.
    const Vec2 gui = play_->game.gui_size;
    const Vec2 new_game{gui.x / 2, gui.y - 430};
    const Vec2 difficulty{gui.x / 2 + (options_.hardcore ? 300 : -300), gui.y - 440};
    const Vec2 yes{gui.x / 2, gui.y / 2 + 110};
    for (const Vec2 button : {new_game, difficulty, yes}) {
        hands_->tap(button);
        hands_->idle(seconds(1));
    }
    await_room(seconds(40));
}

void Playthrough::continue_game() {
    const Vec2 gui = play_->game.gui_size;
    hands_->tap(Vec2{gui.x / 2, gui.y - 540});
    await_room(seconds(5));
}

void Playthrough::await_room(int limit) {
    const Game& game = play_->game;
    // Credits have no hero, so that room counts as arrived without one. `limit` is the number of
    // idles allowed before giving up.
    for (int waited = 0; game.changing_room() || (game.hero() == nullptr && game.room() != Room::rm_credits);
         ++waited) {
        if (waited == limit) throw Stuck("nothing happens in " + std::string(game.room_info().name));
        hands_->idle();
    }
}

void Playthrough::play_room() {
    const Game& game = play_->game;
    const RoomInfo& room = game.room_info();
    const Route route(std::filesystem::path(VK_ROUTES_DIR) / (std::string(room.name) + ".route"), options_.detours);
    const std::int64_t began = game.steps_run();
    tally_ = {.kills_before = game.achievements.progress[static_cast<std::size_t>(Achievement::bug_slayer)]};

    RoomCost cost;
    std::int64_t since_save = began;
    while (game.room() == room.room) {
        try {
            // Each attempt gets a fresh `Pilot` on the same route, after a death as after a
            // reload.
            Pilot pilot(*hands_);
            route.follow(pilot, [this](const std::string& line) { log(line); });
        } catch (const RoomOver&) {
            if (game.hero_died()) {
                log("died");
                cost.lost += game.steps_run() - since_save;
                const bool human = options_.human.has_value();
                // The death is not yet counted here, hence the `+ 1`. With a limit of 12, the 13th
                // death gives up. `give_up` does not return, so the increment below cannot count
                // the same death twice.
                if (human && (options_.hardcore || cost.deaths + 1 > options_.most_deaths_in_a_room)) {
                    ++cost.deaths;
                    cost.steps = game.steps_run() - began;
                    give_up(room, cost,
                            options_.hardcore ? "died on Hardcore" : fmt::format("died {} times", cost.deaths));
                }
                if (options_.hardcore || ++cost.deaths > options_.most_deaths_in_a_room)
                    throw Stuck(fmt::format("died in {} {}", room.name, situation()));
                play_again();
            }
            await_room(seconds(10));
            since_save = game.steps_run();
        } catch (const Stuck& stuck) {
            take_shot("stuck");
            // A player who has lost the way starts the room again from its save.
            if (!options_.human || ++cost.reloads > most_reloads_in_a_room)
                throw Stuck(fmt::format("{} {}", stuck.what(), situation()));
            log(fmt::format("stuck, so the save is loaded: {}", stuck.what()));
            load_the_save();
            // Steps spent before a reload are not added to `lost`; they show only in `steps` and
            // `reloads`.
            since_save = game.steps_run();
        }
    }
    // Includes replays, menus and the wait for the next room, which has already ended here.
    cost.steps = game.steps_run() - began;
    print_tally(room, cost);
}

void Playthrough::give_up(const RoomInfo& room, const RoomCost& cost, const std::string& why) const {
    print_tally(room, cost);
    const std::string where = fmt::format("gave up in {}: {}", room.name, why);
    fmt::print("{}\n", where);
    std::fflush(stdout);
    throw GaveUp(fmt::format("{} {}", where, situation()));
}

void Playthrough::print_tally(const RoomInfo& room, const RoomCost& cost) const {
    const Game& game = play_->game;
    const int kills =
        game.achievements.progress[static_cast<std::size_t>(Achievement::bug_slayer)] - tally_.kills_before;
    fmt::print("{} {} {} hurt {} kills {} fired {} health {}+{} rounds {} lost {} reloads {}\n", room.name, cost.steps,
               cost.deaths, tally_.hurt, kills, tally_.fired, game.stats.hp, game.stats.armor, rounds_held(), cost.lost,
               cost.reloads);
    std::fflush(stdout);
}

/// Pause, the second row, Load Save, the second answer, Yes.
void Playthrough::load_the_save() {
    constexpr int menu_pace = 30;  // the menu takes no keys while it slides in
    for (const Key key : {Key::Escape, Key::S, Key::Space, Key::S, Key::Space}) {
        hands_->tap(key);
        hands_->idle(menu_pace);
    }
    await_room(seconds(10));
}

void Playthrough::play_again() {
    // `waited` counts rounds of 30 idle steps and one tap, so the limit is a little over 900
    // steps. It returns as soon as the change begins; the caller waits for the hero.
    for (int waited = 0; !play_->game.changing_room(); ++waited) {
        if (waited == 30) throw Stuck("the death screen does not answer");
        hands_->idle(30);
        hands_->tap(Key::Space);
    }
}

std::string Playthrough::situation() const {
    const Game& game = play_->game;
    // A dead hero is replaced by `o_player_die`, so the place of death is still reported. With
    // neither, the position reads 0 0.
    const Instance* body = game.hero() != nullptr ? game.hero() : game.first(Kind::o_player_die);
    const Vec2 at = body != nullptr ? body->position() : Vec2{};
    return fmt::format("[step {}, at {:.0f} {:.0f}, health {}+{}, rounds {}, level {}]", game.steps_run(), at.x, at.y,
                       game.stats.hp, game.stats.armor, game.belongings.bullets, game.stats.level);
}

int Playthrough::rounds_held() const {
    const Game& game = play_->game;
    int rounds = game.belongings.bullets;
    // Magazines are included so that reloading, which only moves rounds, does not look like
    // firing.
    for (const Firearm& firearm : game.weapons.firearms) rounds += firearm.magazine;
    return rounds;
}

void Playthrough::keep_tally() {
    const Game& game = play_->game;
    // The baselines are renewed on every call, even when nothing is counted. Otherwise a change
    // made while no hero exists would be charged to the next step. Going from 36 rounds to 35 adds
    // one to `fired`; a pickup only raises the baseline.
    const int rounds_before = std::exchange(rounds_, rounds_held());
    if (rounds_ < rounds_before && game.hero() != nullptr) tally_.fired += rounds_before - rounds_;
    const int before = std::exchange(health_, game.stats.hp + game.stats.armor);
    // The blow that kills counts too, though the hero is gone by then.
    if (health_ >= before || (game.hero() == nullptr && !game.hero_died())) return;
    tally_.hurt += before - health_;
    const Instance* body = game.hero() != nullptr ? game.hero() : game.first(Kind::o_player_die);
    if (!options_.verbose || body == nullptr) return;

    std::string around;
    for (const Instance* other : game.all()) {
        const bool harmless = other->is(Kind::o_player) || other->is(Kind::o_coll) || other->mask.empty();
        // Lists whatever overlaps the hero's box widened by 150. An entry ending in `(+40 <)` is
        // an enemy 40 to the right that faces the hero.
        if (!harmless && other != body && other->bbox().overlaps(body->bbox().grown(150))) {
            around += fmt::format(" {}", other->traits().name);
            // Where a creature stood, and which way it faced, tells whether the hero stood in its bite.
            if (const auto* enemy = dynamic_cast<const o_enemy_parent*>(other))
                around += fmt::format("({:+.0f} {})", enemy->x - body->x, enemy->facing() > 0 ? ">" : "<");
        }
    }
    log("    hurt near" + around);
}

void Playthrough::log(const std::string& line) const {
    if (options_.verbose) fmt::print(stderr, "{:<60} {}\n", line, situation());
}

void Playthrough::take_shot(const std::string& name) {
    if (!options_.shots.empty())
        play_->shot(options_.shots / fmt::format("{}-{}.png", play_->game.room_info().name, name));
}

}  // namespace vk
