#pragma once

#include "frame/object.hpp"

namespace vk {

/// The opening of a new game: the crash, its sounds and the title. It takes no input.
class o_intro : public Object {
public:
    static constexpr Kind object_index = Kind::o_intro;
    using Object::Object;

    void step() override;
    void draw(Canvas& canvas) override;
    void draw_gui(Canvas& canvas) override;

    int percent_timer = 0;
    double alpha1 = 0;  ///< Of the title's first word,
    double alpha2 = 0;  ///< its second,
    double alpha3 = 0;  ///< and its number.

private:
    void draw_title(Canvas& canvas) const;
    void fade_title();
};

}  // namespace vk
