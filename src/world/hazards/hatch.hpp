#pragma once

#include "enemies/enemy.hpp"

namespace vk {

/// A hatch in the back wall. Once armed, it bursts open as the hero comes near and lets one enemy out.
class o_hatch : public Object {
public:
    static constexpr Kind object_index = Kind::o_hatch;
    using Object::Object;

    void read_settings(Settings& settings) override;
    void create() override { game.randomize(); }
    void step() override;
    void animation_end(const AnimationEnd& end) override;

    double dist = 1200;
    std::optional<Kind> enemy = Kind::o_enemy_bug;
    Kind target = Kind::o_player;  ///< What its enemy goes after, if one is near enough.
    bool open = false;             ///< Opens it once without letting anything out.
    bool hatch_active = false;     ///< Armed.
    bool hatch_lock = false;       ///< Something rattles it from behind.
    bool hatch_open = false;       ///< Its enemy is out.

private:
    void burst(const Instance& hero);
    void brief(o_enemy_parent& released) const;
    void swing_open();
    void rattle();

    int timer_lock = 50;  ///< Steps until the next rattle.
};

/// A link to no hatch arms nothing.
inline void arm(const Handle<o_hatch>& hatch) {
    if (hatch) hatch->hatch_active = true;
}

/// The two zones that arm a hatch or set it rattling. They wait while the level's event gate stands.
class HatchTrigger : public Object {
public:
    using Object::Object;

    void read_settings(Settings& settings) override { settings.read("hatch", hatch); }
    void collision(Instance& hero) override;

    Handle<o_hatch> hatch;
};

}  // namespace vk
