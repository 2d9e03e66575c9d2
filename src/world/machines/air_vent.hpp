#pragma once

#include "frame/effect.hpp"

namespace vk {

/// The column of air over a fan. It blows and rests by turns, and lifts the hero while it blows.
class o_air_coll_ver : public Object {
public:
    static constexpr Kind object_index = Kind::o_air_coll_ver;
    using Object::Object;

    void read_settings(Settings& settings) override;
    void on_alarm(int /*number*/) override { air_active = true; }
    void step() override;
    void collision(Instance& hero) override;
    void room_end() override { game.audio.stop(aud); }

    bool air_active = true;
    int time_active = seconds(1);
    int time_off = seconds(2);
    int timer = 0;  ///< Steps into this blow.

private:
    /// The top of the fan, where the sound and the streaks come from.
    Vec2 outlet() const;
    void send_streak();
    void rest();

    Handle<> air;
    int part_life = seconds(1);
    int timer_create = 0;
    Voice aud;
};

/// The fan, which only shows what its column does.
class o_air : public Object {
public:
    static constexpr Kind object_index = Kind::o_air;
    using Object::Object;

    void read_settings(Settings& settings) override { settings.read("air", air); }
    void step() override;

private:
    Handle<o_air_coll_ver> air;
};

/// One streak of rising air.
class o_fx_air_v : public Effect {
public:
    static constexpr Kind object_index = Kind::o_fx_air_v;
    using Effect::Effect;

    void create() override { alarm[0] = 1; }
    void on_alarm(int number) override;

    int life = 0;  ///< Steps until it is cut short, if it has not faded by then.
};

}  // namespace vk
