#pragma once

#include <vector>

#include "frame/object.hpp"

namespace vk {

/// Lays darkness over the world, with every registered light cut out of it and tinted.
class obj_light_ctrl : public Object {
public:
    static constexpr Kind object_index = Kind::obj_light_ctrl;
    using Object::Object;

    void draw(Canvas& canvas) override;
    void clean_up() override;

    void add(Object& owner);
    void remove(Object& owner);

    std::vector<Handle<Object>> Light_List;

private:
    void draw_lights(Canvas& canvas) const;

    SurfaceId Surf_Light;
};

/// The farthest that the scaled shape reaches from its origin along either axis.
double fake_light_max_range(const Sprite& sprite, double xscale, double yscale);
bool fake_light_is_on_view(const Object& owner, const Rect& view, double margin);

}  // namespace vk
