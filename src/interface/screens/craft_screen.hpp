/*
 * Adds recipe crafting to the base screen, which reaches it through the two private overrides, so
 * input and drawing start from Screen's step and draw.
 */
#pragma once

#include "interface/rules/crafting.hpp"
#include "interface/screens/screen.hpp"

namespace vk {

class CraftScreen final : public Screen {
public:
    using Screen::Screen;

private:
    void take_input() override;
    void draw_content(Canvas& canvas) override;
    void try_craft(const Recipe& recipe);
    void deliver(const Stack& product);
    void craft_components(Canvas& canvas, const Recipe& recipe) const;
    void draw_progress(Canvas& canvas) const;
};

}  // namespace vk
