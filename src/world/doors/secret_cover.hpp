#pragma once

#include "frame/object.hpp"

namespace vk {

/// Passes a secret place off as solid rock until the hero walks into it.
class o_secret_black : public Object {
public:
    static constexpr Kind object_index = Kind::o_secret_black;
    using Object::Object;

    void step() override;
    void collision(Instance& /*hero*/) override { fading = true; }
    void draw(Canvas& canvas) override;

    bool fading = false;
};

}  // namespace vk
