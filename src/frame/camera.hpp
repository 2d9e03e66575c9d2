#pragma once

#include "frame/object.hpp"

namespace vk {

/// Dies away in half its length, in steps.
struct Shake {
    double shake_magnitude = 0;
    double shake_remain = 0;
    double shake_lenght = 0;

    /// A weaker shake never cuts a stronger one short.
    void request(double magnitude, double length);
    /// Gives this step's strength and lets it fall.
    double spend();
};

/// Follows its target with a lag, stays inside the room, and shakes.
class o_camera : public Object {
public:
    static constexpr Kind object_index = Kind::o_camera;
    using Object::Object;

    void create() override;
    void step() override;

    Target target = Kind::o_player;
    double zoom_level = 1;
    Shake shake;
    Shake shake_bullet;
    Vec2 shake_bullet_push;  ///< The last bullet's flight, which the recoil pushes against.

private:
    void stay_inside_room();

    Vec2 framing_;  ///< Where the followed point sits, as shares of the view.
};

/// Slides the foreground and the far layers as the view moves.
class o_background : public Object {
public:
    static constexpr Kind object_index = Kind::o_background;
    using Object::Object;

    void end_step() override;
};

void screenshake(Game& game, double magnitude, double length);
void screenshake_bullet(Game& game, double magnitude, double length);
void point_camera_at(Game& game, const Target& target);

}  // namespace vk
