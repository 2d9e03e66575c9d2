#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/geometry.hpp"
#include "runtime/graphics/look.hpp"
#include "runtime/id.hpp"

namespace rt {

class Canvas;
class Random;

/// Starts anywhere from `min` to `max`, changes by `change` every step and wobbles by up to `wiggle`.
struct Varying {
    double min = 0;
    double max = 0;
    double change = 0;
    double wiggle = 0;
};

/// A value at birth, at half life and at death.
template <class T>
struct OverLife {
    T start;
    T middle;
    T end;

    constexpr OverLife(T always) : OverLife(always, always, always) {}  // NOLINT(google-explicit-constructor)
    constexpr OverLife(T at_start, T at_middle, T at_end) : start(at_start), middle(at_middle), end(at_end) {}
};

struct Lifetime {
    int min = 30;
    int max = 30;
};

struct ParticleType {
    SpriteId sprite;  ///< Each particle shows one of its frames, at random.
    Varying size{1, 1};
    Vec2 stretch{1, 1};
    Varying speed;
    Varying direction;
    Varying angle;
    bool faces_direction = false;  ///< `angle` is added to the direction of flight.
    double gravity = 0;            ///< Pulls straight down.
    Lifetime life;
    OverLife<Colour> colour = white;
    OverLife<double> alpha = 1.0;
    Blend blend = Blend::normal;
};

/// Particles of any types, drawn oldest first. Speed and size never fall below 0.
class ParticleSystem {
public:
    void emit(const ParticleType& type, Vec2 at, int count, Random& random);
    /// Each particle starts at its own random point of `region`.
    void emit(const ParticleType& type, Rect region, int count, Random& random);
    void step();
    void draw(Canvas& canvas) const;
    void clear();

    std::size_t size() const;
    bool empty() const { return size() == 0; }

private:
    /// What one call to `emit` gave all of its particles. A copy: the emitter may change its own or be gone.
    struct Emission {
        ParticleType type;
        std::size_t living = 0;
    };

    // Kept small, since every step reads all of them; what siblings share is in their emission.
    struct Particle {
        std::uint64_t emission = 0;  ///< Its number, counted from the first emission of the system.
        Vec2 at;
        double size = 0;
        double speed = 0;
        double direction = 0;
        double angle = 0;
        int life = 0;
        int quirk = 0;  ///< Sets it apart from its siblings: picks its frame and the phase of its wobble.
        int age = 0;

        double wobble(const Varying& varying) const;
        void step(const ParticleType& type);
        void draw(Canvas& canvas, const ParticleType& type) const;
    };

    Emission& emission_of(const Particle& particle);
    const Emission& emission_of(const Particle& particle) const;

    std::vector<Particle> particles_;
    /// From the oldest emission that still has particles, with the number that it has.
    std::vector<Emission> emissions_;
    std::uint64_t first_emission_ = 0;
};

}  // namespace rt
