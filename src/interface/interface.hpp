#pragma once

#include "frame/object.hpp"
#include "interface/button.hpp"
#include "interface/hud/achievement_sign.hpp"
#include "interface/hud/boss_bar.hpp"
#include "interface/hud/hud.hpp"
#include "interface/hud/quick_bar.hpp"
#include "interface/rules/crafting.hpp"
#include "interface/screens/open_screen.hpp"

namespace vk {

/// Holds the HUD and the screens, and decides which screen is open. A new one starts from the saved game.
class o_interface : public Object {
public:
    static constexpr Kind object_index = Kind::o_interface;
    using Object::Object;

    void create() override;
    void on_alarm(int /*number*/) override { game.controls.click = false; }
    void step() override;
    void draw_gui(Canvas& canvas) override;

    // What the rest of the game tells it.
    void show_health_lost() { hud.show_health_lost(); }
    void show_armor_lost() { hud.show_armor_lost(); }
    void show_shot_fired() { hud.show_shot_fired(); }
    void show_reserve_changed() { hud.show_reserve_changed(); }
    void show_nut_gained() { hud.show_nut_gained(); }
    void show_level_gained() { hud.show_level_gained(); }
    void show_boss_hit() { boss_bar.count_draw_color = 0; }
    void start_boss_fight();

    bool hide = false;          ///< Nothing of the GUI is drawn, and the logic of its drawing waits.
    bool death_screen = false;  ///< The hero has died, and the death screen is coming.
    bool boss_start = false;    ///< A boss fight is on.

    Hud hud{game};
    BossBar boss_bar;
    AchievementSign achievement_sign;
    Crafting crafting;

private:
    bool in_play() const;
    void take_escape();
    void take_switch();
    void take_inventory_key();
    void close_screens();
    void await_death_screen();

    bool can_switch_screens() const;
    void draw_corner_buttons(Canvas& canvas) const;
    void draw_boss_fight(Canvas& canvas);

    Button inventory_button{game, Control::inventory};
    Button pause_button{game, Control::pause};
    QuickBar quick_bar{game};
    OpenScreen screen{*this};
    int death_screen_timer = 0;
};

/// The interface exists and is not hidden.
bool hud_shown(const Game& game);

}  // namespace vk
