/*
 * Settles what a hit does to the hero and carries out his death. A hit passes through one chain:
 * it is ignored, dodged, absorbed by armour or taken from health, and a loss of health ends in a
 * push or in a corpse that takes the hero's place. The pit and the checkpoint share the respawn
 * point in `game.stats`: the checkpoint writes it, and the pit reads it to put the hero back. Hits
 * that land without killing go through `reel`, which grants the invulnerability that blocks the
 * next ones.
 */
#include "hero/damage.hpp"

#include "art/hero.hpp"
#include "combat/feedback.hpp"
#include "combat/robot.hpp"
#include "enemies/enemy.hpp"
#include "frame/camera.hpp"
#include "frame/text.hpp"
#include "hero/dust.hpp"
#include "interface/interface.hpp"
#include "interface/notification.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

constexpr int full_strength = 255;

// The test is what the hero overlaps at this moment, not what is hitting him: a bullet cannot be
// dodged either while he stands in a laser beam.
bool can_dodge(const o_player& hero) {
    const auto sure_hits = {Kind::o_coll_death,   Kind::o_hitbox_explosion, Kind::o_bullet_turret_wall,
                            Kind::o_coll_damage,  Kind::o_laser_beam,       Kind::o_laser_2_beam,
                            Kind::o_laser_beam_h, Kind::o_laser_beam_h2};
    return std::ranges::none_of(sure_hits, [&](Kind kind) { return hero.overlaps(kind); });
}

void make_invulnerable(o_player& hero) {
    hero.invulnerable = seconds(hero.game.stats.invincibility);
}

/// What every hit that lands and does not kill has in common.
void reel(o_player& hero) {
    Game& game = hero.game;
    hero.flash = 5;
    make_invulnerable(hero);
    // The alarm hands the camera back to the hero after 10 steps. With a screen open it is not
    // set, so the view is left alone.
    if (!game.screens.any()) hero.alarm[o_player::camera_returns] = 10;
    screenshake(game, 30, 60);
    game.platform.vibrate(50, full_strength);
    game.each<o_bot>([](o_bot& robot) { robot.self_destruct(); });
}

// One point of armour absorbs the whole hit, whatever its damage, and the hero is not pushed.
void lose_armour(o_player& hero) {
    Game& game = hero.game;
    game.audio.play(snd_armor_break, {.priority = 10});
    --game.stats.armor;
    if (auto* interface = game.first<o_interface>()) interface->show_armor_lost();
    screen_pulse(game, hero.position(), Colour::rgb(0x0000ff));
    reel(hero);
}

void knock_back(o_player& hero, double direction, double push_distance) {
    Game& game = hero.game;
    reel(hero);
    game.audio.play(snd_hit);
    hero.state = player_bonk;
    // Turned round to point at the source; `player_bonk` turns it back to get the push.
    hero.dir = direction - 180;
    hero.move_distance_remaining = push_distance;
    hero.attack_end();
    hero.deployed = false;
    // `attack_end` returns early when no swing is running, so an interrupted deploy needs its own
    // reset here.
    hero.timer_attack = 0;

    if (game.stats.slowdown_enemies) game.each<o_enemy_parent>([](o_enemy_parent& enemy) { enemy.slow_down(); });
    game.destroy_all(Kind::o_lockpick);
}

void die(o_player& hero) {
    Game& game = hero.game;
    screenshake(game, 80, 100);
    game.platform.vibrate(100, full_strength);
    game.destroy_all(Kind::o_textbox);
    if (auto* interface = game.first<o_interface>()) interface->death_screen = true;
    game.create<o_player_die>({hero.x, hero.y - 100}).face(hero.facing());
    hero.deactivate();
}

void lose_health(o_player& hero, int damage) {
    Game& game = hero.game;
    // The next room's autosave must not find a dead hero.
    const int least_left = game.changing_room() ? 1 : 0;
    // With 3 health and 5 damage, 3 is taken; during a room change only 2 is, leaving 1. The inner
    // `max` keeps the upper bound from dropping below the lower one, which `clamp` does not allow.
    game.stats.damage_hp_fx = std::clamp(damage, 0, std::max(game.stats.hp - least_left, 0));
    game.stats.hp -= game.stats.damage_hp_fx;
    if (auto* interface = game.first<o_interface>()) interface->show_health_lost();
    screen_pulse(game, hero.position(), colour::red);
}

}  // namespace

void player_hurt(o_player& hero, double direction, int damage, double push_distance) {
    Game& game = hero.game;
    if (hero.invulnerable > 0 || !hero.exists()) return;

    if (can_dodge(hero) && random_chance(game, game.stats.dodge)) {
        // A dodge grants the same invulnerability as a hit, so a lasting contact does not roll
        // again on the next step.
        make_invulnerable(hero);
        notify_politely(game, {.text = game.language[Text::dodge], .colour = colour::pressed});
    } else if (game.stats.armor > 0) {
        lose_armour(hero);
    } else {
        lose_health(hero, damage);
        if (game.stats.hp > 0) {
            knock_back(hero, direction, push_distance);
        } else {
            die(hero);
        }
    }
}

void strike_hero(o_player& hero, const Instance& source, int damage, double knockback, double push_distance) {
    hero.knockback = knockback;
    player_hurt(hero, source.direction_to(hero), damage, push_distance);
}

void o_player_die::create() {
    point_camera_at(game, *this);
    skeleton.play(anim::fall);
    game.audio.stop_all();
}

void o_player_die::step() {
    constexpr double grv = 5;
    v_speed += grv;
    // The results are joined with `|=` and not `||`, because each call also moves or stops the
    // corpse and must run even after an earlier one has reported contact.
    bool contact = ride({Kind::o_elevator, Kind::o_elevator_large, Kind::o_elevator_huge, Kind::o_elevator_move_hor,
                         Kind::o_elevator_move, Kind::o_cargo, Kind::o_cargo_large});
    contact |= collision_other(Kind::o_coll);
    // The second move would carry it into the floor that the first stopped short of.
    contact |= stop_vertically_at(Kind::o_coll);
    contact |= collision_other(Kind::o_box);
    // The animation doubles as the mark that it has landed, so resting on the floor does not
    // repeat the sound and dust.
    if (contact && skeleton.animation() != anim::hit) land();
}

void o_player_die::land() {
    skeleton.play_once(anim::hit);
    game.audio.play(snd_grave_landing, {.priority = 10});
    heavy_landing_dust(game, position());
    point_camera_at(game, *this);
}

void o_coll_checkpoint::collision(Instance& /*hero*/) {
    game.stats.checkpoint_x = x;
    game.stats.checkpoint_y = y + respawn_drop;
}

void o_coll_death::collision(Instance& other) {
    if (!other.is(Kind::o_player)) {
        // The cast is unchecked: each kind other than the hero that this zone is registered to
        // touch must be a `Combatant`.
        auto& victim = static_cast<Combatant&>(other);
        victim.knockback = 0;
        victim.hurt(victim, 1000);
        return;
    }
    auto& hero = static_cast<o_player&>(other);
    // The hit may be ignored while the hero is invulnerable, but the return to the checkpoint
    // below happens regardless.
    strike_hero(hero, *this, 1, 0, 0);
    hero.move_to({game.stats.checkpoint_x, game.stats.checkpoint_y});
    hero.halt();  // or the speed of a long fall would carry it through the checkpoint's floor
    // Controls stay locked for half a second, until the hero's own alarm releases them.
    game.controls.player_disable = true;
    hero.alarm[o_player::input_returns] = seconds(0.5);
}

}  // namespace vk
