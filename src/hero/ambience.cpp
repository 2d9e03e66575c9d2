/*
 * Compares, for each sound zone in a fixed table, whether the listener overlaps it now with what
 * the last call saw, and calls the mixer only on a change.
 */
#include "hero/ambience.hpp"

#include "frame/object.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

constexpr double fade_ms = 200;

struct Zone {
    Kind kind;
    SoundId loop;
    double fade_in_ms;
};

// A zone's index here is also its index in `inside_`, so the two must have the same length.
constexpr std::array zones{
    Zone{Kind::o_coll_wind, snd_snow_wind, 0},
    Zone{Kind::o_coll_elevator_engine, snd_elevator_engine_bg, fade_ms},
    Zone{Kind::o_coll_conveyor, snd_engine_conveyor, fade_ms},
};

}  // namespace

void Ambience::follow(const Object& listener) {
    Mixer& audio = listener.game.audio;
    for (std::size_t i = 0; i < zones.size(); ++i) {
        const Zone& zone = zones[i];
        const bool inside = listener.overlaps(zone.kind);
        if (inside == inside_[i]) continue;

        inside_[i] = inside;
        if (inside) {
            // Leaving a zone only turns its gain down, so the earlier run may still be playing
            // when the listener comes back.
            audio.stop(zone.loop);
            audio.set_gain(zone.loop, 0);
            audio.set_gain(zone.loop, 1, zone.fade_in_ms);
            audio.play(zone.loop, {.priority = 0, .loop = true});
        } else {
            audio.set_gain(zone.loop, 0, fade_ms);
        }
    }
}

}  // namespace vk
