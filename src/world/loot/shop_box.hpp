#pragma once

#include "interface/pickups.hpp"
#include "world/loot/strongbox.hpp"

namespace vk {

/// Shows one stack under glass and sells it for nuts.
class o_shop_box : public Strongbox {
public:
    static constexpr Kind object_index = Kind::o_shop_box;
    using Strongbox::Strongbox;

    void read_settings(Settings& settings) override;
    void create() override;
    void on_alarm(int number) override;
    void step() override;
    void draw(Canvas& canvas) override;

    Item shop_item = Item::none;
    int shop_item_amount = 0;
    int gears = 0;  ///< The price.

private:
    Handle<> coll_lock;   ///< The shelf that the goods lie on. What has never touched real ground cannot be picked up.
    Handle<Pickup> inst;  ///< The goods.
};

}  // namespace vk
