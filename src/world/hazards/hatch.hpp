#pragma once

#include "frame/object.hpp"

namespace vk {

/// A hatch in the back wall. Once armed, it bursts open as the hero comes near and lets one enemy out.
class o_hatch : public Object {
public:
    static constexpr Kind object_index = Kind::o_hatch;
    using Object::Object;

    bool hatch_active = false;  ///< Armed.
    bool hatch_lock = false;    ///< Something rattles it from behind.
    bool hatch_open = false;    ///< Its enemy is out.
};

/// A link to no hatch arms nothing.
inline void arm(const Handle<o_hatch>& hatch) {
    if (hatch) hatch->hatch_active = true;
}

}  // namespace vk
