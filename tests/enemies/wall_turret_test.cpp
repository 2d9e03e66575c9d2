/*
 * Checks a wall turret's timing, aim, turning limit and need for a clear line of sight.
 */
#include "enemies/wall_turret.hpp"

#include <gtest/gtest.h>

#include "enemies/den.hpp"

namespace vk {
namespace {

// The first burst has shots 8 steps apart, from 161 to 193, and the next begins at 300. Each
// bullet is destroyed once noted, or it would be noted again on the next step.
TEST(WallTurret, FiresBurstsOfFiveOnItsTimer) {
    Den den;
    den.place("o_turret_wall 6000 1000 shoot_speed=100 shoot_delay=55");
    std::vector<int> shots;
    for (int step = 1; step <= 305; ++step) {
        den.step();
        if (den.game.exists(Kind::o_bullet_turret_wall)) shots.push_back(step);
        den.game.destroy_all(Kind::o_bullet_turret_wall);
    }
    EXPECT_EQ(shots, (std::vector{161, 169, 177, 185, 193, 300}));
}

TEST(WallTurret, FiresAlongItsBarrelHoweverItIsMountedAndCannotBeDodged) {
    for (const char* mount : {"1000 1900", "3000 1900 image_xscale=-1", "2000 1200 image_angle=270",
                              "2000 1200 image_angle=90 image_xscale=-1", "2300 1200 type=2"}) {
        SCOPED_TRACE(mount);
        Den den({.saved = "dodge=100"});
        const auto& turret = den.place<o_turret_wall>(std::string("o_turret_wall ") + mount + " shoot_speed=30");
        den.steps_until_one(Kind::o_bullet_turret_wall);
        // A new bullet nearer to the hero than the turret has left on his side.
        EXPECT_LT(den.game.first(Kind::o_bullet_turret_wall)->distance_to(den.hero()), turret.distance_to(den.hero()));
        EXPECT_GT(den.steps_until_hero_is_hurt(30), 0);
        EXPECT_EQ(den.wounds(), 1);
    }
}

TEST(WallTurret, AWatchfulOneTurnsNoFartherThanItsClampAndHoldsFireWithoutSight) {
    Den den;
    const auto& turret = den.place<o_turret_wall>("o_turret_wall 2800 1500 type=2 shoot_speed=30");
    den.step(10);
    EXPECT_EQ(turret.angle, 230);
    // The wall stands at 2400, between turret and hero, before the first shot is due; then nothing
    // is fired for 1000 steps.
    den.place("o_coll 2400 1600 image_yscale=10");
    EXPECT_EQ(den.steps_until_one(Kind::o_bullet_turret_wall), -1);
}

}  // namespace
}  // namespace vk
