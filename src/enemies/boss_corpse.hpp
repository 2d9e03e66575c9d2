#pragma once

#include "hero/actor.hpp"

namespace vk {

/// What is left of either boss.
class BossCorpse : public Actor {
public:
    using Actor::Actor;

    bool die_int = false;  ///< Its death throes have ended, and the fight with them.
};

}  // namespace vk
