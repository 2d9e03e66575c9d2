#pragma once

#include "enemies/flier.hpp"

namespace vk {

/// The flyer: makes for the hero's head and stings downward.
class o_enemy_fly final : public Flier {
public:
    static constexpr Kind object_index = Kind::o_enemy_fly;
    explicit o_enemy_fly(Game& game);

private:
    bool target_in_reach() const override;
};

}  // namespace vk
