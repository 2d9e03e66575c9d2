#pragma once

#include "interface/rules/modules.hpp"
#include "interface/screens/firearm_screen.hpp"

namespace vk {

class ModuleScreen final : public FirearmScreen {
public:
    explicit ModuleScreen(o_interface& interface) : FirearmScreen(interface, Control::fit_module) {}

private:
    void work_on(int firearm_index) override;
    void draw_work(Canvas& canvas, int firearm_index) override;
    /// The firearm and its two sockets, with what is fitted in them.
    void draw_slot_module(Canvas& canvas, int firearm_index) const;
    /// Ticks the cell of a module that a socket of the firearm took. Cells count from 1.
    static void draw_weapon_check(Canvas& canvas, int cell_number, const Firearm& firearm, Vec2 at);
    void draw_button_equip_module(Canvas& canvas, const Firearm& firearm, Module module) const;
};

}  // namespace vk
