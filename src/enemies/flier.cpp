/*
 * Steers winged creatures by a single heading, `dir`, which propel() turns into speeds and move()
 * spends at the end of each step. Sighting the hero leads from drift() to the chase, and hover()
 * leads from a wait back to wandering or straight into an attack.
 */
#include "enemies/flier.hpp"

#include "art/enemies.hpp"
#include "hero/player.hpp"

namespace vk {

void Flier::propel(double pace) {
    // A push replaces the flight outright, so the creature makes no headway of its own while one
    // is under way.
    const Vec2 flight = take_push().value_or(polar(pace, dir));
    h_speed = flight.x;
    v_speed = flight.y;
}

/// It flies on through its pauses, which only put off the next change of heading.
void Flier::drift() {
    go(move_speed);
    skeleton.play(anim::idle);
    if (!pausing()) {
        ++time_passed;
        face(h_speed);
    } else if (pause_ends()) {
        // The speeds of this step are already set, so the new heading tells from the next one.
        dir = game.random.whole(0, 359);
    }

    target = Kind::o_player;
    if (const o_player* hero = game.hero(); hero != nullptr && sees(*hero)) {
        dir = direction_between(centre(), {hero->x, hero->y - bearings.first_aim});
        start_chase();
    }
    move();
}

void Flier::hunt() {
    if (const Instance* quarry = target.find(game)) {
        // During a push `dir` stays as the hit turned it.
        if (knockback <= 0) dir = direction_between(centre(), aim_point(*quarry));
        go(move_speed * chase_speed, chase_speed);
        skeleton.play(anim::idle);
        face(h_speed);
        tire(60);
        attack_if_in_reach();
    } else {
        wait_for(120);
    }
    move();
}

void Flier::hover() {
    if (rested()) {
        // Set first, because the attack may replace it.
        state = EnemyState::wander;
        attack_if_in_reach();
    }
    move();
}

bool Flier::sees(const Instance& hero) const {
    if (distance(centre(), aim_point(hero)) > aggro_radius) return false;
    const Shape gaze = Shape::line(ahead(0, bearings.eyes), {hero.x, hero.y - 150});
    const auto screens = {Kind::o_coll_door, Kind::o_ventilation, Kind::o_coll};
    return std::ranges::none_of(screens, [&](Kind screen) { return game.first_in(gaze, screen) != nullptr; });
}

}  // namespace vk
