/*
 * Lights the flares at both ends of a beam. The end flare's alarm throws one spark and sets itself
 * again two steps later; go_out hides flare and light and clears that alarm, so that no more
 * sparks follow.
 */
#include "world/machines/laser_glow.hpp"

#include "art/frame.hpp"

namespace vk {
namespace {

constexpr int spark_interval = 2;
constexpr ParticleType spark{
    .sprite = sp_dust,
    .size = {0.7, 0.7, -0.05},
    .speed = {13, 15, -0.2},
    .direction = {0, 360},
    .life = {30, 35},
    .colour = laser_red,
};

}  // namespace

void LaserGlow::light_up(double light_scale) {
    image_xscale = image_yscale = 0.5;
    fake_light_ini(*this, sp_light, light_scale, light_scale, laser_red, 1);
}

void LaserGlow::go_out() {
    image_alpha = 0;
    Light_Active = false;
    alarm[0] = 0;
}

void LaserEndGlow::create() {
    light_up(0.7);
    alarm[0] = spark_interval;
}

void LaserEndGlow::on_alarm(int /*number*/) {
    emit(spark, 1);
    alarm[0] = spark_interval;
}

}  // namespace vk
