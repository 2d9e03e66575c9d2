/*
 * Lets the player roll through the skins, try each on and save an unlocked one. The roller's
 * selection drives the figure, the Select button and what is saved.
 */
#include "menus/skins_screen.hpp"

#include "art/hero.hpp"
#include "hero/skins.hpp"

namespace vk {

void o_player_skins::create() {
    // Skins count from 1 but entries from 0, so skin 3 is entries[2]; highlighted_skin() adds the
    // 1 back.
    for (int skin = 1; skin <= skins_count; ++skin) skins.entries.push_back({game.language[skin_name(skin)]});
    mark_skins();
    skeleton.play(anim::idle);
    try_on_skin(*this, highlighted_skin());
}

void o_player_skins::mark_skins() {
    using enum RollerList::Mark;
    for (int skin = 1; RollerList::Entry & entry : skins.entries) {
        // Locked is tested first and so wins over chosen.
        entry.mark = skin_locked(game, skin) ? locked : skin_chosen(game, skin) ? ticked : empty;
        ++skin;
    }
}

void o_player_skins::ease() {
    skins.ease();
    select.ease();
}

void o_player_skins::take_input() {
    const bool tapped = select.tapped(game, Rect::centred(select_place(), {300, 100}));
    if ((tapped || game.in_front(Key::Space).pressed) && can_select()) {
        play_choice(game);
        SAVE_SKIN(game, highlighted_skin());
        // Marks are worked out again after saving, so that the tick can follow the choice.
        mark_skins();
    }
    if (skins.roll(game)) try_on_skin(*this, highlighted_skin());
}

void o_player_skins::draw_content(Canvas& canvas) {
    skins.draw(canvas, game, slide);
    if (!can_select()) return;
    select.draw(canvas, select_place() + Vec2{0, game.gui_size.y * slide.rows_away}, game.language[Text::select]);
}

}  // namespace vk
