#pragma once

#include "hero/usable.hpp"

namespace vk {

/// How every lever swings, sounds and offers itself. Its resting poses last one step, so that a kind which listens for
/// a press at the end of each misses none.
class Lever : public Usable {
public:
    using Usable::Usable;

    enum class State { idle_up, down, idle_down, up };

    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;

    State state = State::idle_up;
    bool click = false;  ///< It shows no prompt.
    double dist = 150;

protected:
    /// For the end of an animation: a swing comes to rest.
    void settle();
    bool pulled_at() const { return hero_within(dist) && use_pressed(); }
    bool pulled_freely() const { return pulled_at() && !game.controls.player_disable; }

    bool powered = true;  ///< A circuit is heard to answer it.

private:
    void swing(AnimationId animation, SoundId circuit, double pitch);
};

}  // namespace vk
