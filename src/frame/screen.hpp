#pragma once

#include "frame/object.hpp"

namespace vk {

/// GUI pixels to a pixel of the view.
constexpr double res_multiplier = 2.5;

/// Fits the view, the GUI layer and the window to the shape of the display.
void resolution_set(Game& game);

/// The start-up room's only inhabitant.
class o_init : public Object {
public:
    static constexpr Kind object_index = Kind::o_init;
    using Object::Object;

    void create() override;
};

}  // namespace vk
