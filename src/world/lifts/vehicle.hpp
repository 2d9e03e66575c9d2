#pragma once

#include "world/lifts/deck.hpp"

namespace vk {

class CallButton;

/// What tells one lift or carrier from another.
struct Drive {
    Rect reach;  ///< Where the hero's feet must be to start it.
    double speed = 0;
    double call_speed = 0;
    SoundId engine;
    bool engine_loops = true;
    bool engine_loops_when_called = true;
    SoundId arrival;
    double lamp_height = 0;
    double lamp_scale = 1;
    double hitch_height = 0;  ///< Where a cable takes hold of it.
};

/// A deck with two stops, which the hero starts by hand or calls by a button: a lift or a carrier.
class Vehicle : public Deck {
public:
    Vehicle(Game& game, const Drive& drive) : Deck(game), drive(drive) {}

    void create() override;

    /// It rests at the stop from which its button fetches it.
    virtual bool callable() const = 0;

    bool button_down = false;  ///< Its button has called it.
    Handle<CallButton> button;

protected:
    /// The lamp and the engine's sound, once a step.
    void run_machinery();
    bool hero_at_controls() const { return !moving() && hero_inside(drive.reach); }
    bool start_requested() const;
    void start_by_hand(int direction);
    void answer_call(int direction);
    /// Halts at a stop. True when that ends a trip.
    bool come_to_rest();
    void reset_button() const;
    void offer_ride(bool offered) { offer(offered, {.height = 440}); }

    const Drive& drive;

private:
    void set_off(int direction, double pace, bool engine_loops);
    void pulse_lamp();

    int light_timer = 0;
};

}  // namespace vk
