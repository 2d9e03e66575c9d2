#pragma once

#include "hero/usable.hpp"

namespace vk {

/// The workbench, the module bench or the upgrade bench: each opens its screen.
class Bench : public Usable {
public:
    using Usable::Usable;

    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;

private:
    bool& screen_open() const;
    bool offered() const { return hero_within(100) && !screen_open(); }
};

}  // namespace vk
