#pragma once

#include "interface/screens/firearm_screen.hpp"

namespace vk {

class ModuleScreen final : public FirearmScreen {
public:
    explicit ModuleScreen(o_interface& interface) : FirearmScreen(interface, Control::fit_module) {}

private:
    void work_on(int firearm_index) override;
    void draw_work(Canvas& canvas, const Firearm& firearm) override;
    void draw_slot_module(Canvas& canvas, const Firearm& firearm) const;
};

}  // namespace vk
