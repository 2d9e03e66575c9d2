#pragma once

#include <memory>

#include "frame/object.hpp"
#include "levels/scenery/scenery.hpp"

namespace vk {

/// Dresses the room. Every room that has spaces is given one.
class o_scenery : public Object {
public:
    static constexpr Kind object_index = Kind::o_scenery;
    using Object::Object;

    void create() override;
};

/// Draws one plane of the scenery at its depth among the instances.
class o_scenery_plane : public Object {
public:
    static constexpr Kind object_index = Kind::o_scenery_plane;
    using Object::Object;

    void step() override { ++age; }
    void draw(Canvas& canvas) override { scenery->draw(plane, canvas, age); }

    std::shared_ptr<const scenery::Scenery> scenery;
    scenery::Plane plane{};

private:
    int age = 0;
};

}  // namespace vk
