/*
 * Particles are stepped at the end of each step, and the effect destroys itself once none are left
 * and `busy` finds neither light nor pending alarm.
 */
#include "frame/effect.hpp"

#include <algorithm>

namespace vk {

void Effect::end_step() {
    particles.step();
    if (particles.empty() && !busy()) destroy();
}

void Effect::draw(Canvas& canvas) {
    draw_self(canvas);
    particles.draw(canvas);
}

void Effect::emit(const ParticleType& type, int count, Vec2 offset) {
    particles.emit(type, position() + offset, count, game.random);
}

bool Effect::busy() const {
    return Light_Active || std::ranges::any_of(alarm, [](int steps) { return steps > 0; });
}

}  // namespace vk
