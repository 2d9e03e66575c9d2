#pragma once

#include "frame/object.hpp"

namespace vk {

/// For trying out fights, and placed in no room of the game: throws out a kit, then puts enemies at the pointer.
class o_TEST : public Object {
public:
    static constexpr Kind object_index = Kind::o_TEST;
    using Object::Object;

    void create() override;
    void step() override;
};

}  // namespace vk
