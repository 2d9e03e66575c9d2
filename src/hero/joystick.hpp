#pragma once

#include <optional>

#include "frame/object.hpp"

namespace vk {

/// A floating stick: it takes one finger and measures it from its own centre, which is its position on the GUI layer.
class Joystick : public Object {
public:
    using Object::Object;

    void create() override;
    void step() override;
    void draw_gui(Canvas& canvas) override;

    /// Where it rests.
    virtual Vec2 home() const = 0;

    double radius = 0;

protected:
    /// While it is not in service it is neither worked nor drawn, and its vector stands as it was.
    virtual bool in_service() const;
    /// Says whether it takes a finger that is down there, and may move under it.
    virtual bool capture(Vec2 finger) = 0;
    virtual bool may_release() const { return true; }
    virtual void released() {}
    virtual void dragged(Vec2 /*finger*/) {}
    virtual void publish(Vec2 vector) = 0;
    virtual SpriteId knob() const = 0;

    static constexpr double edge_gap = 100;

private:
    void follow_finger();

    double scale = 0.9;
    std::optional<int> touch_device;
    Vec2 vector_;
    Vec2 knob_offset_;
};

/// Moves the hero, or the remote robot.
class o_joystick final : public Joystick {
public:
    static constexpr Kind object_index = Kind::o_joystick;
    using Joystick::Joystick;

    Vec2 home() const override;

private:
    bool capture(Vec2 finger) override;
    void dragged(Vec2 finger) override;
    void publish(Vec2 vector) override;
    SpriteId knob() const override;
};

/// Aims and works the item in hand.
class o_joystick_shooting final : public Joystick {
public:
    static constexpr Kind object_index = Kind::o_joystick_shooting;
    using Joystick::Joystick;

    Vec2 home() const override;
    /// Zeroes the aim, as if the stick stood in its middle.
    void centre();

private:
    bool in_service() const override;
    bool capture(Vec2 finger) override;
    bool may_release() const override;
    void released() override;
    void publish(Vec2 vector) override;
    SpriteId knob() const override;
    void set_aim(Vec2 vector, bool pushed);

    int timer = 0;  ///< Steps spent within the threshold. Until it has run out, the last aim lingers.
};

void show_joysticks(Game& game, bool shown);

}  // namespace vk
