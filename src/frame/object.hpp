#pragma once

#include "frame/game.hpp"
#include "frame/kind.hpp"
#include "frame/layers.hpp"
#include "frame/light.hpp"
#include "runtime/instances/instance.hpp"

namespace vk {

/// The base of every kind in the game.
class Object : public Instance, public Light {
public:
    explicit Object(Game& game) : Instance(game), game(game) {}

    /// 1 facing right, -1 facing left.
    int facing() const { return image_xscale < 0 ? -1 : 1; }
    /// Turns to the side that the sign of `side` names, keeping its size. 0 turns nothing.
    void face(double side) {
        if (side != 0) image_xscale = std::abs(image_xscale) * sign(side);
    }

    /// Plays a sound from where it stands.
    Voice play_at(SoundId sound, Falloff falloff, const Playback& playback = {}) const {
        return game.audio.play_at(sound, position(), falloff, playback);
    }
    /// One of three pitches, so that a repeated sound does not wear.
    double varied_pitch() const { return game.random.choose({0.9, 1.0, 1.1}); }
    double varied_gain() const { return varied_pitch(); }

    /// Draws it once more, as a silhouette, while `flash` lasts, and counts that down.
    void draw_flash(Canvas& canvas, int& flash, ShaderId shader) const;

    Game& game;
};

/// Whom to follow or hunt: one instance, or the first of a kind.
class Target {
public:
    Target(Kind kind) : kind_(kind) {}                   // NOLINT(*-explicit-*)
    Target(Instance& instance) : instance_(instance) {}  // NOLINT(*-explicit-*)

    Instance* find(const Game& game) const { return kind_ ? game.first(*kind_) : instance_.get(); }
    bool operator==(const Target&) const = default;

private:
    std::optional<Kind> kind_;
    Handle<> instance_;
};

/// Straight up counts as left, straight down as right.
inline bool points_left(double direction) {
    return direction >= 90 && direction < 270;
}

/// True with that chance in a hundred.
inline bool random_chance(Game& game, int percent) {
    return game.random.whole(0, 99) < percent;
}

}  // namespace vk
