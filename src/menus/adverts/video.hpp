#pragma once

#include "menus/freeze.hpp"

namespace vk {

/// A commercial that covers the screen while play waits: a bug chases the robot, until the product lands on it.
class o_advert_video : public Object {
public:
    static constexpr Kind object_index = Kind::o_advert_video;
    static constexpr int duration = seconds(4);
    using Object::Object;

    struct Spot;

    /// Any number will do: the spots come round again.
    void choose_spot(int number, bool is_rewarded);

    void end_step() override;
    void draw_gui(Canvas& canvas) override;
    void clean_up() override { freeze.let_go(); }

private:
    void finish();
    void draw_backdrop(Canvas& canvas, Vec2 stage) const;
    void draw_chase(Canvas& canvas, Vec2 stage) const;
    void draw_product(Canvas& canvas, Vec2 stage) const;
    void draw_set(Canvas& canvas) const;
    /// From 0 before step `from` to 1 after step `to`.
    double progress(int from, int to) const;

    Freeze freeze{*this};
    const Spot* spot = nullptr;
    bool rewarded = false;
    int age = 0;
    Skeleton robot;
    Skeleton pest;
};

}  // namespace vk
