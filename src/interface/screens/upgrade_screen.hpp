#pragma once

#include "interface/rules/upgrades.hpp"
#include "interface/screens/firearm_screen.hpp"

namespace vk {

class UpgradeScreen final : public FirearmScreen {
public:
    using FirearmScreen::FirearmScreen;

private:
    void work_on(int firearm_index) override;
    void draw_work(Canvas& canvas, int firearm_index) override;
    /// The firearm, and how far along each track it has come.
    void upgrade_weapon_level(Canvas& canvas, int firearm_index);
    /// What the next level of the track costs and gives, until the track is complete.
    void upgrade_weapon_desc(Canvas& canvas, const UpgradeTrack& track, const Firearm& firearm) const;
    void buy(Firearm& firearm, int track);
    static void draw_pips(Canvas& canvas, const Rect& cell, int level, double pulse);

    std::array<double, 3> pulses{1, 1, 1};  ///< By track: the height of its filled pips.
};

}  // namespace vk
