#pragma once

#include "frame/object.hpp"

namespace vk {

/// Sways when the hero or an enemy brushes through it.
class o_grass_4 : public Object {
public:
    static constexpr Kind object_index = Kind::o_grass_4;
    using Object::Object;

    void step() override;
    void animation_end(const AnimationEnd& end) override;

private:
    void feel_for(Kind walker, bool& swayed);

    bool coll_1 = false;  ///< The hero has set it swaying and has not left it since.
    bool coll_2 = false;  ///< The same for enemies.
};

/// `o_fan_small` and `o_panel_gears_1`, which hum while they turn fast enough.
class HummingMachine : public Object {
public:
    using Object::Object;

    void create() override;
    void room_end() override { game.audio.stop(hum); }

private:
    Voice hum;
};

class o_fan_big : public Object {
public:
    static constexpr Kind object_index = Kind::o_fan_big;
    using Object::Object;

    void create() override { image_speed = 0.2; }
};

class o_screen_exit : public Object {
public:
    static constexpr Kind object_index = Kind::o_screen_exit;
    using Object::Object;

    void read_settings(Settings& settings) override;
    void create() override;
};

}  // namespace vk
