#include "world/lifts/huge_lift.hpp"

#include "frame/camera.hpp"
#include "sounds.hpp"

namespace vk {

void o_elevator_huge::step() {
    if (!_hit || ++timer_hit < seconds(0.5)) return;
    timer_hit = 0;
    _hit = false;
}

void o_elevator_huge::hit_hatch() {
    if (_hit) return;
    _hit = true;
    ++hit_amount;
    game.audio.play(snd_hatch_lock);
    if (!hatch_broken()) return;
    game.audio.play(snd_hatch_open);
    screenshake(game, 15, 10);
}

}  // namespace vk
