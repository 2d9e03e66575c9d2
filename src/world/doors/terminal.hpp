#pragma once

#include "hero/usable.hpp"
#include "world/doors/door.hpp"

namespace vk {

/// Takes one key card and unlocks its door for good. The two kinds differ in the card.
class Terminal : public Usable {
public:
    using Usable::Usable;

    static constexpr double dist = 150;

    void read_settings(Settings& settings) override { settings.read("door", door); }
    void create() override;
    void on_alarm(int number) override;
    void step() override;
    void draw(Canvas& canvas) override;

    Handle<Door> door;
    bool key_insert = false;  ///< It is refusing, or it is spent.
    bool key_use = false;     ///< It has taken its card.

private:
    bool ready() const { return !key_insert && hero_within(dist); }
    void answer(SoundId sound, AttachmentId sign, Colour light);
};

}  // namespace vk
