#pragma once

#include "world/levers/floor_plate.hpp"
#include "world/lifts/lift.hpp"
#include "world/machines/battery_screen.hpp"

namespace vk {

/// Charges the battery while the hero stands on it. The first step on it starts the music and the endless waves.
class o_charge_button final : public FloorPlate {
public:
    static constexpr Kind object_index = Kind::o_charge_button;
    explicit o_charge_button(Game& game);

    void read_settings(Settings& settings) override { settings.read("screen", screen); }
    void step() override;
    void room_end() override;

    bool music_play = false;  ///< The event is running.

private:
    bool loaded() const override { return overlaps(Kind::o_player); }
    void switched() override;
    /// It is the hero who stands on it, so he hears it at its full loudness.
    void sound_click(double pitch) const override;
    void keep_music_playing() const;
    void send_wave() const;

    Handle<o_screen_battery> screen;
    int timer_spawn = 1000;  ///< Overdue from the start, so that the first wave comes at once.
};

/// Ends the charge event, and locks the lift so that there is no way back into it.
class o_event_charge_stop : public Object {
public:
    static constexpr Kind object_index = Kind::o_event_charge_stop;
    using Object::Object;

    void read_settings(Settings& settings) override { settings.read("elevator", elevator); }
    void collision(Instance& hero) override;
    void step() override;

private:
    Handle<o_elevator> elevator;
    bool stop = false;  ///< The music is fading.
};

}  // namespace vk
