/*
 * Turns the live room into copies that decisions can be based on, either the present step or, with
 * human eyes, an older one. With human eyes, `look` must run after each step: it stores what is on
 * screen in `memory_` and moves `held_` on unless the player is glancing away. Without them `look`
 * does nothing, and `recalled` takes in the whole room itself when first asked on a step.
 */
#include "walkthrough/sight.hpp"

#include "combat/projectile.hpp"

namespace vk {
namespace {

// Copies plain values, so the result stays valid after the thing is gone. State and hit points are
// filled in for enemies alone, and speeds for enemies and projectiles; anything else keeps the
// defaults. `motion` is left at zero for `look` to set.
Seen seen_as_it_is(const Instance& thing) {
    Seen seen{.id = thing.id(),
              .kind = thing.kind(),
              .parent = thing.traits().parent,
              .x = thing.x,
              .y = thing.y,
              .box = thing.bbox(),
              .face = thing.image_xscale < 0 ? -1 : 1,
              .life = thing.health(),
              .image_alpha = thing.image_alpha};
    if (const auto* creature = dynamic_cast<const o_enemy_parent*>(&thing)) {
        seen.state = creature->state;
        seen.hp = creature->hp;
        seen.h_speed = creature->h_speed;
        seen.v_speed = creature->v_speed;
    } else if (const auto* shot = dynamic_cast<const Projectile*>(&thing)) {
        seen.h_speed = shot->h_speed;
        seen.v_speed = shot->v_speed;
    }
    return seen;
}

}  // namespace

// The pointer leads into `enemies`, so it is good only while this glimpse is unchanged. A kind
// also matches through its parent.
const Seen* Glimpse::enemy(Kind kind) const {
    const auto found = std::ranges::find_if(enemies, [&](const Seen& seen) { return seen.is(kind); });
    return found != enemies.end() ? &*found : nullptr;
}

const Seen* Glimpse::enemy_with_id(int id) const {
    const auto found = std::ranges::find(enemies, id, &Seen::id);
    return found != enemies.end() ? &*found : nullptr;
}

Glimpse Sight::take_in(bool on_screen_only) const {
    const auto in_sight = [&](const Instance& thing) {
        // On screen means visible, not fully transparent and at least partly within the view.
        return !on_screen_only || (thing.visible && thing.image_alpha > 0 && thing.bbox().overlaps(game_.view));
    };
    const auto gather = [&](Kind kind, std::vector<Seen>& into) {
        game_.each(kind, [&](const Instance& thing) {
            if (in_sight(thing)) into.push_back(seen_as_it_is(thing));
        });
    };
    const auto first = [&](Kind kind) -> std::optional<Seen> {
        std::optional<Seen> found;
        game_.each(kind, [&](const Instance& thing) {
            if (!found && in_sight(thing)) found = seen_as_it_is(thing);
        });
        return found;
    };

    Glimpse glimpse;
    gather(Kind::o_enemy_parent, glimpse.enemies);
    gather(Kind::o_barrel, glimpse.barrels);
    gather(Kind::o_bullet_boss, glimpse.bombs);
    gather(Kind::o_spike_enemy, glimpse.spikes);
    glimpse.dashing_horn = first(Kind::o_hitbox_dash_enemy);
    glimpse.dying_poison_boss = first(Kind::o_enemy_boss_poison_die);
    return glimpse;
}

void Sight::look() {
    if (!human_) return;
    // Memories of another room would put enemies where there are none, so they go, along with any
    // glance still running.
    if (game_.changing_room() || game_.room() != room_) {
        memory_.clear();
        held_ = {};
        away_for_ = 0;
    }
    room_ = game_.room();
    Glimpse latest = take_in(true);
    if (!memory_.empty()) {
        // This must come before the new glimpse is stored, while the back is still the previous
        // step. An enemy that moved from x 100 to 104 gets a motion of 4; one that has just
        // appeared keeps zero.
        for (Seen& enemy : latest.enemies) {
            if (const Seen* before = memory_.back().enemy_with_id(enemy.id))
                enemy.motion = enemy.position() - before->position();
        }
    }
    // With a reaction of 12, 13 glimpses are kept, and the front one is 12 steps old.
    memory_.push_back(std::move(latest));
    while (memory_.size() > static_cast<std::size_t>(eyes_.reaction) + 1) memory_.pop_front();

    // While the player looks away, what was seen last holds.
    if (away_for_ > 0) {
        --away_for_;
    } else if (eyes_.glance_every > 0 && random_.whole(1, eyes_.glance_every) == 1) {
        // `held_` is not renewed on this step either, so a glance length of 10 freezes it for 11
        // steps.
        away_for_ = eyes_.glance_length;
    } else {
        held_ = recalled_now();
    }
}

Glimpse Sight::recalled_now() const {
    // Until enough steps have gone by, the player has taken in nothing, and an empty glimpse says
    // so.
    const bool seen_long_enough = memory_.size() > static_cast<std::size_t>(eyes_.reaction);
    return seen_long_enough ? memory_.front() : Glimpse{};
}

const Glimpse& Sight::recalled() {
    if (human_) return held_;
    // One look per step is enough for all callers. The reference stays the same, but its contents
    // change on a later step.
    if (game_.steps_run() != looked_at_) {
        held_ = take_in(false);
        looked_at_ = game_.steps_run();
    }
    return held_;
}

}  // namespace vk
