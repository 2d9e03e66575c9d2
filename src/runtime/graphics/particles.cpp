/*
 * Moves and draws short-lived sprites that are emitted in bursts. Each burst is one emission,
 * which holds the type and a count of living particles, and particles refer to it by a running
 * number. `step` ages the particles, drops the dead and then retires old emissions, so each
 * particle's emission outlives it.
 */
#include "runtime/graphics/particles.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/graphics/canvas.hpp"
#include "runtime/random.hpp"

namespace rt {
namespace {

constexpr double down = 270;
constexpr int wobble_period = 16;
// `quirk` serves as both the first wobble phase and the frame, and an uneven division would favour
// some of them.
constexpr int quirks = 5040;  // divides evenly by the wobble's period and by any frame count up to ten

template <class T, class Mix>
T at_age(const OverLife<T>& value, double share, Mix between) {
    // Each half of the life has its own blend: a share of 0.75 lies halfway between `middle` and
    // `end`.
    return share < 0.5 ? between(value.start, value.middle, share * 2)
                       : between(value.middle, value.end, share * 2 - 1);
}

}  // namespace

/// A triangle wave, so that the wobble evens out and takes nothing from the random numbers.
double ParticleSystem::Particle::wobble(const Varying& varying) const {
    const double phase = static_cast<double>((age + quirk) % wobble_period) / wobble_period;
    // Runs from `wiggle` down to -`wiggle` and back: phase 0 gives 1, 0.25 gives 0 and 0.5 gives
    // -1 times it.
    return varying.wiggle * (std::abs(4 * phase - 2) - 1);
}

void ParticleSystem::Particle::step(const ParticleType& type) {
    ++age;
    size = std::max(size + type.size.change, 0.0);
    speed = std::max(speed + type.speed.change, 0.0);
    direction += type.direction.change;
    angle += type.angle.change;
    // Without gravity the round trip through a vector is skipped, so a particle at a standstill
    // keeps its direction.
    if (type.gravity != 0) {
        const Vec2 velocity = polar(speed, direction) + polar(type.gravity, down);
        speed = length(velocity);
        direction = direction_of(velocity);
    }
    // The wobble goes into the movement only. Stored in `speed` or `direction`, it would add up
    // from step to step.
    at += polar(std::max(speed + wobble(type.speed), 0.0), direction + wobble(type.direction));
}

void ParticleSystem::Particle::draw(Canvas& canvas, const ParticleType& type) const {
    const double scale = size + wobble(type.size);
    // A particle with a life of 0 can be drawn before its first step, and the division below needs
    // a positive life.
    if (scale <= 0 || life <= 0) return;

    const double share = static_cast<double>(age) / life;
    canvas.set_blend(type.blend);
    canvas.sprite(type.sprite, at,
                  {.frame = static_cast<double>(quirk),
                   .scale = scale,
                   .xscale = type.stretch.x,
                   .yscale = type.stretch.y,
                   .angle = angle + wobble(type.angle) + (type.faces_direction ? direction : 0),
                   .colour = at_age(type.colour, share, mix),
                   .alpha = at_age(type.alpha, share, [](double a, double b, double t) { return lerp(a, b, t); })});
}

void ParticleSystem::emit(const ParticleType& type, Vec2 at, int count, Random& random) {
    emit(type, Rect::sized(at, {}), count, random);
}

void ParticleSystem::emit(const ParticleType& type, Rect region, int count, Random& random) {
    // A negative count would turn into a huge number of living particles in the cast below.
    if (count <= 0) return;
    const auto start = [&random](const Varying& varying) { return random.real(varying.min, varying.max); };
    // With `first_emission_` at 5 and two emissions held, the new one is number 7, found at index
    // 7 - 5 = 2. The number stays right when older emissions go.
    const std::uint64_t emission = first_emission_ + emissions_.size();
    emissions_.push_back({type, static_cast<std::size_t>(count)});
    for (int made = 0; made < count; ++made) {
        // Braces evaluate from left to right, so the order of these fields fixes which random
        // number each one gets.
        particles_.push_back({.emission = emission,
                              .at = {random.real(region.left, region.right), random.real(region.top, region.bottom)},
                              .size = start(type.size),
                              .speed = start(type.speed),
                              .direction = start(type.direction),
                              .angle = start(type.angle),
                              .life = random.whole(type.life.min, type.life.max),
                              .quirk = random.whole(0, quirks - 1)});
    }
}

ParticleSystem::Emission& ParticleSystem::emission_of(const Particle& particle) {
    return emissions_[static_cast<std::size_t>(particle.emission - first_emission_)];
}

const ParticleSystem::Emission& ParticleSystem::emission_of(const Particle& particle) const {
    return emissions_[static_cast<std::size_t>(particle.emission - first_emission_)];
}

void ParticleSystem::step() {
    for (Particle& particle : particles_) particle.step(emission_of(particle).type);
    // The test also counts down `living`, which works because `erase_if` asks once for each
    // particle. The emissions must still be in place here.
    std::erase_if(particles_, [this](const Particle& particle) {
        if (particle.age < particle.life) return false;
        --emission_of(particle).living;
        return true;
    });
    // An emission goes once it has no particles left and none older is still about. The list keeps its memory, so
    // that a burst allocates nothing once the system has seen as many at a time.
    const auto gone = std::ranges::find_if(emissions_, [](const Emission& emission) { return emission.living > 0; });
    // Moves on by as many as are erased, or the particles left would find the wrong emission. With
    // 0, 3 and 0 living, only the first goes and this rises by 1.
    first_emission_ += static_cast<std::uint64_t>(gone - emissions_.begin());
    emissions_.erase(emissions_.begin(), gone);
}

void ParticleSystem::draw(Canvas& canvas) const {
    // Each particle sets the blend of its type, so the caller's is put back at the end.
    const Blend before = canvas.blend();
    for (const Particle& particle : particles_) particle.draw(canvas, emission_of(particle).type);
    canvas.set_blend(before);
}

void ParticleSystem::clear() {
    particles_.clear();
    // Numbers are not used again after a clear.
    first_emission_ += emissions_.size();
    emissions_.clear();
}

std::size_t ParticleSystem::size() const {
    return particles_.size();
}

}  // namespace rt
