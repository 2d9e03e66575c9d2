/*
 * Takes blows for everything breakable. hit lowers the health at once and answers with sound,
 * sparks, a flinch and chips, while step calls break_apart for as long as the health is gone. What
 * differs between kinds comes from a Stuff table, apart from a few cases for the barrel. Each
 * break_apart leads to shatter, at once or, for the barrel, after its fuse.
 */
#include "world/breakables/breakable.hpp"

#include "art/combat.hpp"
#include "combat/effects.hpp"
#include "combat/hits.hpp"
#include "shaders.hpp"
#include "sounds.hpp"
#include "world/breakables/debris.hpp"
#include "world/breakables/stuff.hpp"

namespace vk {
namespace {

struct Reaction {
    int priority = 5;
    bool clangs = false;  ///< The sound of a swung weapon, heard from no place.
    bool sparks = true;
};

constexpr Reaction reaction_to(Blow blow) {
    switch (blow) {
        case Blow::bullet:
        case Blow::spike: return {.sparks = false};
        case Blow::melee:
        case Blow::laser: return {.priority = 15, .clangs = true};
        case Blow::explosion:
        case Blow::enemy_strike: return {.priority = 10};
        case Blow::turret_bullet: return {};
    }
    return {};
}

}  // namespace

// Only the address is kept, so the stuff must outlive the breakable, as the constexpr tables do.
Breakable::Breakable(Game& game, const Stuff& stuff) : Actor(game), hp(stuff.hp_max), stuff_(&stuff) {}

void Breakable::hit(double damage, Blow blow) {
    // Both are noted before the damage, since what follows depends on the change.
    const bool was_whole = hp >= stuff_->hp_max;
    const bool was_standing = hp > 0;
    hp -= damage;
    sound_hit(blow);
    if (reaction_to(blow).sparks) impact(game, middle_of(*this));
    // What is already broken, such as a barrel on its fuse, still sounds and sparks but neither
    // flinches nor sheds.
    if (!was_standing) return;

    if (reels_from(blow)) {
        flash = 5;
        skeleton.restart(anim::hit);
    }
    if (was_whole && damage > 0) skeleton.set_attachment(slot::barrel, stuff_->damaged);
    // Health has to land on these numbers exactly: from 3, blows of 1 shed at 2 and at 1, a blow
    // of 2 sheds only the later chip, and a blow of 3 neither.
    if (hp == 2 && stuff_->first_chip) shed(stuff_->first_chip, 15);
    if (hp == 1) shed(game.random.choose_from(stuff_->later_chips), 15);
}

/// A blade's last blow, and a barrel's last bullet, strike or spike, break it without a flinch. A lit fuse flashes by
/// itself.
bool Breakable::reels_from(Blow blow) const {
    if (hp > 0) return true;
    switch (blow) {
        case Blow::melee: return false;
        case Blow::bullet:
        case Blow::spike:
        case Blow::enemy_strike: return !is(Kind::o_barrel);
        case Blow::explosion:
        case Blow::turret_bullet:
        case Blow::laser: return true;
    }
    return true;
}

void Breakable::sound_hit(Blow blow) const {
    const Reaction reaction = reaction_to(blow);
    if (reaction.clangs) {
        const SoundId sound = stuff_->metal ? snd_melee_impact_metal : snd_melee_impact;
        game.audio.play(sound, {.priority = reaction.priority, .pitch = varied_pitch()});
    } else if (blow == Blow::turret_bullet) {
        // A wall turret may hammer at a box for ever, so this one does not carry far.
        play_while_hero_lives(snd_box_hit, {1000, 500}, {.pitch = varied_pitch()});
    } else if (blow != Blow::explosion || stuff_->heard_in_a_blast) {
        const SoundId sound = stuff_->metal ? snd_barrel_hit : snd_box_hit;
        // Bullets and spikes are the blows without sparks; on a barrel they vary in pitch, the
        // rest in gain.
        const bool rings = is(Kind::o_barrel) && !reaction.sparks;
        play_at(
            sound, hit_falloff,
            rings ? Playback{.pitch = varied_pitch()} : Playback{.priority = reaction.priority, .gain = varied_gain()});
    }
}

void Breakable::shed(SpriteId part, int least_lift) {
    o_break_parts& piece = throw_debris(game, part, {x, y - 100});
    if (!stuff_->sheds_forward) return;
    // Up is negative, so a least lift of 15 gives -20 to -15. These replace the speeds from
    // o_break_parts::create, which may go to either side.
    piece.v_speed = game.random.whole(-20, -least_lift);
    piece.h_speed = game.random.whole(3, 10);
}

void Breakable::step() {
    if (hp <= 0) break_apart();
}

void Breakable::shatter() {
    for (const SpriteId part : stuff_->parts) shed(part, 10);
    destroy();
}

void Breakable::play_while_hero_lives(SoundId sound, Falloff falloff, const Playback& playback) const {
    if (!game.hero_died()) play_at(sound, falloff, playback);
}

void Breakable::animation_end(const AnimationEnd& end) {
    if (end.animation == anim::hit) skeleton.play(anim::idle);
}

void Breakable::draw(Canvas& canvas) {
    draw_self(canvas);
    draw_flash(canvas, flash, sh_white);
}

}  // namespace vk
