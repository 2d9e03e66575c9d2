/*
 * Raises floor spikes on contact or on a timer, and strikes once partway through the rise. step
 * starts the rise and counts it; the end of the up animation lowers them and clears the count.
 */
#include "world/hazards/spikes.hpp"

#include "art/fixtures.hpp"
#include "hero/damage.hpp"
#include "sounds.hpp"

namespace vk {

void o_spikes::read_settings(Settings& settings) {
    settings.read("auto", automatic);
    settings.read("state", state, {{"idle_down", State::idle_down}, {"up", State::up}});
    settings.read("timer_up_down", timer_up_down);
}

bool o_spikes::sprung() const {
    // A starting timer_up_down from the settings shifts the first timed rise, so neighbouring
    // spikes can be staggered.
    return automatic ? timer_up_down >= seconds(2) : overlaps(Kind::o_player);
}

void o_spikes::step() {
    constexpr int strike_delay = 20;  // long enough to run across unhurt

    if (automatic) ++timer_up_down;
    if (state == State::idle_down && sprung()) {
        state = State::up;
        timer_up_down = 0;
    }
    skeleton.play(state == State::up ? anim::up : anim::idle_down);
    // The count passes 20 once per rise, so there is one strike. The up animation must last that
    // long, or its end resets the count first.
    if (state != State::up || ++timer_up != strike_delay) return;

    if (!game.hero_died()) play_at(snd_spikes, {1000, 100});
    if (auto* hero = meeting<o_player>()) strike_hero(*hero, *this, 1);
}

void o_spikes::animation_end(const AnimationEnd& end) {
    if (end.animation != anim::up) return;
    timer_up = 0;
    state = State::idle_down;
    skeleton.restart(anim::idle_down);
}

}  // namespace vk
