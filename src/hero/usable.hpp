#pragma once

#include <array>
#include <string>

#include "frame/object.hpp"

namespace vk {

struct Prompt {
    static constexpr int one_bullet = -1;

    double height = 0;  ///< Above its owner's origin.
    int lock = 0;       ///< The lock level, 1 to 3; 0 for none.
    int gears = 0;      ///< The price in nuts, or `one_bullet`.
};

/// The sign that floats above what the hero can use. It stays where it was made.
class o_textbox : public Object {
public:
    static constexpr Kind object_index = Kind::o_textbox;
    using Object::Object;

    void draw(Canvas& canvas) override;

    Prompt prompt;

private:
    bool shown() const;
};

/// Something that the hero works with E or the touch action button.
class Usable : public Object {
public:
    using Object::Object;

    void on_destroy() override { text_destroy(); }

protected:
    /// From origin to origin. Nothing is in reach of a dead hero.
    bool hero_within(double dist) const;
    /// Whether the hero's feet are in `reach`, which is measured from this object's origin.
    bool hero_inside(const Rect& reach) const;

    /// E was pressed, or the touch action pulse is up.
    bool use_pressed() const;
    /// The usual gate: no input lock, and neither the inventory nor the skills are open.
    bool hero_free() const;
    bool use_requested() const { return use_pressed() && hero_free(); }
    /// Spends the pulse, so that nothing else takes it, stops the hero and takes the prompt down.
    void take_use();

    /// For the draw handler: keeps the prompt up exactly while `offered`.
    void offer(bool offered, const Prompt& prompt);
    void text_create(const Prompt& prompt);
    void text_destroy();

private:
    Handle<o_textbox> my_textbox;
};

struct Description {
    std::string name;
    int rare = 0;
    std::string desc;
    std::string stats;  ///< Up to three lines, one for each number.
    std::array<double, 3> stats_number{};
};

/// A card that describes something in the world, in the manner of the prompt.
class o_descbox : public Object {
public:
    static constexpr Kind object_index = Kind::o_descbox;
    using Object::Object;

    void draw(Canvas& canvas) override;

    Description description;
};

void text_desc_create(Object& owner, Handle<o_descbox>& my_descbox, Description description);
void text_desc_destroy(Object& owner, Handle<o_descbox>& my_descbox);

}  // namespace vk
