/*
 * Runs the locker, the loot crate and the medkit locker, which differ by kind() in their settings,
 * model and contents. A use on a locked one starts the lockpicking game, which calls unlock() when
 * it is won; a further use then opens the container. Opening only sets an alarm, and the contents
 * are thrown when that goes off. Once opened is set, step does nothing more.
 */
#include "world/loot/loot_container.hpp"

#include "art/fixtures.hpp"
#include "art/frame.hpp"
#include "frame/item_settings.hpp"
#include "frame/text.hpp"
#include "hero/player.hpp"
#include "interface/pickups.hpp"
#include "sounds.hpp"
#include "world/loot/lockpick.hpp"
#include "world/signal_lamp.hpp"

namespace vk {
namespace {

struct Model {
    Vec2 lamp;
    AnimationId opening;
    SoundId sound;
    Vec2 mouth;  ///< Where the contents come out.
    double prompt_height;
};

const Model& model_of(Kind kind) {
    static constexpr Model locker{{89, -201}, anim::open, snd_open_locker, {0, -200}, 450};
    static constexpr Model crate{{0, -93}, anim::open, snd_chest_open, {0, -150}, 400};
    static constexpr Model medkits{{89, -167}, anim::open_medkit, snd_open_locker, {0, -200}, 450};

    if (kind == Kind::o_locker) return locker;
    // Any kind other than the locker and the crate gets the medkit locker's model.
    return kind == Kind::o_loot_crate ? crate : medkits;
}

}  // namespace

void LootContainer::read_settings(Settings& settings) {
    settings.read("lock", lock);
    settings.read("lock_amount", lock_amount);
    // The level becomes the number of pins in the lockpicking game, so it is checked here, for
    // every kind of container.
    if (lock_amount < 1 || lock_amount > 3) settings.fail("lock_amount", "must be 1, 2 or 3");

    if (kind() == Kind::o_loot_crate) {
        // A crate starts from a key card instead of scrap. This comes before read_goods, which may
        // put the room's own choice in its place.
        contents.item = Item::key_card;
        return read_goods(settings, "loot", "amount");
    }
    settings.read("empty", empty);
    if (holds_medkits()) return read_medkits(settings);
    read_goods(settings, "item_drop", "amount_drop");
}

void LootContainer::read_goods(Settings& settings, std::string_view item_name, std::string_view amount_name) {
    read_item(settings, item_name, contents.item);
    settings.read(amount_name, contents.count);
    settings.read("nut_create", nut_create);
    settings.read("nut_amount", nut_amount);
    settings.read("module_create", module_create);
    settings.read("module_type", module_type);
}

void LootContainer::read_medkits(Settings& settings) {
    int loot = 0;
    settings.read("loot", loot);
    // The one number covers both shelves: 1 is small, 2 is medium, 3 is both, and anything else
    // leaves them bare.
    small_medkit = loot == 1 || loot == 3;
    medium_medkit = loot == 2 || loot == 3;
}

void LootContainer::create() {
    fake_light_ini(*this, sp_light, 0.5, 0.5, colour::green, 0.7);
    move_light(transform()(model_of(kind()).lamp));
    show_lock();
    show_medkits(!empty);
}

void LootContainer::unlock() {
    lock = false;
    show_lock();
}

void LootContainer::show_lock() {
    Light_Color = lock ? colour::red : colour::green;
    show_signal(skeleton, lock);
}

void LootContainer::show_medkits(bool inside) {
    if (!holds_medkits()) return;
    const auto show = [&](SlotId shelf, AttachmentId medkit, bool held) {
        // An empty attachment clears the shelf, so the same call serves to fill it in create() and
        // to bare it when the contents fly out.
        skeleton.set_attachment(shelf, inside && held ? medkit : AttachmentId{});
    };
    show(slot::locker_medkit_1, attachment::locker_medkit_1, medium_medkit);
    show(slot::locker_medkit_2, attachment::locker_medkit_2, small_medkit);
}

void LootContainer::step() {
    constexpr int steps_to_loot = 10;
    if (opened) return;

    // The lamp would show through the cover of a secret area, so it is dark while the container
    // overlaps one.
    Light_Active = !overlaps(Kind::o_secret_black);
    if (!tried()) return;
    if (lock) return try_lock();

    open(model_of(kind()).opening, steps_to_loot);
    // Runs once, since opened is now set and later steps return at the top.
    fake_light_remove(*this);
}

void LootContainer::try_lock() {
    const o_player& hero = *game.hero();
    // Returning before take_use() leaves the press unconsumed while the hero reloads.
    if (hero.reloading) return;

    take_use();
    if (!game.belongings.inventory.has(Item::lockpick)) return rattle();

    game.audio.play(snd_door_lock_picking);
    auto& lockpick = game.create<o_lockpick>(hero.position() + o_lockpick::above_hero);
    // The attempt reports back through this handle. Winning only clears the lock, so the hero must
    // use the container again to open it.
    lockpick.lock_id = *this;
    lockpick.lock_amount = lock_amount;
}

void LootContainer::on_alarm(int /*number*/) {
    game.audio.play(model_of(kind()).sound);
    show_medkits(false);
    if (!empty) throw_contents();
}

void LootContainer::throw_contents() {
    const Vec2 mouth = position() + model_of(kind()).mouth;

    if (small_medkit) drop_item(game, mouth, Item::small_medkit, 1).toss(locker_toss);
    if (medium_medkit) drop_item(game, mouth, Item::medium_medkit, 1).toss(locker_toss);
    // The medkit locker stops here, as its settings never fill in contents, nuts or a module.
    if (holds_medkits()) return;

    // The stack comes out only when neither nuts nor a module are set. Those two can come
    // together: nut_amount 3 with a module gives three single nuts and the module.
    if (!nut_create && !module_create) drop_item(game, mouth, contents.item, contents.count).toss(locker_toss);
    for (int nut = 0; nut_create && nut < nut_amount; ++nut) drop_nut(game, mouth).toss(locker_toss);
    if (module_create) drop_module(game, mouth, module_type).toss(locker_toss);
}

void LootContainer::draw(Canvas& canvas) {
    draw_self(canvas);
    // A level of 0 tells the prompt that nothing is locked.
    offer(on_offer(), {.height = model_of(kind()).prompt_height, .lock = lock ? lock_amount : 0});
}

}  // namespace vk
