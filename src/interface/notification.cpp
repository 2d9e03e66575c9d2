/*
 * Shows one message at a time above the hero; it grows in, waits 1.5 seconds, then fades and
 * destroys itself.
 */
#include "interface/notification.hpp"

#include "hero/player.hpp"
#include "interface/interface.hpp"

namespace vk {

void notify(Game& game, Message message) {
    game.destroy_all(Kind::o_notification);
    // The message is set after create() has run, so create() cannot use it.
    game.create<o_notification>().message = std::move(message);
}

bool notify_politely(Game& game, Message message) {
    // The refused message is dropped, not queued.
    if (game.exists(Kind::o_notification)) return false;
    notify(game, std::move(message));
    return true;
}

void o_notification::user_event(int /*number*/) {
    scale = 0;
    not_alpha = 1;
    fade_away = false;
    alarm[0] = seconds(1.5);
}

void o_notification::draw(Canvas& canvas) {
    scale = lerp(scale, 1, 0.2);
    if (const o_player* hero = game.hero(); hero != nullptr && hud_shown(game)) {
        font_set(canvas, FontId::notification, HAlign::centre, VAlign::middle);
        const double line_height = canvas.measure("M").y + 15;
        const std::string amount = message.amount > 0 ? "+" + number_text(message.amount) + " " : "";
        draw_text_outline(canvas, {hero->x, hero->y - 320 - line_height}, amount + message.text,
                          {.scale = scale, .colour = message.colour, .alpha = not_alpha});
    }
    // Outside the test for the hero, so an unseen message still expires. Fading takes nine draws,
    // from 1 to about 0.1.
    if (fade_away) not_alpha -= 0.1;
    if (not_alpha < 0.15) destroy();
}

}  // namespace vk
