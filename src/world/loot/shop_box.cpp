/*
 * Sells one stack of goods for gears. The goods are a real pickup, dropped at creation onto a
 * shelf that keeps them out of the hero's reach. Payment opens the box and sets the alarm, which
 * removes the shelf and tosses the goods out.
 */
#include "world/loot/shop_box.hpp"

#include "art/fixtures.hpp"
#include "frame/item_settings.hpp"
#include "hero/player.hpp"
#include "sounds.hpp"

namespace vk {

void o_shop_box::read_settings(Settings& settings) {
    read_item(settings, "shop_item", shop_item);
    settings.read("shop_item_amount", shop_item_amount);
    settings.read("gears", gears);
    settings.read("coll_lock", coll_lock);
}

void o_shop_box::create() {
    constexpr Vec2 showcase{0, -320};
    constexpr Vec2 shelf{0, -208};

    // A shelf named in the room's settings is kept; only without one is it made here.
    if (!coll_lock) coll_lock = game.create(Kind::o_coll_item, position() + shelf);
    if (shop_item != Item::none) inst = drop_item(game, position() + showcase, shop_item, shop_item_amount);
}

void o_shop_box::step() {
    constexpr int steps_to_goods = 5;
    if (!tried()) return;

    if (game.belongings.gear >= gears) {
        game.belongings.gear -= gears;
        open(anim::open, steps_to_goods);
    } else if (!game.hero()->reloading) {
        rattle();
    }
}

void o_shop_box::on_alarm(int /*number*/) {
    game.audio.play(snd_shop_box_open);
    if (coll_lock) coll_lock->destroy();
    if (inst) inst->toss(shop_toss);
}

void o_shop_box::draw(Canvas& canvas) {
    draw_self(canvas);
    offer(on_offer(), {.height = 550, .gears = gears});
}

}  // namespace vk
