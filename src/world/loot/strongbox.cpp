/*
 * Shared opening and refusal for boxes: open() consumes the use, marks the box opened for good and
 * sets alarm 0, whose handler in the derived class releases the contents.
 */
#include "world/loot/strongbox.hpp"

#include "art/fixtures.hpp"
#include "sounds.hpp"

namespace vk {

bool Strongbox::on_offer() const {
    return !opened && hero_within(dist) && !game.exists(Kind::o_lockpick);
}

void Strongbox::open(AnimationId animation, int steps_to_loot) {
    take_use();
    opened = true;
    alarm[0] = steps_to_loot;
    skeleton.play_once(animation);
}

void Strongbox::rattle() {
    game.controls.action = false;
    game.audio.play(snd_lock);
    skeleton.play_once(anim::lock);
}

}  // namespace vk
