#pragma once

#include "hero/actor.hpp"

namespace vk {

/// What a creature leaves: it cries out, drops to the ground and plays "die". No lift carries it.
class Corpse : public Actor {
public:
    using Actor::Actor;

    void create() override;
    void step() override;
    void on_alarm(int number) override;
    void animation_end(const AnimationEnd& end) override;

protected:
    virtual void cry_out() const = 0;
    /// Tries the platforms that it can lie on. True when it lies on one.
    virtual bool rest_on_platforms();
    /// Once, at the end of "die".
    virtual void lie_still() = 0;
    void fade_after(int steps) { alarm[0] = steps; }

    bool alpha_die = false;  ///< It is fading.

private:
    bool one_time_sound_die = false;
};

/// The corpse of a bug walker, a spike thrower or a flyer. An arena counts it as it starts to fade.
class SmallCorpse final : public Corpse {
public:
    using Corpse::Corpse;

    void create() override;
    void on_alarm(int number) override;
    void outside_room() override;

private:
    void cry_out() const override;
    bool rest_on_platforms() override;
    void lie_still() override;
};

}  // namespace vk
