/*
 * Emits short bursts of dust for footsteps, landings and heavy impacts. The light puffs are
 * emitted on creation, with shape, colour and count picked from the object's kind; the heavy one
 * waits for an alarm, so that its creator can still adjust it.
 */
#include "hero/dust.hpp"

#include "art/frame.hpp"
#include "hero/player.hpp"

namespace vk {
namespace {

constexpr Colour dust_grey = Colour::bgr(10921638);
constexpr Colour snow_pale = Colour::bgr(13486527);

constexpr ParticleType footstep{
    .sprite = sp_dust,
    .size = {1, 1, -0.05},
    .speed = {6, 7, -0.4},
    .direction = {60, 90},
    .gravity = 0.5,
    .life = {20, 25},
};

constexpr ParticleType landing{
    .sprite = sp_dust,
    .size = {1, 1, -0.04},
    .speed = {8, 10, -0.4},
    .direction = {20, 160},
    .gravity = 0.5,
    .life = {25, 30},
};

constexpr ParticleType heavy_landing(Varying direction) {
    return {
        .sprite = sp_dust,
        .size = {1, 1, -0.04},
        .speed = {12, 15, -0.4},
        .direction = direction,
        .gravity = 1,
        .life = {35, 40},
        .colour = dust_grey,
    };
}

}  // namespace

void Dust::create() {
    const bool is_footstep = is(Kind::o_fx_dust) || is(Kind::o_fx_dust_snow);
    const bool on_snow = is(Kind::o_fx_dust_snow) || is(Kind::o_fx_dust_snow_landing);
    const o_player* hero = game.hero();

    ParticleType type = is_footstep ? footstep : landing;
    type.colour = on_snow ? snow_pale : dust_grey;
    // Facing left widens the spread from 60–90 to 30–90. Landings keep theirs, and without a hero
    // the default stands.
    if (is_footstep && hero != nullptr && hero->facing() < 0) type.direction.min = 30;
    emit(type, is_footstep ? 3 : 5);
}

void o_fx_dust_objects::on_alarm(int /*number*/) {
    emit(heavy_landing({30, 70}), 2, {xx, 0});
    emit(heavy_landing({110, 150}), 2, {-xx, 0});
}

void heavy_landing_dust(Game& game, Vec2 at) {
    // `create` has already run by the time `xx` is set, but it only started the alarm, so the
    // burst still uses 90 in place of the default 110.
    game.create<o_fx_dust_objects>(at).xx = 90;
}

}  // namespace vk
