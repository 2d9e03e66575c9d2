#pragma once

#include "hero/usable.hpp"

namespace vk {

/// The chute that drops what a slot machine has won.
class o_slot_machine_reward : public Object {
public:
    static constexpr Kind object_index = Kind::o_slot_machine_reward;
    using Object::Object;

    void create() override;
    void on_alarm(int number) override;

    void pay(Stack prize);

private:
    Stack prize_;
};

/// Takes a bullet for a spin. Three bullets or three hearts win; three mines do not.
class o_slot_machine : public Usable {
public:
    static constexpr Kind object_index = Kind::o_slot_machine;
    static constexpr double dist = 150;
    using Usable::Usable;

    void read_settings(Settings& settings) override { settings.read("reward_box", reward_box); }
    void create() override { game.randomize(); }
    void on_alarm(int number) override;
    void step() override;
    void animation_end(const AnimationEnd& end) override;
    void draw(Canvas& canvas) override;

    bool spin = false;  ///< From the pull until the payout.

private:
    void start_spin();
    void run_reels();
    bool all_reels_show(AttachmentId symbol) const;

    Handle<o_slot_machine_reward> reward_box;
    int timer_spin = 0;
};

}  // namespace vk
