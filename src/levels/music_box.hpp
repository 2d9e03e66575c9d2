#pragma once

#include "frame/effect.hpp"
#include "hero/usable.hpp"

namespace vk {

/// Plays its melody in place of the level's music until it is switched off again.
class o_music_box : public Usable {
public:
    static constexpr Kind object_index = Kind::o_music_box;
    using Usable::Usable;

    void create() override;
    void step() override;
    void on_alarm(int /*number*/) override { click = false; }
    void draw(Canvas& canvas) override;
    void room_end() override { fall_silent(); }

private:
    bool in_reach() const;
    void toggle();
    void keep_playing();
    void fall_silent();

    bool music_play = false;
    bool click = false;  ///< Its own lock after a toggle.
};

/// Lets a note rise twice a second.
class o_fx_note : public Effect {
public:
    static constexpr Kind object_index = Kind::o_fx_note;
    using Effect::Effect;

    void create() override { on_alarm(0); }
    void on_alarm(int number) override;
    /// The notes in flight finish their lives.
    void stop() { alarm[0] = 0; }
};

}  // namespace vk
