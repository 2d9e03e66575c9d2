/*
 * Reads the orders for one room from a text file and has the pilot carry them out one after
 * another. The constructor strips comments and detours and gives each kept line the index to retry
 * from. `follow` then looks up the first word of each line in `orders` and hands the remaining
 * words to that function. `Stuck` sends it back to the retry point a few times, while `BadWords`
 * ends the route at once, with the line's place added.
 */
#include "walkthrough/route.hpp"

#include <fstream>
#include <map>

#include <fmt/format.h>

#include "rehearsal/words.hpp"
#include "world/doors/door.hpp"

namespace vk {
namespace {

constexpr int longest_wait = seconds(120);

Kind kind_named(const Game& game, const std::string& name) {
    if (const auto kind = game.kinds().named(name)) return *kind;
    throw BadWords("there is no kind '" + name + "'");
}

// The result keeps a pointer to the door and reads its lock anew on each call, so it must not
// outlive the door.
std::function<bool()> until_unlocked(const Game& game, int door_id) {
    const auto* door = game.placed<Door>(door_id);
    if (door == nullptr) throw BadWords("there is no such door");
    return [door] { return !door->door_lock; };
}

void fight(Pilot& pilot, Words& words) {
    // Without a door number, the fight ends when no enemy is within 1800. With one, it lasts until
    // that door unlocks.
    if (words.empty()) return pilot.fight([&] { return !pilot.enemies_within(1800); });
    pilot.fight(until_unlocked(pilot.game(), words.whole()));
}

void guard(Pilot& pilot, Words& words) {
    // The point is read in a statement of its own, because C++ does not fix the order in which
    // arguments are evaluated, and both reads take the next words from the same line.
    const Vec2 post = words.point();
    pilot.guard(post, until_unlocked(pilot.game(), words.whole()));
}

void await(Pilot& pilot, Words& words) {
    const Kind kind = kind_named(pilot.game(), words.word());
    const Vec2 place = words.point();
    // The radius may be left out, and is then 40.
    const double radius = words.empty() ? 40 : words.number();
    pilot.hold_until(
        [&] {
            // Looked up again on each check, since the nearest one may change, and there may be
            // none yet.
            const Instance* nearest = pilot.game().nearest(place, kind);
            return nearest != nullptr && distance(nearest->position(), place) <= radius;
        },
        longest_wait, "it never comes");
}

void wait(Pilot& pilot, Words& words) {
    // The end is fixed as a step number before waiting: "wait 50" at step 1000 ends at step 1050.
    const std::int64_t until = pilot.game().steps_run() + words.whole();
    pilot.hold_until([&] { return pilot.game().steps_run() >= until; }, longest_wait, "that is too long a wait");
}

void board(Pilot& pilot, Words& words) {
    const Kind kind = kind_named(pilot.game(), words.word());
    // Without a point, the place where the hero stands now is used.
    pilot.board(kind, words.empty() ? pilot.hero().position() : words.point());
}

void push(Pilot& pilot, Words& words) {
    const Vec2 box = words.point();
    pilot.push(box, words.number());
}

void soar(Pilot& pilot, Words& words) {
    const Vec2 top = words.point();
    pilot.soar(top, words.number());
}

void fall(Pilot& pilot, Words& words) {
    try {
        pilot.steer_to(words.number(), false);
    } catch (const Stuck&) {
        // A fall may take control away from the hero before the target is reached. A running
        // `input_returns` alarm shows that this happened, and the order counts as done. Otherwise
        // the hero is simply stuck, and the route should retry.
        if (pilot.hero().alarm[o_player::input_returns] == 0) throw;
    }
}

void leave(Pilot& pilot, Words& /*words*/) {
    const Instance* exit = pilot.game().first(Kind::o_coll_transition);
    if (exit == nullptr) throw BadWords("the room has no exit");
    const Rect area = exit->bbox();
    // Aims at the middle of the exit's lower edge and accepts its whole width and 40 more: for an
    // exit 100 wide, 90 to either side.
    pilot.go({area.centre().x, area.bottom}, area.width() / 2 + 40);
}

struct Order {
    std::string_view name;
    void (*run)(Pilot& pilot, Words& words);
};

// The lambdas capture nothing, so they turn into plain function pointers and the table can be
// built at compile time.
constexpr auto orders = std::to_array<Order>({
    {"go", [](Pilot& pilot, Words& words) { pilot.go(words.point()); }},
    {"rush", [](Pilot& pilot, Words& words) { pilot.rush(words.point()); }},
    {"use", [](Pilot& pilot, Words& words) { pilot.use(words.point()); }},
    {"loot", [](Pilot& pilot, Words& words) { pilot.loot(words.point()); }},
    {"smash", [](Pilot& pilot, Words& words) { pilot.smash(words.point()); }},
    {"collect", [](Pilot& pilot, Words& /*words*/) { pilot.collect(); }},
    {"craft", [](Pilot& pilot, Words& words) { pilot.craft(words.point()); }},
    {"upgrade", [](Pilot& pilot, Words& words) { pilot.upgrade(words.point()); }},
    {"ride", [](Pilot& pilot, Words& words) { pilot.ride(words.point()); }},
    {"walk", [](Pilot& pilot, Words& words) { pilot.steer_to(words.number(), false); }},
    {"jump", [](Pilot& pilot, Words& words) { pilot.steer_to(words.number(), true); }},
    {"soar", soar},
    {"fall", fall},
    {"push", push},
    {"board", board},
    {"fight", fight},
    {"guard", guard},
    {"await", await},
    {"wait", wait},
    {"exit", leave},
});

void carry_out(Pilot& pilot, const std::string& text) {
    Words words(text);
    // Taking the name off first leaves just the arguments for the order's function.
    const auto* order = std::ranges::find(orders, words.word(), &Order::name);
    if (order == orders.end()) throw BadWords("there is no such order");
    order->run(pilot, words);
    // Checked after the order has run, so a surplus word is reported once its action is already
    // done.
    words.expect_end();
}

}  // namespace

Route::Route(const std::filesystem::path& file, bool with_detours) {
    std::ifstream stream(file);
    if (!stream) throw BadWords("cannot read " + file.string());

    bool in_block = false;
    std::size_t block_start = 0;
    int number = 1;
    for (std::string line; std::getline(stream, line); ++number) {
        // Without a "#", `find` gives `npos` and the whole line is kept.
        Words words(line.substr(0, line.find('#')));
        if (words.empty()) continue;
        std::string text = words.rest();
        if (text.starts_with("detour ")) {
            if (!with_detours) continue;
            // What follows may be any line, "try" and "end" included: "detour go 10 20" becomes
            // "go 10 20".
            text.erase(0, text.find(' ') + 1);
        }

        // Outside a block each line is its own retry point. "try" and "end" are not stored, so at
        // "try" this is already the index of the block's first order. After two stored orders,
        // each order in the block gets 2.
        if (!in_block) block_start = lines_.size();
        if (text == "try" || text == "end") {
            in_block = text == "try";
        } else {
            lines_.push_back({fmt::format("{}:{}", file.filename().string(), number), text, block_start});
        }
    }
}

void Route::follow(Pilot& pilot, const std::function<void(const std::string&)>& log) const {
    constexpr int most_tries = 4;
    // Counted by retry point, so all lines of a block share one count. It is not reset when the
    // block succeeds.
    std::map<std::size_t, int> tries;

    for (std::size_t at = 0; at < lines_.size();) {
        const Line& line = lines_[at];
        log(fmt::format("{}: {}", line.where, line.text));
        try {
            carry_out(pilot, line.text);
            ++at;
        } catch (const Stuck& stuck) {
            log(fmt::format("{}: {}", line.where, stuck.what()));
            // The fourth failure is final, which makes three retries.
            if (++tries[line.retry_from] == most_tries)
                throw Stuck(fmt::format("{} ({}): {}", line.where, line.text, stuck.what()));
            at = line.retry_from;
        } catch (const BadWords& bad) {
            // A mistake in the wording would be the same on each try, so it is not retried.
            throw BadWords(fmt::format("{} ({}): {}", line.where, line.text, bad.what()));
        }
    }
    // The last order should already have led out of the room. The condition is never met, so this
    // gives the room two more seconds to end.
    pilot.hold_until([] { return false; }, seconds(2), "the route ends inside the room");
}

}  // namespace vk
