#pragma once

#include "frame/object.hpp"

namespace vk {

/// Floor spikes: rise when stepped on, and strike whoever is still there a moment later.
class o_spikes : public Object {
public:
    static constexpr Kind object_index = Kind::o_spikes;
    using Object::Object;

    enum class State { idle_down, up };

    void read_settings(Settings& settings) override;
    void step() override;
    void animation_end(const AnimationEnd& end) override;

    State state = State::idle_down;
    bool automatic = false;  ///< They rise on a timer instead.
    int timer_up_down = 0;   ///< Steps since the last timed rise.
    int timer_up = 0;        ///< Steps into this rise.

private:
    bool sprung() const;
};

}  // namespace vk
