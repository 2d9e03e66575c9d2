#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/audio/mixer.hpp"
#include "runtime/graphics/canvas.hpp"
#include "runtime/input.hpp"
#include "runtime/instances/world.hpp"
#include "runtime/platform.hpp"
#include "runtime/random.hpp"
#include "runtime/rooms/room_layout.hpp"
#include "runtime/rooms/settings.hpp"
#include "runtime/rooms/sprite_layer.hpp"

namespace rt {

struct Assets;

/// Like `Kind`, defined by the game.
enum class Room : int;

/// What the runtime has to be told about a game.
struct Blueprint {
    KindTable kinds;
    std::vector<LayerName> layers;  ///< Farthest first.
    Kind solid;                     ///< Fills what a room's spaces leave.
};

/// Runs a world: its rooms, its steps and its drawing, with the services that instances use.
class Engine : public World {
public:
    Engine(const Blueprint& blueprint, const Assets& assets, Platform& platform);

    /// One step, ending with the draw handlers, which fill `canvas`. Sound goes to `speakers`, if any.
    void step(AudioDevice* speakers = nullptr);
    /// The first half of a step's drawing, for tools that want another view of it.
    void draw_world();
    std::int64_t steps_run() const { return steps_run_; }

    /// The room changes when the phase under way, or else the first of the next step, has ended.
    void room_goto(Room room) { next_room_ = room; }
    Room room() const { return room_; }
    const RoomLayout& layout() const { return layout_; }
    Vec2 room_size() const { return layout_.size; }
    /// The layer at that depth, which must be one of the blueprint's.
    SpriteLayer& layer(int depth);

    /// Adds an instance to the running room as if the room had placed it.
    Instance& place(const Placement& placement);

    /// Every instance hears of it at the start of the next step.
    void post(AsyncResult result) { async_results_.push_back(std::move(result)); }
    /// Re-seeds `random` from the platform.
    void randomize() { random.reseed(platform.entropy()); }
    double milliseconds() const { return static_cast<double>(platform.microseconds()) / 1000; }

    const Assets& assets;
    Platform& platform;
    Input input;
    Random random;
    Mixer audio;
    Canvas canvas;

    Vec2 view_size;  ///< What `view` measures at the start of every room.
    Rect view;       ///< The part of the room that is on screen.
    Vec2 gui_size;

protected:
    virtual RoomLayout layout_of(Room room) = 0;
    /// Asked as each step begins: keys that have gone down since the last step belong to what is up (`Input`).
    virtual int front() const { return Input::play; }
    void change_room_if_asked();

private:
    template <class Visit>
    void run_phase(Visit&& visit);
    void deliver_async_results();
    void run_collisions(Instance& instance) const;
    void draw_gui();

    void build_room(RoomLayout layout);
    Instance& add_placed(const Placement& placement);
    SpriteLayer* layer_named(std::string_view name);

    const Blueprint& blueprint_;
    Room room_{};
    std::optional<Room> next_room_;
    RoomLayout layout_;
    std::vector<SpriteLayer> layers_;
    std::vector<AsyncResult> async_results_;
    std::int64_t steps_run_ = 0;
};

}  // namespace rt
