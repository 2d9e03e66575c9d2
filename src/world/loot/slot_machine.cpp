/*
 * Runs the slot machine and the chute that pays out. A pull takes a bullet and blanks the windows,
 * then run_reels counts steps and fills them one after another. A second after the last reel the
 * alarm ends the spin and compares the windows, so the attachments on the skeleton are themselves
 * the record of the result. A win goes to the reward box, which drops the prize after a short
 * delay of its own.
 */
#include "world/loot/slot_machine.hpp"

#include <algorithm>
#include <array>

#include "art/fixtures.hpp"
#include "art/frame.hpp"
#include "frame/text.hpp"
#include "hero/player.hpp"
#include "interface/interface.hpp"
#include "interface/pickups.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

struct Reel {
    SlotId window;
    int stops_at;
};

// Keep these in order of time: run_reels takes the last entry's stop as the end of the spin.
constexpr std::array reels{Reel{slot::slot_final_1, seconds(2)}, Reel{slot::slot_final_2, seconds(3)},
                           Reel{slot::slot_final_3, seconds(4)}};
constexpr std::array symbols{attachment::slot_final_bullet, attachment::slot_final_hp, attachment::slot_final_mine};

}  // namespace

void o_slot_machine::step() {
    const bool playable = !spin && game.belongings.bullets > 0 && hero_within(dist);
    if (playable && use_pressed() && !game.screens.equipment_open && !game.controls.player_disable) start_spin();
    if (spin) run_reels();
}

void o_slot_machine::start_spin() {
    spin = true;
    timer_spin = 0;
    game.belongings.take(Item::ammo);
    if (auto* interface = game.first<o_interface>()) interface->show_reserve_changed();

    skeleton.play(anim::hit);
    // Blank windows also clear the last result, which would otherwise show until each reel stops.
    for (const Reel& reel : reels) skeleton.set_attachment(reel.window, {});
    game.audio.play(snd_switch);
    game.hero()->stand_by();
}

void o_slot_machine::run_reels() {
    ++timer_spin;
    for (const Reel& reel : reels) {
        if (timer_spin != reel.stops_at) continue;
        // Each reel draws by itself, which gives 3 x 3 x 3 = 27 outcomes, of which one is three
        // bullets and one three hearts.
        skeleton.set_attachment(reel.window, game.random.choose_from(symbols));
        play_at(snd_reel_stop, {2000, 500});
    }
    if (timer_spin != reels.back().stops_at) return;

    game.audio.stop(snd_spin);
    skeleton.play(anim::idle);
    // The spin flag stays set for this second, so a new pull is possible five seconds after the
    // last. The timer counts on past the final stop, so this is reached once in a spin.
    alarm[0] = seconds(1);
}

void o_slot_machine::animation_end(const AnimationEnd& end) {
    // The pull runs to its end before the spinning loop and its sound begin; other animations that
    // end are ignored.
    if (end.animation != anim::hit) return;
    game.audio.play(snd_spin);
    skeleton.play(anim::spin);
}

bool o_slot_machine::all_reels_show(AttachmentId symbol) const {
    return std::ranges::all_of(reels, [&](const Reel& reel) { return skeleton.attachment(reel.window) == symbol; });
}

void o_slot_machine::on_alarm(int /*number*/) {
    spin = false;
    // With no reward box the spin still ends, but nothing is paid.
    if (!reward_box) return;
    if (all_reels_show(attachment::slot_final_bullet)) reward_box->pay({Item::ammo, 25});
    if (all_reels_show(attachment::slot_final_hp)) reward_box->pay({Item::medium_medkit, 1});
}

void o_slot_machine::draw(Canvas& canvas) {
    draw_self(canvas);
    offer(!spin && hero_within(dist), {.height = 530, .gears = Prompt::one_bullet});
}

void o_slot_machine_reward::create() {
    fake_light_ini(*this, sp_light, 1, 1, colour::orange, 0.7);
    move_light({x, y + 100});
}

void o_slot_machine_reward::pay(Stack prize) {
    constexpr int steps_in_chute = 15;
    // The prize waits here until the alarm; a second call before then would replace it.
    prize_ = prize;
    alarm[0] = steps_in_chute;
    skeleton.play_once(anim::hit);
}

void o_slot_machine_reward::on_alarm(int /*number*/) {
    game.audio.play(snd_slot_machine_reward);
    drop_item(game, {x, y + 300}, prize_.item, prize_.count);
}

}  // namespace vk
