/*
 * Carries out the errands of a route, such as going somewhere, looting, smashing, riding, pushing
 * and fighting. Many of them rest on `go`, which finds a path, performs its moves and plans afresh
 * when one misses its mark or something interrupts. A loop sets the hands and then calls
 * `hands_.step()`; walking and aiming hold for that one step, so they are set again each time
 * round. `interrupted` comes in between to see to tips, screens, enemies, blasts and the bag.
 * Steps can remove objects, so several methods look theirs up again by id, and many loops throw
 * `Stuck` when they run too long.
 */
#include "walkthrough/pilot.hpp"

#include <set>

#include <fmt/format.h>

#include "combat/turrets.hpp"
#include "interface/pickups.hpp"
#include "walkthrough/gates.hpp"
#include "world/loot/lockpick.hpp"

namespace vk {
namespace {

// Limits in steps: the first for something that should happen shortly, the second for a whole
// errand with the fights on its way.
constexpr int patience = seconds(15);
constexpr int longest_errand = seconds(240);

// The radius shrinks to the distance of the best so far, so a later kind has to be at least as
// near. With one found at 300, another at 500 is passed over. Null if nothing lies within the
// radius.
const Instance* nearest_of(const Game& game, Vec2 place, std::span<const Kind> kinds, double radius) {
    const Instance* best = nullptr;
    for (const Kind kind : kinds) {
        const Instance* found = game.nearest(place, kind);
        if (found == nullptr || distance(place, found->position()) > radius) continue;
        best = found;
        radius = distance(place, found->position());
    }
    return best;
}

/// The floor under something that flies or hangs.
Vec2 ground_below(const Game& game, Vec2 point) {
    // The strips lie end to end, so a thin floor cannot slip between two probes. The result is the
    // top of the strip that hit, up to 40 above the floor: from 50 down to a floor at 140 it is
    // 130. Without a floor it is the point itself.
    constexpr double probe = 40;
    for (Vec2 at = point; at.y < game.room_size().y; at.y += probe) {
        const Rect strip{at.x - 1, at.y, at.x + 1, at.y + probe};
        for (const Kind kind : {Kind::o_coll, Kind::o_coll_oneway, Kind::o_coll_door}) {
            if (game.collision_rectangle(strip, kind) != nullptr) return at;
        }
    }
    return point;
}

}  // namespace

// True means that a tip is still up and a step has been spent on it, so the caller should start
// its round again. False may also have cost steps, when the tap has just cleared the tip.
bool Pilot::read_tip() {
    if (!game_.exists(Kind::o_tip) && !game_.exists(Kind::o_tip_joystick)) return false;
    // The tap takes steps of its own and is made only when the step count is a multiple of 30.
    if (game_.steps_run() % 30 == 0) hands_.tap(Vec2{game_.gui_size.x / 2, 300});
    if (!game_.exists(Kind::o_tip)) return false;
    hands_.step();
    return true;
}

bool Pilot::flee_blasts() {
    const Glimpse& seen = hands_.seen();
    const Seen* threat = seen.dying_poison_boss ? &*seen.dying_poison_boss : nullptr;
    // A boss that has faded out altogether is no longer a threat.
    if (threat != nullptr && threat->image_alpha == 0) threat = nullptr;
    for (const Seen& barrel : seen.barrels) {
        if (barrel.health() <= 0) threat = &barrel;
    }
    const double away_from_it = threat != nullptr ? distance(hero().position(), threat->position()) : 0;
    if (threat == nullptr || away_from_it > 800) return false;

    // The hero backs off only within 650 and only onto ground at his own height. From there to
    // 800, or at a ledge, he stands still and lets the blast pass, which still counts as an
    // interruption.
    const int away = hero().x < threat->x ? -1 : 1;
    const auto move = Terrain(hands_).try_move(hero().position(), {Move::walk, hero().x + 60 * away});
    if (move && away_from_it < 650 && move->landing.y == hero().y) hands_.walk(away);
    hands_.step();
    return true;
}

// True tells the caller that its plan may be out of date and has to be looked at again. False does
// not mean that no time has passed, since closing screens can take steps. The order matters: tips
// and screens go first, and the bag is seen to only once nothing threatens.
bool Pilot::interrupted() {
    if (read_tip()) return true;
    kit_.close_screens();
    const Instance* ground = footing(hero());
    // On a moving platform a dodge could carry the hero over the edge, so fighting there is left
    // to the callers, which engage without walking.
    const bool carried = ground != nullptr && hands_.velocity_of(*ground) != Vec2{};
    if (!carried && fighter_.engage()) {
        hands_.step();
        return true;
    }
    if (ground == nullptr || carried) return false;
    if (flee_blasts()) return true;

    // The bag is tidied only on solid ground, clear of spikes and belts. The offset of 1 looks
    // just beneath the feet, where a belt would be.
    const bool safe_here =
        ground->is(Kind::o_coll) && !hero().overlaps(Kind::o_spikes) && !hero().overlaps(Kind::o_conveyor, {0, 1});
    return safe_here && !fighter_.enemy_near(1300) && kit_.tidy_up();
}

void Pilot::land() {
    hands_.wait_until([&] { return footing(hero()) != nullptr; }, patience, "the hero does not come down");
}

void Pilot::go(Vec2 goal, double tolerance) {
    const std::int64_t began = game_.steps_run();
    // Being near the goal is not enough: the hero must also stand, or a jump that passes through
    // it would count as arrival.
    for (int blocked = 0; !has_arrived(hero().position(), goal, tolerance) || footing(hero()) == nullptr;) {
        if (interrupted()) continue;
        if (game_.steps_run() - began > longest_errand) throw Stuck("the way takes too long");
        land();
        if (advance(goal, tolerance)) continue;

        // A door may be opening, or a platform on its way.
        const int pause = hands_.velocity_of(*footing(hero())) == Vec2{} ? 20 : 2;
        // The pauses add up over the whole errand and are not reset when a path turns up in
        // between. On a moving platform the pause is only 2 steps, as a way may open and close
        // again quickly.
        if ((blocked += pause) > patience) throw Stuck(fmt::format("no way leads to {} {}", goal.x, goal.y));
        hold_until([&, until = game_.steps_run() + pause] { return game_.steps_run() >= until; }, patience, "");
    }
}

// False means only that there is no path. True is returned even when the moves were broken off
// halfway, so that `go` plans again from where the hero has ended up.
bool Pilot::advance(Vec2 goal, double tolerance) {
    const auto path = find_path(Terrain(hands_), hero().position(), goal, tolerance);
    if (!path) return false;
    for (const Move& move : *path) {
        wait_at_gate(move);
        if (!perform(move) || interrupted()) break;
    }
    return true;
}

/// Says whether it ended where it should.
bool Pilot::perform(const Move& move, bool watchful) {
    constexpr int grace = 6;
    // Space jumps, S drops through, and a walk needs no key to start.
    if (move.start != Move::walk) hands_.press(move.start == Move::jump ? Key::Space : Key::S);

    const double pace = game_.stats.move_speed;
    // A walk that ends at another height goes over an edge, and is over on landing rather than on
    // reaching an x.
    const bool on_foot = move.start == Move::walk && std::abs(move.landing.y - hero().y) < 2;
    bool flew = false;
    for (int step = 1; step < patience; ++step) {
        hands_.walk(step > move.delay ? steer(hero().x, move.to_x, pace) : 0);
        hands_.step();
        const bool grounded = footing(hero()) != nullptr;
        flew |= !grounded;
        // A move ends on the ground, and then for one of three reasons: the hero has been in the
        // air and come down, the move has overrun its plan, or a level walk has reached its place.
        // With 20 planned steps, the overrun ends it at step 27.
        if (grounded && (flew || step > move.steps + grace || (on_foot && steer(hero().x, move.landing.x, pace) == 0)))
            break;
        // Only a level walk is broken off; a fight or a screen in the middle of a leap would spoil
        // the landing.
        if (watchful && on_foot && step % 4 == 0 && interrupted()) return false;
    }
    return distance(hero().position(), move.landing) <= pace;
}

void Pilot::wait_at_gate(const Move& move) {
    constexpr int just_gone_out = 4;
    const Rect body = hero().bbox();
    // The height allowed for a jump. The box that is checked covers the start, the landing and
    // this headroom, so a lane that crosses only the top of the arc is noticed too.
    const double leap = move.start == Move::jump ? 324 : 0;
    const Rect there = body.moved(move.landing - hero().position());
    const Rect swept = body.joined(there).joined(body.moved({0, -leap})).grown(20);

    const Instance* next = nullptr;
    for (const Gate& gate : gates_near(game_, hero().position())) {
        if (gate.lane.overlaps(body)) return;  // no place to linger
        // Only the nearest gate in the way is waited for.
        const bool nearer = next == nullptr || hero().distance_to(*gate.source) < hero().distance_to(*next);
        if (gate.lane.overlaps(swept) && nearer) next = gate.source;
    }
    if (next == nullptr) return;
    // Looked up by id each time, since the gate may disappear during the wait.
    const auto gate = [&, id = next->id()] { return game_.placed(id); };
    // One that never switches has to be run through.
    const double spot = hero().x;
    // Being dark is not enough: the gate must have gone out at most 4 steps ago, so that the pause
    // is still ahead. One dark for 3 steps is passed at once, one dark for 10 is waited out
    // through its next burst.
    for (int waited = 0;
         waited < seconds(6) && gate() != nullptr && (is_firing(*gate()) || hands_.dark_for(*gate()) > just_gone_out);
         ++waited) {
        fighter_.engage(true);
        hands_.walk(steer(hero().x, spot, 2 * game_.stats.move_speed));
        hands_.step();
    }
}

// A wait on still ground is no reason to stand in a bite: the hero steps out of the way and comes back to the spot.
void Pilot::hold_until(const std::function<bool()>& done, int limit, const char* what) {
    // The spot is taken once, at the start, so that dodging does not shift it bit by bit.
    const double spot = hero().x;
    for (int waited = 0; !done(); ++waited) {
        if (waited >= limit) throw Stuck(what);
        if (read_tip()) continue;
        const Instance* ground = footing(hero());
        const bool on_still_ground = ground != nullptr && hands_.velocity_of(*ground) == Vec2{};
        if (!on_still_ground) {
            // In the air or on a moving deck he fights without walking, as there is no fixed spot
            // to return to.
            fighter_.engage(true);
        } else if (!fighter_.hold(spot)) {
            hands_.walk(steer(hero().x, spot, game_.stats.move_speed));
        }
        hands_.step();
    }
}

void Pilot::use(Vec2 place) {
    const auto offered = [&] {
        const Instance* prompt = game_.nearest(hero().position(), Kind::o_textbox);
        // A prompt counts only while the controls are free and no reload is running.
        return prompt != nullptr && !game_.controls.click && !game_.controls.player_disable && !hero().reloading;
    };
    // The first round runs regardless, since a prompt already showing may belong to something
    // other than what is at `place`.
    for (int waited = 0; waited == 0 || !offered(); ++waited) {
        if (waited > seconds(4)) throw Stuck("there is nothing to use here");
        go(place, 30);
        if (!interrupted()) hands_.step();
    }
    hands_.press(Key::E);
    hands_.wait(3);
}

void Pilot::loot(Vec2 place) {
    use(place);
    // Without a lock on screen this only waits two steps. A lock that opens leaves the prompt up,
    // so E is tapped once more, and the second call deals with a lock that this brings up.
    pick_lock();
    if (game_.exists(Kind::o_textbox) && !game_.controls.player_disable)
        hands_.tap(Key::E);  // it has just been unlocked
    pick_lock();
    hands_.wait(seconds(1));
    collect();
}

void Pilot::pick_lock() {
    while (const auto* lock = game_.first<o_lockpick>()) {
        // Judges by a point 7 further along the line's way rather than by where the line is now.
        // With `check_pos` at 100 and `line_dir` at 1, Space is pressed while `line_x` is between
        // 86 and 100.
        if (!lock->stop && std::abs(lock->line_x + 7 * lock->line_dir - lock->check_pos) <= 7) hands_.press(Key::Space);
        hands_.step();
    }
    hands_.wait(2);
}

void Pilot::collect() {
    constexpr double radius = 800;
    // Fixed at the start, so the search stays within the same square, 800 to each side, however
    // far the hero walks for a pickup.
    const Vec2 middle = hero().position();
    std::set<int> given_up;
    const auto next_pickup = [&]() -> const Instance* {
        for (const Kind kind : {Kind::o_item, Kind::o_modules, Kind::o_nut}) {
            for (const Instance* pickup : game_.all_in(Shape(Rect::centred(middle, {2 * radius, 2 * radius})), kind)) {
                if (!given_up.contains(pickup->id())) return pickup;
            }
        }
        return nullptr;
    };

    while (const Instance* found = next_pickup()) {
        const int id = found->id();
        const auto pickup = [&] { return game_.placed<Pickup>(id); };
        // Noted before the attempt, so that each pickup gets one attempt and the outer loop comes
        // to an end.
        given_up.insert(id);
        // A fight on the way spends none of the patience for the pickup itself.
        const std::int64_t began = game_.steps_run();
        for (int tries = 0; pickup() != nullptr && tries < seconds(2.5); ++tries) {
            if (game_.steps_run() - began > longest_errand) throw Stuck("the pickup takes too long");
            // Closing a screen or a tip takes steps too, in which the pickup may have been taken.
            if (interrupted()) {
                // Cancels the loop's own increment, so an interruption costs no try.
                --tries;
                continue;
            }
            if (pickup() == nullptr) continue;
            // Something that rests on a shelf is left alone. Until `drop` is set, the loop just
            // steps and waits.
            const bool shelved = pickup()->overlaps(Kind::o_coll_item, {0, 20});
            if (shelved && pickup()->drop) break;
            if (pickup()->drop && footing(hero()) != nullptr && !advance(ground_below(game_, pickup()->position()), 60))
                break;
            hands_.step();
        }
    }
}

void Pilot::smash(Vec2 place) {
    constexpr std::array breakables{Kind::o_loot_box, Kind::o_ventilation, Kind::o_box, Kind::o_barrel};
    // Searched for by place each time, since the thing is gone once it breaks; its position is
    // copied below for the same reason.
    const auto standing = [&] { return nearest_of(game_, place, breakables, 100); };
    if (standing() == nullptr) return collect();  // a stray shot got there first

    const Vec2 spot = standing()->position();
    const Item weapon = kit_.best_melee() != Item::none ? kit_.best_melee() : kit_.best_firearm();
    if (weapon == Item::none) throw Stuck("there is nothing to smash it with");
    // Starts from the side the hero is on already, and changes over only if no path leads there. A
    // box at 1000 with the hero to its left is struck from 790.
    int side = hero().x < spot.x ? -1 : 1;
    land();
    if (!find_path(Terrain(hands_), hero().position(), {spot.x + 210 * side, spot.y}, 40)) side = -side;

    for (int swung = 0; standing() != nullptr && standing()->health() > 0; ++swung) {
        if (swung > patience) throw Stuck("it does not break");
        go({spot.x + 210 * side, spot.y}, 40);
        if (interrupted()) continue;
        kit_.wield(weapon);
        // Taking the weapon in hand may need several rounds, so he aims only once it is there: to
        // the right when he stands on the left, and the other way round.
        if (game_.belongings.swap_selected_slot == weapon) hands_.aim(side < 0 ? 0 : 180);
        hands_.step();
    }
    hands_.wait(3);
    collect();
}

void Pilot::craft(Vec2 bench) {
    use(bench);
    if (!game_.screens.craft_open) throw Stuck("no workbench opened");
    kit_.craft();
    kit_.close_screens();
}

void Pilot::upgrade(Vec2 bench) {
    const Item firearm = kit_.best_firearm();
    if (game_.belongings.gear == 0 || firearm == Item::none) return;
    // The gun is drawn at the bench and not before, since a fight on the way may put a melee
    // weapon in its place.
    go(bench, 30);
    for (int tried = 0; game_.belongings.swap_selected_slot != firearm; ++tried) {
        if (tried > seconds(2)) throw Stuck("the gun does not come to hand");
        kit_.wield(firearm);
        hands_.step();
    }
    use(bench);
    if (!game_.screens.upgrade_weapon_open) throw Stuck("no upgrade bench opened");
    kit_.upgrade();
    kit_.close_screens();
}

void Pilot::ride(Vec2 deck) {
    use(deck);
    // Looked up anew at each call, so it follows the platform nearest to the hero and gives null
    // when none is within 900.
    const auto under = [&] { return nearest_of(game_, hero().position(), moving_platform_kinds, 900); };
    const auto moving = [&] { return under() != nullptr && hands_.velocity_of(*under()) != Vec2{}; };
    hands_.wait_until(moving, seconds(1), "the ride does not start");

    for (int step = 0; moving(); ++step) {
        if (step > longest_errand) throw Stuck("the ride does not end");
        // A tip that is tapped away takes steps, at the end of which the hero may have stepped off.
        if (read_tip() || under() == nullptr) continue;
        fighter_.engage(true);
        keep_place_on(*under());
        hands_.step();
    }
    // The loop also ends when the platform is out of range, so a ride that is over is told here
    // from a fall.
    if (under() == nullptr) throw Stuck("fell off the ride");
    hands_.wait(2);
    land();
}

/// On a carrier: at its front, backing away from a gate until that has just fired, and then dashing through.
void Pilot::keep_place_on(const Instance& deck) {
    const int ahead = sign(hands_.velocity_of(deck).x);
    // Stays 70 short of the deck's edge: 400 wide, it leaves 130 to either side of the middle.
    const double slack = deck.bbox().width() / 2 - 70;
    int walk = steer(hero().x, deck.x + ahead * slack, ahead == 0 ? 120 : 30);

    for (const Gate& gate : gates_near(game_, hero().position())) {
        // From the hero's front to the near edge of the lane. With the hero at 400 and 80 wide,
        // and a lane 60 wide centred on 500, it is 100 - 70 = 30. On a lift that goes straight up
        // or down `ahead` is 0, the gap is negative and gates play no part.
        const double gap = (gate.lane.centre().x - hero().x) * ahead - (gate.lane.width() + hero().bbox().width()) / 2;
        if (gap < 0 || gap > 70) continue;
        const bool clear = !is_firing(*gate.source) && hands_.dark_for(*gate.source) < 20;
        walk = clear ? ahead : -ahead;
    }
    // Keeps a dash or a retreat from leading over either end of the deck.
    if (ahead == 0 || (hero().x - deck.x) * walk < slack) hands_.walk(walk);
}

void Pilot::push(Vec2 box_place, double to_x) {
    constexpr double close_enough = 25;
    const Instance* found = game_.nearest(box_place, Kind::o_box);
    if (found == nullptr) throw Stuck("there is no box");
    const auto box = [&, id = found->id()] { return game_.placed(id); };
    const int toward = sign(to_x - found->x);
    const double level = found->y;

    for (int step = 0;; ++step) {
        if (box() == nullptr) throw Stuck("the box broke");
        // Turns negative once the box is past the goal, which ends the push as well. So does a
        // fall of more than 50.
        const double left = (to_x - box()->x) * toward;
        if (left <= close_enough || box()->y > level + 50) break;
        if (step > longest_errand) throw Stuck("the box does not move");
        if (interrupted() || box() == nullptr) continue;

        // The hero has to be on the far side from the goal, at about the box's height. With the
        // box at 1000 going right, he is sent to 770 if he is nearer than 100, further than 400 or
        // on the wrong side.
        const double behind = (box()->x - hero().x) * toward;
        if (behind < 100 || behind > 400 || std::abs(hero().y - box()->y) > 60)
            go({box()->x - 230 * toward, box()->y}, 30);
        // Near the end in nudges, since it runs on for as long as it is touched.
        hands_.walk(left > 150 || step % 5 == 0 ? toward : 0);
        hands_.step();
    }
    // Lets the box come to rest before the next errand.
    hands_.wait(20);
}

bool Pilot::enemies_within(double radius) const {
    const Vec2 here = hero().position();
    // Goes by distance alone; unlike `enemy_near`, it counts enemies behind walls too.
    return std::ranges::any_of(hands_.seen().enemies,
                               [&](const Seen& enemy) { return distance(here, enemy.position()) <= radius; });
}

void Pilot::fight(const std::function<bool()>& done) {
    const std::int64_t began = game_.steps_run();
    const auto hunt = [&](const Seen& enemy) {
        const auto path = find_path(Terrain(hands_), hero().position(), ground_below(game_, centre_of(enemy)), 250);
        if (!path) return false;
        // Performs only the first move, since the enemy will have moved by the next round. An
        // empty path means that the hero is close enough, and the fighting itself is done by
        // `interrupted`.
        if (path->empty() || !perform(path->front())) hands_.step();
        return true;
    };
    while (!done()) {
        if (game_.steps_run() - began > 2 * longest_errand) throw Stuck("the fight does not end");
        if (interrupted()) continue;
        land();

        const Rect hunting_ground = Rect::centred(hero().position(), {16000, 5000});
        // Copies, because the hunt takes steps and these renew what is seen.
        std::vector<Seen> enemies;
        std::ranges::copy_if(hands_.seen().enemies, std::back_inserter(enemies),
                             [&](const Seen& enemy) { return enemy.bbox().overlaps(hunting_ground); });
        std::ranges::sort(enemies, {},
                          [&](const Seen& enemy) { return distance(hero().position(), enemy.position()); });
        // Stops at the nearest enemy that a path leads to. If there is none, the hero waits a
        // little for one to come within reach.
        if (std::ranges::any_of(enemies, [&](const Seen& enemy) { return hunt(enemy); })) continue;
        for (int waited = 0; waited < 20 && !interrupted(); ++waited) hands_.step();
    }
}

void Pilot::guard(Vec2 post, const std::function<bool()>& done) {
    rush(post);
    for (const std::int64_t began = game_.steps_run(); !done();) {
        if (game_.steps_run() - began > 2 * longest_errand) throw Stuck("the watch does not end");
        double spot = post.x;
        game_.each<o_turret>([&](const o_turret& turret) {
            // A broken turret moves the spot from the post to within its reach, with 30 to spare.
            if (turret.turret_break) spot = approach(turret.x, post.x, o_turret::reach - 30);
        });
        if (game_.exists(Kind::o_textbox)) hands_.press(Key::E);
        if (!fighter_.hold(spot)) hands_.walk(steer(hero().x, spot, game_.stats.move_speed));
        hands_.step();
    }
}

// Unlike `go`, this heals on the way but does not stop for fights, gates or screens.
void Pilot::rush(Vec2 goal) {
    for (int tries = 0; !has_arrived(hero().position(), goal, 30); ++tries) {
        if (tries > patience) throw Stuck("there is no getting through");
        land();
        // Without a path the list is empty, and the step below gives the way time to open.
        for (const Move& move : find_path(Terrain(hands_), hero().position(), goal, 30).value_or(std::vector<Move>{})) {
            kit_.heal();
            if (!perform(move, false)) break;
        }
        hands_.step();
    }
}

void Pilot::steer_to(double x, bool jump) {
    if (jump) hands_.press(Key::Space);
    // Two steps at least, since the hero still stands on the ground when the jump is asked for. A
    // jump ends wherever he lands, a walk only within 20 of `x`.
    for (int step = 0; step < 2 || footing(hero()) == nullptr || (!jump && std::abs(hero().x - x) > 20); ++step) {
        if (step > patience) throw Stuck("the hero does not get there");
        fighter_.engage(true);
        hands_.walk(steer(hero().x, x, game_.stats.move_speed));
        hands_.step();
    }
}

void Pilot::board(Kind platform, Vec2 near) {
    const Instance* chosen = nullptr;
    // A jump comes down on a deck that is within its reach when the hero falls back to the deck's height.
    const auto within_a_jump = [&](const Instance& deck) {
        const Vec2 velocity = hands_.velocity_of(deck);
        Vec2 feet = hero().position();
        for (int step = 1; step < 60; ++step) {
            const Rect top = deck.bbox().moved(velocity * step);
            // The jump is played out in advance, the fall gaining 2 a step. With a `jump_speed` of
            // -30 the speed is 0 at step 16 and 8 at step 20, the first at which a landing counts.
            const double v_speed = game_.stats.jump_speed + 2 * (step - 1);
            feet += Vec2{game_.stats.move_speed * steer(feet.x, top.centre().x, game_.stats.move_speed), v_speed};
            // The feet must pass the deck's top within this very step: at or below it now, and
            // above where it was one step earlier.
            const bool comes_down = v_speed > 6 && feet.y >= top.top && feet.y - v_speed < top.top - velocity.y;
            if (!comes_down) continue;
            const bool buried = game_.collision_rectangle(Rect::centred(feet, {2, 2}), Kind::o_coll) != nullptr;
            return !buried && std::abs(feet.x - top.centre().x) < top.width() / 2;
        }
        return false;
    };
    hold_until(
        [&] {
            // Chosen afresh at each check, so the pointer is as new as the answer.
            chosen = game_.nearest(near, platform);
            return chosen != nullptr && footing(hero()) != nullptr && within_a_jump(*chosen);
        },
        4 * patience, "the platform never comes within a jump");

    // No step lies between the last check and this line, so the pointer still holds. From here on
    // the deck goes by its id, as it may vanish during the jump.
    const int id = chosen->id();
    hands_.press(Key::Space);
    for (int step = 0; step < 2 || footing(hero()) == nullptr; ++step) {
        const Instance* deck = game_.placed(id);
        if (deck == nullptr || step > patience) throw Stuck("missed the platform");
        hands_.walk(steer(hero().x, deck->bbox().centre().x, game_.stats.move_speed));
        hands_.step();
    }
    // Standing is not enough, since he may have come down on the floor or on another platform.
    if (footing(hero())->id() != id) throw Stuck("missed the platform");
}

void Pilot::soar(Vec2 top, double to_x) {
    // Height grows as y falls, so this lasts until the hero is level with the top, kept in the
    // lift by steering for `top.x`.
    for (int step = 0; hero().y > top.y; ++step) {
        if (step > patience) throw Stuck("nothing lifts the hero");
        fighter_.engage(true);
        hands_.walk(steer(hero().x, top.x, game_.stats.move_speed));
        hands_.step();
    }
    steer_to(to_x, false);
    // Walking off sideways may end in a fall; more than 300 below the top means that the ledge was
    // not reached.
    if (hero().y > top.y + 300) throw Stuck("missed the ledge");
}

}  // namespace vk
