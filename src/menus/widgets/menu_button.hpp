#pragma once

#include <string_view>

#include "frame/game.hpp"
#include "frame/text.hpp"
#include "menus/widgets/slide_in.hpp"

namespace vk {

/// A control that swells and turns blue under the first finger. It is hit where it rests, wherever it is drawn.
class MenuButton {
public:
    /// Once a step, before any input.
    void ease();
    /// Asked only while the page takes input, so that a locked button does not look pressed.
    bool tapped(const Game& game, const Rect& area);

    void draw(Canvas& canvas, Vec2 at, std::string_view label) const;
    void draw_icon(Canvas& canvas, Vec2 at, SpriteId icon) const;

private:
    bool held = false;
    double gui_scale = 1;
};

/// The square button in a lower corner.
class CornerButton {
public:
    enum class Leads { back, to_skins };

    explicit CornerButton(Leads leads) : leads_(leads) {}

    void ease() { button.ease(); }
    bool tapped(const Game& game);
    void draw(Canvas& canvas, const Game& game, const SlideIn& slide) const;

private:
    Vec2 centre(const Game& game) const;

    Leads leads_;
    MenuButton button;
};

/// The sound of a choice, and of a move between choices.
void play_choice(Game& game);
void play_move(Game& game);

/// Centred, and outlined so that it can be read over any scene.
void draw_menu_text(Canvas& canvas, FontId font, Vec2 at, std::string_view text, double scale = 1,
                    Colour colour = colour::light_grey);
void draw_heading(Canvas& canvas, const Game& game, Text heading, const SlideIn& slide,
                  Colour colour = colour::light_grey);
/// Dims the world behind a menu that opens during play.
void draw_shade(Canvas& canvas, const Game& game);

}  // namespace vk
