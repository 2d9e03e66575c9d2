/*
 * Extends the test hall with shorthand for releasing enemies, waiting for a state, an object or a
 * wound, and reading the tallies that result.
 */
#pragma once

#include "enemies/enemy.hpp"
#include "frame/gameplay.hpp"
#include "support/test_room.hpp"

namespace vk {

/// The test hall, with what the enemies' tests keep asking of it.
class Den : public TestRoom {
public:
    // The base builds the hall first, so the difficulty is set only after the plan's own objects
    // exist; enemies released later meet it from the start.
    explicit Den(const RoomPlan& plan = {}, bool hardcore = false) : TestRoom(plan) {
        game.flow.game_difficulty = hardcore ? 1 : 0;
    }

    o_enemy_parent& release(const std::string& placement) { return place<o_enemy_parent>(placement); }
    int steps_until(const o_enemy_parent& enemy, EnemyState state) {
        return step_until([&] { return enemy.state == state; }, 1000);
    }
    int steps_until_one(Kind kind) {
        return step_until([&] { return game.exists(kind); }, 1000);
    }
    int steps_until_hero_is_hurt(int limit = 1000) {
        // Compared with the health at the call, so earlier wounds don't end the wait.
        const int before = game.stats.hp;
        return step_until([&] { return game.stats.hp < before; }, limit);
    }
    void shield_hero() const { hero().invulnerable = 1'000'000; }

    int wounds() const { return game.stats.hp_max - game.stats.hp; }
    int kills() const { return game.first<o_gameplay>()->enemy_die_amount; }
    int progress(Achievement achievement) const {
        return game.achievements.progress[static_cast<std::size_t>(achievement)];
    }
};

}  // namespace vk
