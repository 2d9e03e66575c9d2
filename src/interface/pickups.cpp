/*
 * Moves and draws loot in the world and hands it to the hero. Each step applies gravity and ground
 * contact, then pulls the pickup in once the alarms have marked it as settled and the path to the
 * hero is open. The base class decides when this happens; the subclasses decide through `fits`,
 * `refuse` and `give` whether it is accepted and what is credited.
 */
#include "interface/pickups.hpp"

#include "art/frame.hpp"
#include "art/interface.hpp"
#include "hero/player.hpp"
#include "interface/interface.hpp"
#include "interface/notification.hpp"
#include "interface/rules/items.hpp"
#include "shaders.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

constexpr double grv = 1.5;
constexpr int shine_period = 120;

// From the hero's feet.
constexpr Vec2 homing_point{0, -200};
constexpr Vec2 collecting_point{0, -100};
constexpr Vec2 flash_point{0, -150};

}  // namespace

void Pickup::create() {
    fake_light_ini(*this, sp_light, 0.5, 0.5, white, 0.3);
    alarm[shines] = shine_period;
}

void Pickup::toss(const Toss& toss) {
    v_speed = -game.random.whole(toss.slowest, toss.fastest);
    h_speed = game.random.whole(-toss.sideways, toss.sideways);
}

void Pickup::on_alarm(int number) {
    if (number == settles) drop = true;
    if (number == shines) alarm[shines] = shine_period;
    if (number == bounce_ends) check = true;
}

void Pickup::step() {
    move_light(position());
    if (fall()) land();

    // Homing passes through walls, so it must not outlast the hero's pull: a key card could leave the room.
    speed = 0;
    const o_player* hero = game.hero();
    if (drop && hero != nullptr && path_open(*hero)) seek(*hero);
}

bool Pickup::fall() {
    v_speed += grv;
    stop_sideways_at(Kind::o_coll);
    stop_sideways_at(Kind::o_coll_oneway);
    x += h_speed;

    const bool landed = stop_short_of(Kind::o_coll) || stop_short_of(Kind::o_coll_oneway);
    // The result is dropped: `o_coll_item` can stop a fall but does not count as a landing, so it
    // starts neither the bounce nor the settling.
    stop_short_of(Kind::o_coll_item);
    y += v_speed;
    return landed;
}

bool Pickup::stop_short_of(Kind ground) {
    constexpr double gap = 10;
    if (v_speed <= 0) return stop_vertically_at(ground);
    if (!overlaps(ground, {0, v_speed})) return false;
    // Goes down pixel by pixel until the ground is within 11 pixels, since the whole `v_speed`
    // would end inside it. If the ground is that near already, the pickup does not move.
    for (int moved = 0; moved < v_speed && !overlaps(ground, {0, gap + 1}); ++moved) y += 1;
    v_speed = 0;
    return true;
}

void Pickup::land() {
    if (check) {
        halt();
        // A pickup at rest lands again step after step; restarting the alarm each time would keep
        // it from ever going off.
        if (alarm[settles] == 0) alarm[settles] = 15;
    } else {
        // The first landing throws it up again. `check` turns true 5 steps later, while it is
        // still rising, so that the next landing is the last.
        v_speed = game.random.whole(-15, -10);
        if (alarm[bounce_ends] == 0) alarm[bounce_ends] = 5;
    }
}

bool Pickup::path_open(const Instance& hero) const {
    if (game.collision_line(position(), hero.position(), Kind::o_coll_oneway) != nullptr) return false;
    // Tests the place it would fly to, not the way there. Nuts are exempt from `o_coll_item`.
    return is(Kind::o_nut) || !overlaps(Kind::o_coll_item, hero.position() + homing_point - position());
}

void Pickup::seek(const Instance& hero) {
    constexpr double pull_range = 250;
    constexpr double spd = 25;
    constexpr Vec2 grasp{100, 100};

    const Vec2 goal = hero.position() + homing_point;
    if (distance(position(), goal) > pull_range) return;
    if (!fits()) return refuse();

    move_towards(goal, spd);
    if (!Rect::centred(position(), grasp).contains(hero.position() + collecting_point)) return;
    give();
    game.audio.play(snd_item_pickup);
    game.create<o_fx_pickup>(hero.position() + flash_point);
    destroy();
}

void Pickup::draw(Canvas& canvas) {
    constexpr double shine_rate = 0.075;
    const double time = game.milliseconds() / 1000;
    const Vec2 at{x, y - 5 - 10 * std::sin(time / 0.4)};
    if (!is(Kind::o_nut)) canvas.sprite(sp_ui_item_bg, at, {.scale = 1.2 + 0.08 * std::sin(time / 0.8)});

    percent_scale = lerp(percent_scale, 1, 0.2);
    Look picture{.frame = static_cast<double>(icon()), .scale = percent_scale};
    canvas.sprite(sprite(), at, picture);

    // Rises from 0 to 1 and falls back within the first 27 or so steps of the 120, then stays
    // negative: 10 steps in it is 0.75, 20 steps in 0.5, 40 steps in -1.
    picture.alpha = 1 - std::abs(1 - shine_rate * (shine_period - alarm[shines]));
    if (picture.alpha <= 0) return;
    canvas.set_shader(sh_white);
    canvas.sprite(sprite(), at, picture);
    canvas.set_shader({});
}

bool o_item::fits() const {
    return is_item(item_index) && game.belongings.inventory.has_room_for(item_index);
}

void o_item::refuse() {
    // `seek` calls this at each step while the hero is in range, so the alarm limits the message
    // to one in three seconds.
    if (alarm[may_complain] > 0) return;
    alarm[may_complain] = seconds(3);
    notify_politely(game, {.text = game.language[Text::full_inventory]});
}

void o_item::give() {
    game.belongings.add_as_new(item_index, item_amount);
    if (item_info(item_index).use == ItemUse::component) game.achievements.count(Achievement::collector, item_amount);
    if (is_weapon(item_index)) game.achievements.count(Achievement::fully_armed);
    notify(game, {item_amount, game.language[item_name(item_index)]});
}

int o_item::icon() const {
    return static_cast<int>(std::max(item_icon(item_index), 0.0));
}

void o_modules::give() {
    // Ids start at 1 and the stock at 0; `fits` has already turned other ids away.
    game.belongings.modules.at(item_index - 1) += item_amount;
    notify(game, {item_amount, game.language[Text::module_names + (item_index - 1)]});
}

void o_nut::give() {
    ++game.belongings.gear;
    if (auto* interface = game.first<o_interface>()) interface->show_nut_gained();
    notify(game, {1, game.language[Text::nut]});
}

o_item& drop_item(Game& game, Vec2 at, Item item, int amount) {
    auto& pickup = game.create<o_item>(at);
    pickup.item_index = item;
    pickup.item_amount = amount;
    return pickup;
}

o_modules& drop_module(Game& game, Vec2 at, int id) {
    auto& pickup = game.create<o_modules>(at);
    pickup.item_index = id;
    pickup.item_amount = 1;
    return pickup;
}

o_nut& drop_nut(Game& game, Vec2 at) {
    return game.create<o_nut>(at);
}

}  // namespace vk
