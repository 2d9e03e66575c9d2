/*
 * Stages the set pieces of a room, in which hatches open, lamps go out, doors lock and the camera
 * returns to the hero. An event reads its links from the settings and then waits for its cue in
 * step() or collision(). Those that need time set alarms through start_timers(), and on_alarm()
 * uses the alarm's number to choose what happens.
 */
#include "levels/events.hpp"

#include <string>

#include "frame/camera.hpp"
#include "frame/gameplay.hpp"
#include "frame/text.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

/// The links whose names are `stem` and a number from 1 up.
template <class Links>
void read_links(Settings& settings, const std::string& stem, Links& links) {
    // Slot 0 takes the setting numbered 1, so the stem "hatch" puts hatch1 into links[0]. The slot
    // is also the alarm number that on_alarm() looks up, so the numbering decides the order of
    // events.
    for (std::size_t i = 0; i < links.size(); ++i) settings.read(stem + std::to_string(i + 1), links[i]);
}

/// Sets the alarms from 0 up, leaving those alone that are running.
void start_timers(Instance& owner, std::initializer_list<int> steps) {
    auto* timer = owner.alarm.begin();
    for (const int delay : steps) {
        if (*timer == 0) *timer = delay;
        ++timer;
    }
}

// Each gate destroys itself when touched, so none left means all were touched. A room without
// gates counts as passed from the start.
bool gates_passed(const Game& game) {
    return !game.exists(Kind::o_event_trigger);
}

void put_out(const Handle<Lamp>& lamp, Falloff falloff) {
    if (!lamp) return;
    lamp->light_off = true;
    lamp->play_at(snd_lamp_off, falloff, {.pitch = lamp->varied_pitch()});
}

}  // namespace

void o_coll_event_1::read_settings(Settings& settings) {
    read_links(settings, "hatch", hatches);
    settings.read("button", button);
}

void o_coll_event_1::step() {
    if (button && button->pressed) start_timers(*this, {seconds(3), seconds(8)});
}

void o_coll_event_2::read_settings(Settings& settings) {
    read_links(settings, "hatch", hatches);
}

void o_coll_event_2::step() {
    if (gates_passed(game)) start_timers(*this, {seconds(0.5), seconds(0.9), seconds(1.2), seconds(1.4), seconds(1.5)});
}

void o_coll_event_lamp::collision(Instance& /*hero*/) {
    start_timers(*this, {90});
}

void o_coll_event_lamp::on_alarm(int /*number*/) {
    put_out(lamp, {1000, 200});
    destroy();
}

void o_coll_event_lamps::read_settings(Settings& settings) {
    read_links(settings, "lamp_", lamps);
    settings.read("hatch", hatch);
}

void o_coll_event_lamps::step() {
    // Alarm 4 runs longest, 60 steps, and so marks the whole sequence as under way. Without this
    // check the lamps' alarms, which run out after 5 to 45 steps, could be set again before the
    // hatch opens.
    const bool started = alarm[lamps.size()] > 0;
    if (coll && !started) start_timers(*this, {5, 20, 35, 45, 60});
}

void o_coll_event_lamps::on_alarm(int number) {
    if (number < std::ssize(lamps)) return put_out(lamps.at(number), {1000, 100});
    arm(hatch);
    destroy();
}

void o_coll_event_siren::read_settings(Settings& settings) {
    read_links(settings, "door_", doors);
    settings.read("lamp", lamp);
}

void o_coll_event_siren::step() {
    constexpr int kills_needed = 2;
    const auto* gameplay = game.first<o_gameplay>();
    if (!check || gameplay == nullptr || gameplay->enemy_die_amount < kills_needed) return;
    set_alarm(false);
    destroy();
}

void o_coll_event_siren::collision(Instance& /*hero*/) {
    if (!gates_passed(game)) return;
    // Every contact clears the count, so the two kills are counted from the hero's last touch.
    if (auto* gameplay = game.first<o_gameplay>()) gameplay->enemy_die_amount = 0;
    if (!check) set_alarm(true);
    check = true;
}

void o_coll_event_siren::set_alarm(bool raised) {
    for (const Handle<Door>& door : doors) set_lock(door, raised);
    if (lamp) lamp->Light_Color = raised ? colour::red : lamp_blue;
}

void o_coll_event_camera::step() {
    if (game.exists(Kind::o_bot) || game.hero_died() || overlaps(Kind::o_player)) return;
    point_camera_at(game, Kind::o_player);
}

}  // namespace vk
