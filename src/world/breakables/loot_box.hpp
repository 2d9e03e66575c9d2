/*
 * Declares a breakable that starts out holding one scrap, which the room's settings may change or,
 * with empty, leave out along with the bonus.
 */
#pragma once

#include "world/breakables/breakable.hpp"

namespace vk {

/// Breaks into what it holds.
class o_loot_box final : public Breakable {
public:
    static constexpr Kind object_index = Kind::o_loot_box;
    explicit o_loot_box(Game& game);

    void read_settings(Settings& settings) override;

    Item item_drop = Item::scrap;
    int item_amount = 1;
    bool empty = false;

private:
    void break_apart() override;
    void spill(Item item, int amount);
};

}  // namespace vk
