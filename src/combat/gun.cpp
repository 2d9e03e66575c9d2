/*
 * Runs the hero's firearm from the trigger to the bullets, the reload and the pose. A held aim
 * builds up a delay, after which shot_init either fires, starts a reload or clicks. Firing only
 * spends the rounds and raises the shoot flag; the bullets are made later, when weapon_preset has
 * turned the barrel and let_fly lowers the flag. The firearm's figures travel through the shared
 * game.hit, which must be filled before shot is called.
 */
#include "combat/gun.hpp"

#include "art/hero.hpp"
#include "combat/bullets.hpp"
#include "combat/effects.hpp"
#include "combat/firearms.hpp"
#include "frame/camera.hpp"
#include "hero/player.hpp"
#include "interface/interface.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

constexpr int aim_delay = 20;  // in passes, of which a step has two
constexpr int burst_gap = 6;

/// In steps.
struct ReloadTiming {
    double second_sound;
    double end;
};

constexpr ReloadTiming plain_reload{steps_per_second / 1.5, steps_per_second / 0.9};
constexpr ReloadTiming fast_reload{steps_per_second / 4.0, steps_per_second / 1.9};

}  // namespace

Gun::Gun(o_player& hero) : hero_(hero), game_(hero.game) {}

const FirearmModel& Gun::model() const {
    return firearm_model(index());
}

void Gun::pull_trigger() {
    // The delay must have fallen below 0; at exactly 0 the gun still waits.
    if (index() == 0 || !game_.controls.aiming() || firingdelay >= 0 || hero_.state == player_bonk) return;
    ++hero_.timer_shot;
    shot_init_mobile();
}

void Gun::shot_init_mobile() {
    // An empty magazine skips the aiming delay, so the reload or the click comes at once.
    if (hero_.timer_shot >= aim_delay || firearm().magazine <= 0) shot_init();
}

void Gun::shot_init() {
    if (index() == 0 || hero_.reloading) return;
    const Firearm& gun = firearm();

    if (gun.magazine > 0) {
        // These values outlast this call: shot takes the fire rate, let_fly the accuracy, and the
        // bullets read damage when they strike.
        CurrentHit& hit = game_.hit;
        hit.damage = gun.bullet_damage;
        hit.fire_rate = gun.bullet_fire_rate;
        hit.accuracy = gun.bullet_accuracy;
        hit.knockback_force = gun.bullet_knockback_force;
        hit.knockback_speed = gun.bullet_knockback_speed;
        shot();
        hero_.shot_false = true;
        // A burst needs the longer guard because its second shot comes 6 steps after the first,
        // and ask_for_reload must stay refused until then.
        hero_.alarm[o_player::shot_guard_ends] = model().bursts ? 30 : 6;
        if (model().bursts) hero_.alarm[o_player::burst_follows] = burst_gap;
    } else if (game_.belongings.bullets > 0) {
        reload_time();
    } else if (!hero_.one_time_sound_noammo) {
        // The flag keeps a held trigger from repeating the click.
        hero_.one_time_sound_noammo = true;
        game_.audio.play(snd_bullet_empty);
    }
}

void Gun::finish_burst() {
    // The first shot may have emptied the magazine or the firearm may have changed since, so
    // everything is checked again. The figures in game.hit are not refreshed.
    if (index() != 0 && model().bursts && firearm().magazine > 0 && !hero_.reloading) shot();
}

void Gun::shot() {
    game_.audio.play(model().sound, {.pitch = hero_.varied_pitch()});
    firearm().magazine -= model().pellets;
    screenshake_bullet(game_, 15, 10);
    if (auto* interface = game_.first<o_interface>()) interface->show_shot_fired();

    recoil = 50;
    recoil_xscale = 1.3;
    recoil_yscale = 0.5;
    firingdelay = game_.hit.fire_rate;
    shoot = true;
}

void Gun::ask_for_reload() {
    if (index() == 0 || hero_.reloading || hero_.shot_false) return;
    if (game_.belongings.bullets > 0 && firearm().magazine < firearm().magazine_size) reload_time();
}

// The rounds are in the magazine at once; only the next shot waits for the reload to end.
void Gun::reload_time() {
    Firearm& gun = firearm();
    gun.magazine +=
        reload_init(game_.belongings, gun.magazine, gun.magazine_size, game_.belongings.bullets, Item::ammo);
    if (auto* interface = game_.first<o_interface>()) interface->show_reserve_changed();

    hero_.reloading = true;
    one_time_sound_reload = false;
    game_.audio.play(snd_reload_part_1);
    // The animation has a track of its own, which reload_speed_set clears when the time is up.
    hero_.skeleton.play(gun.bullet_reload ? model().fast_reload : model().reload, o_player::arms_track);
}

void Gun::reload_speed_set() {
    if (index() == 0 || !hero_.reloading) return;
    const ReloadTiming timing = firearm().bullet_reload ? fast_reload : plain_reload;

    if (++timer_reload >= timing.second_sound && !one_time_sound_reload) {
        one_time_sound_reload = true;
        game_.audio.play(snd_reload_part_2);
    }
    if (timer_reload < timing.end) return;
    timer_reload = 0;
    // The aiming delay starts afresh after a reload, so a held stick does not fire in the same
    // moment.
    hero_.timer_shot = 0;
    hero_.reloading = false;
    hero_.skeleton.clear_track(o_player::arms_track);
}

void Gun::weapon_preset() {
    static constexpr std::array presets{&Gun::weapon_1_preset, &Gun::weapon_2_preset, &Gun::weapon_3_preset,
                                        &Gun::weapon_4_preset, &Gun::weapon_5_preset, &Gun::weapon_6_preset};
    // Firearms count from 1 and the array from 0: firearm 6 uses entry 5.
    if (index() != 0) (this->*presets[index() - 1])();
}

void Gun::preset(const FirearmModel& firearm) {
    recoil = approach(recoil, 0, 2);
    recoil_xscale = approach(recoil_xscale, 1, 0.1);
    recoil_yscale = approach(recoil_yscale, 1, 0.1);
    // Turning comes before firing, so the bullets leave along the newest angle. The recoil of 50
    // set by shot loses 2 a call and is gone after 25.
    turn_to_aim();
    if (shoot) let_fly(firearm);
}

void Gun::turn_to_aim() {
    constexpr double rspeed = 16;
    const Controls& controls = game_.controls;
    const double aim = direction_of(controls.aim_stick());
    const bool leftward = points_left(aim);
    // A stick at rest points right, and leaves the facing to the legs.
    if (leftward) {
        hero_.face(-1);
    } else if (length(controls.aim_stick()) >= controls.JOYSTICK_SHOOT_VORNZONE) {
        hero_.face(1);
    }

    // The angle is kept as if the hero faced right: an aim of 150 degrees to the left becomes 30,
    // and heading turns it back into 150.
    const double ang_dir = leftward ? 180 - aim : aim;
    // The sine takes the shorter way round without any wrapping of angles and slows near the
    // target: 90 degrees off turns by 16, 30 degrees off by 8.
    angle_ += rspeed * std::sin(radians(ang_dir - angle_));
}

void Gun::let_fly(const FirearmModel& firearm) {
    // The cast drops the fraction, so an accuracy of 4.8 spreads by whole degrees from -4 to 4.
    const auto spread = static_cast<int>(game_.hit.accuracy);
    const Vec2 muzzle_point = muzzle(firearm);
    int deviation = 0;
    for (int pellet = 0; pellet < firearm.pellets; ++pellet) {
        auto& bullet = static_cast<Bullet&>(game_.create(firearm.bullet, muzzle_point));
        deviation = game_.random.whole(-spread, spread);
        // The firearm must be set before the point-blank test, since a hit there already asks for
        // the piercing module.
        bullet.firearm = index();
        bullet.launch(heading() + deviation, bullet_speed);
        // Going back from the muzzle by its distance gives a point at the hero's own x, so the
        // line covers the whole stretch in front of him.
        bullet.hit_at_point_blank(muzzle_point - polar(firearm.muzzle_distance, heading()));
    }
    // The view recoils against the stick, which the barrel may not have caught up with.
    const Vec2 push = polar(bullet_speed / 50, direction_of(game_.controls.aim_stick()) + deviation);
    // The push is 2 pixels long and carries the deviation of the last pellet.
    game_.each<o_camera>([&](o_camera& camera) { camera.shake_bullet_push = push; });
    muzzle_flash(game_, muzzle_point, heading());

    // The kick comes after the bullets, so it spoils only the aim of what follows; turn_to_aim
    // works it off.
    angle_ += firearm.kick;
    shoot = false;
}

double Gun::heading() const {
    return hero_.facing() > 0 ? angle_ : 180 - angle_;
}

Vec2 Gun::muzzle(const FirearmModel& firearm) const {
    return Vec2{hero_.x, hero_.y - firearm.muzzle_height} + polar(firearm.muzzle_distance, heading());
}

void Gun::pose() const {
    constexpr double most_head_tilt = 15;
    if (index() == 0) return;
    Skeleton& skeleton = hero_.skeleton;

    // The negative length draws the weapon back along its barrel: at angle 0 a recoil of 50 moves
    // it by -50 in x.
    const Vec2 kick = polar(-recoil, angle_);
    skeleton.set_bone(bone::weapon, {kick.x, kick.y - model().muzzle_height, angle_, recoil_xscale, recoil_yscale});

    BoneState head = skeleton.bone(bone::head);
    // Straight up tilts the head by the full 15 degrees, 30 degrees by 7.5, and level aim to
    // either side not at all.
    head.angle = most_head_tilt * std::sin(radians(direction_of(game_.controls.aim_stick())));
    skeleton.set_bone(bone::head, head);
}

int reload_init(Belongings& belongings, int loaded, int capacity, int reserve, Item ammo) {
    // With 10 of 30 loaded and 12 in reserve, the 20 wanted are cut to 12. Raising a negative
    // reserve to 0 keeps the upper bound of the clamp from falling below the lower, which
    // std::clamp does not allow.
    const int amount = std::clamp(capacity - loaded, 0, std::max(reserve, 0));
    belongings.take(ammo, amount);
    return amount;
}

}  // namespace vk
