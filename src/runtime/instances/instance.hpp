#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/animation/skeleton.hpp"
#include "runtime/collision/shape.hpp"
#include "runtime/geometry.hpp"
#include "runtime/graphics/look.hpp"
#include "runtime/instances/handle.hpp"
#include "runtime/instances/kind_table.hpp"

namespace rt {

class Canvas;
class Settings;
struct Sprite;

/// The answer of a service outside the game, by key: numbers and texts.
using AsyncValue = std::variant<double, std::string>;
using AsyncResult = std::map<std::string, AsyncValue, std::less<>>;

/// One thing in a room. A kind is a class that overrides the handlers it needs; its default values are its member
/// initialisers.
class Instance {
    // What every phase of a step reads of every instance comes first, beside the pointer to its handlers, so that a
    // pass over the whole room touches as few cache lines of each instance as it can.
    const KindInfo* traits_ = nullptr;
    const Sprite* sprite_ = nullptr;
    std::uint64_t serial_ = 0;  ///< Creation order.
    Kind kind_{};
    bool active_ = true;  ///< Whether the anchor points here; kept here too, since every phase asks.
    bool destroyed_ = false;
    SpriteId sprite_id_;
    int id_ = 0;

public:
    explicit Instance(World& world);
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance();

    // Handlers, in the order of a life and of a step.
    /// Takes a placed instance's settings. Every instance of the room stands in its place, and none has run `create`.
    virtual void read_settings(Settings& /*settings*/) {}
    virtual void create() {}
    virtual void room_start() {}
    virtual void async_result(const AsyncResult& /*result*/) {}
    virtual void begin_step() {}
    virtual void on_alarm(int /*number*/) {}
    virtual void step() {}
    virtual void outside_view() {}
    virtual void outside_room() {}
    /// Once a step for each instance of `KindTraits::touches` that it overlaps.
    virtual void collision(Instance& /*other*/) {}
    virtual void end_step() {}
    /// The skeleton is posed and may be overridden.
    virtual void animation_update() {}
    /// A sprite's frames have run out (`end` is then empty) or a skeleton's animation has.
    virtual void animation_end(const AnimationEnd& /*end*/) {}
    virtual void draw(Canvas& canvas) { draw_self(canvas); }
    virtual void draw_gui_begin(Canvas& /*canvas*/) {}
    virtual void draw_gui(Canvas& /*canvas*/) {}
    virtual void user_event(int /*number*/) {}
    virtual void room_end() {}
    /// Only when `destroy` is called, not when the room ends.
    virtual void on_destroy() {}
    /// However it ends.
    virtual void clean_up() {}

    /// For tools: the health of a kind that has any.
    virtual std::optional<double> health() const { return std::nullopt; }

    Kind kind() const { return kind_; }
    const KindInfo& traits() const { return *traits_; }
    bool is(Kind kind) const { return kind_ == kind || traits_->parent == kind; }
    int id() const { return id_; }
    /// Neither destroyed nor deactivated.
    bool exists() const { return active_; }
    const Anchor& anchor() const { return anchor_; }

    /// The handler that calls this still runs to its end.
    void destroy();
    void deactivate();
    void activate();

    Vec2 position() const { return {x, y}; }
    void move_to(Vec2 place) { x = place.x, y = place.y; }
    void move_by(Vec2 offset) { move_to(position() + offset); }
    double distance_to(const Instance& other) const { return distance(position(), other.position()); }
    double direction_to(const Instance& other) const { return direction_between(position(), other.position()); }

    // Built-in motion.
    Vec2 velocity() const { return polar(speed, direction); }
    void set_velocity(Vec2 velocity);
    void motion_add(double added_direction, double added_speed);
    void move_towards(Vec2 point, double new_speed);

    /// Both also take over the mask, unless the kind has one of its own.
    void set_sprite(SpriteId sprite);
    void set_rig(RigId rig);
    SpriteId sprite() const { return sprite_id_; }
    /// Of the sprite, or of the skeleton's first track.
    int image_number() const;
    /// Of the sprite's or the rig's box, times the scale.
    double sprite_width() const { return box_.width() * image_xscale; }
    double sprite_height() const { return box_.height() * image_yscale; }
    Transform transform() const { return Transform::of(position(), image_xscale, image_yscale, image_angle); }
    Look look() const;
    void draw_self(Canvas& canvas) const;

    /// The mask as it stands in the world, moved by `offset`, and the upright rectangle around that.
    Shape shape(Vec2 offset = {}) const;
    Rect bbox() const;

    // What the mask would meet if it were moved by `offset`. An instance never meets itself.
    bool overlaps(const Instance& other, Vec2 offset = {}) const;
    bool overlaps(Kind kind, Vec2 offset = {}) const { return meeting(kind, offset) != nullptr; }
    Instance* meeting(Kind kind, Vec2 offset = {}) const;
    std::vector<Instance*> all_meeting(Kind kind, Vec2 offset = {}) const;
    template <class T>
    T* meeting(Vec2 offset = {}) const {
        return static_cast<T*>(meeting(T::object_index, offset));
    }

    // In the order in which the phases of a step read them.
    int depth = 0;  ///< Greater is farther back.
    bool visible = true;
    double speed = 0;
    /// Steps until `on_alarm` is called with that number; 0 when not set.
    std::array<int, 8> alarm{};
    double image_index = 0;  ///< The sprite's frame. A skeleton keeps its own.
    double image_speed = 1;  ///< Of the sprite and of the skeleton alike.
    double x = 0;
    double y = 0;
    double image_xscale = 1;
    double image_yscale = 1;
    double image_angle = 0;
    double image_alpha = 1;
    Colour image_blend = white;
    Rect mask;
    double direction = 0;
    Skeleton skeleton;

private:
    friend class World;

    void count_down_alarms();
    void animate();
    void take_picture_size(const Rect& box, const Rect& picture_mask);
    bool upright() const { return image_angle == 0 && !traits_->round; }
    void set_active(bool active);

    World& world_;
    Anchor anchor_;
    Rect box_;
    double reach_ = 0;
};

}  // namespace rt
