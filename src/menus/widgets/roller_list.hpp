#pragma once

#include <string>
#include <vector>

#include "menus/widgets/menu_button.hpp"

namespace vk {

/// Names down the left of the screen, which roll past a highlight in the middle.
class RollerList {
public:
    /// The frames of the check box.
    enum class Mark { empty, ticked, locked };

    struct Entry {
        std::string name;
        Mark mark = Mark::empty;
    };

    void ease() { selectedAnim = lerp(selectedAnim, selected, 0.1); }
    /// W and S, or a touch above or below the highlight. Says whether it moved; it wraps at both ends.
    bool roll(Game& game);
    void draw(Canvas& canvas, const Game& game, const SlideIn& slide) const;

    std::vector<Entry> entries;
    int selected = 0;

private:
    void draw_entry(Canvas& canvas, int index, Vec2 at) const;
    int size() const { return static_cast<int>(entries.size()); }

    double selectedAnim = 0;
};

}  // namespace vk
