#pragma once

#include "hero/usable.hpp"

namespace vk {

/// Something that the hero opens once, and that rattles when it will not give.
class Strongbox : public Usable {
public:
    using Usable::Usable;

    static constexpr double dist = 150;

    bool opened = false;

protected:
    /// It is shut, the hero is at it, and no lock is being picked.
    bool on_offer() const;
    bool tried() const { return on_offer() && use_requested(); }
    /// Its alarm then tells it when to give up what it holds.
    void open(AnimationId animation, int steps_to_loot);
    void rattle();
};

}  // namespace vk
