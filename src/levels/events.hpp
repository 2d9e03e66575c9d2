#pragma once

#include <array>

#include "frame/object.hpp"
#include "levels/lamp.hpp"
#include "world/doors/door.hpp"
#include "world/hazards/hatch.hpp"
#include "world/lifts/call_button.hpp"

namespace vk {

/// An arming gate. The gated events of a room wait until the hero has touched every one.
class o_event_trigger : public Object {
public:
    static constexpr Kind object_index = Kind::o_event_trigger;
    using Object::Object;

    void collision(Instance& /*hero*/) override { destroy(); }
};

/// Two hatches open while the hero waits for a lift that he has called.
class o_coll_event_1 : public Object {
public:
    static constexpr Kind object_index = Kind::o_coll_event_1;
    using Object::Object;

    void read_settings(Settings& settings) override;
    void step() override;
    void on_alarm(int number) override { arm(hatches.at(number)); }

    Handle<PushButton> button;

private:
    std::array<Handle<o_hatch>, 2> hatches;
};

/// Five hatches open, ever faster, once the last arming gate is gone.
class o_coll_event_2 : public Object {
public:
    static constexpr Kind object_index = Kind::o_coll_event_2;
    using Object::Object;

    void read_settings(Settings& settings) override;
    void step() override;
    void on_alarm(int number) override { arm(hatches.at(number)); }

private:
    std::array<Handle<o_hatch>, 5> hatches;
};

/// A lamp goes out a moment after the hero has come by.
class o_coll_event_lamp : public Object {
public:
    static constexpr Kind object_index = Kind::o_coll_event_lamp;
    using Object::Object;

    void read_settings(Settings& settings) override { settings.read("lamp", lamp); }
    void collision(Instance& hero) override;
    void on_alarm(int number) override;

private:
    Handle<Lamp> lamp;
};

/// Four lamps go out one by one, and then a hatch opens in the dark.
class o_coll_event_lamps : public Object {
public:
    static constexpr Kind object_index = Kind::o_coll_event_lamps;
    using Object::Object;

    void read_settings(Settings& settings) override;
    void step() override;
    void collision(Instance& /*hero*/) override { coll = true; }
    void on_alarm(int number) override;

private:
    std::array<Handle<Lamp>, 4> lamps;
    Handle<o_hatch> hatch;
    bool coll = false;
};

/// Locks the hero in under a red light until he has killed twice.
class o_coll_event_siren : public Object {
public:
    static constexpr Kind object_index = Kind::o_coll_event_siren;
    using Object::Object;

    void read_settings(Settings& settings) override;
    void step() override;
    void collision(Instance& hero) override;

private:
    void set_alarm(bool raised);

    std::array<Handle<Door>, 2> doors;
    Handle<Lamp> lamp;
    bool check = false;
};

/// Hands the camera back to the hero whenever he is outside it.
class o_coll_event_camera : public Object {
public:
    static constexpr Kind object_index = Kind::o_coll_event_camera;
    using Object::Object;

    void read_settings(Settings& settings) override { settings.ignore("hatch"); }
    void step() override;
};

}  // namespace vk
