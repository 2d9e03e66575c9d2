/*
 * Runs a card terminal from press to answer. A use press near an idle terminal tries to take the
 * matching card from the hero's belongings; success unlocks the linked door, failure shows a red
 * refusal that an alarm clears after a second. While key_insert is set, further presses and the
 * prompt are held off.
 */
#include "world/doors/terminal.hpp"

#include "art/fixtures.hpp"
#include "art/frame.hpp"
#include "frame/text.hpp"
#include "hero/player.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

struct Reader {
    Item card;
    AttachmentId asking, accepted, refused;
};

// Every kind but o_terminal_card gets the secret card and its signs.
Reader reader_of(Kind kind) {
    if (kind == Kind::o_terminal_card) return {Item::key_card, attachment::card, attachment::sign1, attachment::sign2};
    return {Item::secret_key_card, attachment::card2, attachment::sign3, attachment::sign4};
}

}  // namespace

void Terminal::create() {
    image_speed = 0.5;
    skeleton.set_attachment(slot::card, reader_of(kind()).asking);
}

void Terminal::step() {
    if (!ready() || !use_pressed()) return;
    if (game.controls.click || game.controls.player_disable || game.screens.equipment_open) return;

    take_use();
    game.hero()->stand_by();
    // Set for either answer, but only a refusal starts the alarm that clears it, so a terminal
    // that took its card stays spent.
    key_insert = true;

    const Reader reader = reader_of(kind());
    key_use = game.belongings.take(reader.card);
    if (key_use) {
        answer(snd_terminal_true, reader.accepted, Colour::bgr(32768));
        set_lock(door, false);
    } else {
        answer(snd_terminal_false, reader.refused, colour::red);
        alarm[0] = seconds(1);
    }
}

void Terminal::answer(SoundId sound, AttachmentId sign, Colour light) {
    constexpr Vec2 display{0, -347};
    game.audio.play(sound);
    skeleton.set_attachment(slot::card, sign);
    fake_light_ini(*this, sp_light, 0.5, 0.5, light, 1);
    move_light(position() + display);
}

void Terminal::on_alarm(int /*number*/) {
    key_insert = false;
    fake_light_remove(*this);
    skeleton.set_attachment(slot::card, reader_of(kind()).asking);
}

void Terminal::draw(Canvas& canvas) {
    draw_self(canvas);
    offer(ready(), {.height = 450});
}

}  // namespace vk
