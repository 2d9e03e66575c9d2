#pragma once

#include "interface/screens/firearm_screen.hpp"

namespace vk {

class UpgradeScreen final : public FirearmScreen {
public:
    using FirearmScreen::FirearmScreen;

private:
    void work_on(int firearm_index) override;
    void draw_work(Canvas& canvas, const Firearm& firearm) override;
    void buy(Firearm& firearm, int track);
    static void draw_pips(Canvas& canvas, const Rect& cell, int level, double pulse);

    std::array<double, 3> pulses{1, 1, 1};  ///< By track: the height of its filled pips.
};

}  // namespace vk
