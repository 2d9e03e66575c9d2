/*
 * Closes a boss fight when the corpse's "die" animation ends. Corpse then calls lie_still(), and
 * both versions go through end_fight(), which marks the fight as over, counts the achievement and
 * unlocks the arena's two doors.
 */
#include "enemies/boss_corpse.hpp"

#include "combat/explosion.hpp"
#include "enemies/species.hpp"
#include "frame/camera.hpp"
#include "sounds.hpp"
#include "world/doors/door.hpp"

namespace vk {
namespace {

constexpr std::array first_arena_doors{101569, 101570};
constexpr std::array final_arena_doors{104119, 104122};

}  // namespace

void BossCorpse::end_fight(Achievement achievement, std::array<int, 2> doors) {
    die_int = true;
    game.achievements.count(achievement);
    for (const int door : doors) set_lock(game.placed<Door>(door), false);
}

void o_enemy_boss_bug_die::cry_out() const {
    play_at(snd_boss_bug_die, enemy_earshot, {.pitch = varied_pitch()});
}

void o_enemy_boss_bug_die::lie_still() {
    end_fight(Achievement::bug_killer, first_arena_doors);
    fade_after(seconds(3));
}

void o_enemy_boss_poison_die::cry_out() const {
    play_at(snd_boss_poison_die, enemy_earshot, {.priority = 10});
}

void o_enemy_boss_poison_die::lie_still() {
    end_fight(Achievement::the_final, final_arena_doors);
    if (!game.hero_died()) play_at(snd_boss_poison_blast, {3000, 1000}, {.priority = 25});
    game.create(Kind::o_fx_poison_explosion, {x, y - 50});
    screenshake(game, 100, 150);
    explode(game, Blast::boss_corpse, position());
    // Makes it invisible without setting `alpha_die`. Corpse::step() destroys a corpse only once
    // that flag is set, so this one stays, and `die_int` can still be read.
    image_alpha = 0;
}

}  // namespace vk
