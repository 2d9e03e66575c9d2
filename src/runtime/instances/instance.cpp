/*
 * Gives an instance its motion, picture, mask, alarms and animation, and keeps its anchor in line
 * with whether it is active. The sprite or rig supplies the box and, where the kind has none, the
 * mask; position, scale and angle place that mask in the room for the overlap tests. Alarms and
 * animation call handlers that may end the instance, so both ask `exists()` again as they go.
 */
#include "runtime/instances/instance.hpp"

#include "runtime/animation/rig.hpp"
#include "runtime/graphics/canvas.hpp"
#include "runtime/instances/world.hpp"

namespace rt {

Instance::Instance(World& world) : world_(world), anchor_(std::make_shared<Instance*>(this)) {}

// Handles share the anchor and may outlive the instance, so it is emptied here and they read as
// gone.
Instance::~Instance() {
    *anchor_ = nullptr;
}

void Instance::destroy() {
    world_.remove(*this, World::Ending::destroyed);
}

void Instance::deactivate() {
    set_active(false);
}

void Instance::activate() {
    if (!destroyed_) set_active(true);
}

void Instance::set_active(bool active) {
    active_ = active;
    *anchor_ = active ? this : nullptr;
}

// A zero velocity has no direction, so the last one is kept and the instance still faces the way
// it went.
void Instance::set_velocity(Vec2 velocity) {
    speed = length(velocity);
    if (speed > 0) direction = direction_of(velocity);
}

void Instance::motion_add(double added_direction, double added_speed) {
    set_velocity(velocity() + polar(added_speed, added_direction));
}

void Instance::move_towards(Vec2 point, double new_speed) {
    direction = direction_between(position(), point);
    speed = new_speed;
}

void Instance::set_sprite(SpriteId sprite) {
    sprite_id_ = sprite;
    sprite_ = sprite ? &world_.atlas()[sprite] : nullptr;
    if (sprite_ != nullptr) take_picture_size(sprite_->box, sprite_->mask);
}

void Instance::set_rig(RigId rig) {
    const Rig& data = world_.rigs()[rig];
    skeleton = Skeleton(data);
    reach_ = data.reach;
    take_picture_size(data.box, data.mask);
}

// Not called when the sprite is cleared, so the last box and mask then stay.
void Instance::take_picture_size(const Rect& box, const Rect& picture_mask) {
    box_ = box;
    if (traits_->mask.empty()) mask = picture_mask;
}

int Instance::image_number() const {
    if (skeleton) return skeleton.frame_count();
    return sprite_ != nullptr ? sprite_->frame_count() : 0;
}

Look Instance::look() const {
    return {.frame = image_index,
            .xscale = image_xscale,
            .yscale = image_yscale,
            .angle = image_angle,
            .colour = image_blend,
            .alpha = image_alpha};
}

void Instance::draw_self(Canvas& canvas) const {
    if (sprite_ != nullptr) canvas.sprite(sprite_id_, position(), look());
    if (!skeleton) return;

    // Posing is the costly part, so a skeleton out of sight is not even posed.
    const double reach = reach_ * std::max(std::abs(image_xscale), std::abs(image_yscale));
    if (canvas.visible().grown(reach).contains(position()))
        skeleton.draw(canvas, transform(), image_blend, image_alpha);
}

// `bbox` calls back here only at an angle other than 0, where `upright()` is false, so the two
// never call each other in a circle.
Shape Instance::shape(Vec2 offset) const {
    if (upright()) return Shape(bbox().moved(offset));
    const Transform placement = Transform::of(position() + offset, image_xscale, image_yscale, image_angle);
    return traits_->round ? Shape::ellipse(mask, placement) : Shape::box(mask, placement);
}

Rect Instance::bbox() const {
    if (image_angle != 0) return shape().bounds();
    // Stretching a mask over a rectangle divides, and its edges must still come out exactly where they were drawn.
    const auto scaled = [](double edge, double scale) {
        // Rounding to steps of 1/1048576 removes the error of a divided scale: 49 times 1/49 comes
        // out just below 1 and is rounded to 1.
        constexpr double fineness = 1 << 20;
        return std::abs(scale) == 1 ? edge * scale : std::rint(edge * scale * fineness) / fineness;
    };
    return Rect::between({x + scaled(mask.left, image_xscale), y + scaled(mask.top, image_yscale)},
                         {x + scaled(mask.right, image_xscale), y + scaled(mask.bottom, image_yscale)});
}

bool Instance::overlaps(const Instance& other, Vec2 offset) const {
    if (&other == this || !other.exists() || mask.empty() || other.mask.empty()) return false;
    return shape(offset).overlaps(other.shape());
}

Instance* Instance::meeting(Kind kind, Vec2 offset) const {
    if (mask.empty() || !world_.exists(kind)) return nullptr;
    return world_.first_in(shape(offset), kind, this);
}

std::vector<Instance*> Instance::all_meeting(Kind kind, Vec2 offset) const {
    if (mask.empty() || !world_.exists(kind)) return {};
    return world_.all_in(shape(offset), kind, this);
}

void Instance::count_down_alarms() {
    for (std::size_t number = 0; number < alarm.size(); ++number) {
        // An alarm set to 1 fires in this pass. A handler that sets a higher-numbered alarm has it
        // counted down in the same pass, a lower one or its own only in the next.
        if (alarm[number] > 0 && exists() && --alarm[number] == 0) on_alarm(static_cast<int>(number));
    }
}

void Instance::animate() {
    if (skeleton) {
        // A handler may start another animation, so the ends are copied before any is reported.
        std::array<AnimationEnd, 4> ends;
        const auto ended = skeleton.advance(image_speed);
        // Ends beyond the fourth are not reported.
        const std::size_t count = std::min(ended.size(), ends.size());
        std::copy_n(ended.begin(), count, ends.begin());
        animation_update();
        for (std::size_t i = 0; i < count && exists(); ++i) animation_end(ends[i]);
    } else if (sprite_ != nullptr) {
        const double frames = sprite_->frame_count();
        image_index += image_speed * sprite_->frames_per_step;
        if (image_index >= 0 && image_index < frames) return;
        // Wraps in both directions: of 8 frames, 8.5 becomes 0.5 and -0.25 becomes 7.75. The end
        // is reported once, however many rounds were passed, and after the wrap, so that the
        // handler's own changes stand.
        image_index -= frames * std::floor(image_index / frames);
        animation_end({});
    }
}

}  // namespace rt
