#pragma once

#include "world/breakables/breakable.hpp"

namespace vk {

/// One good hit lights it. It burns, blinking, for most of a second, and takes everything near along.
class o_barrel final : public Breakable {
public:
    static constexpr Kind object_index = Kind::o_barrel;
    explicit o_barrel(Game& game);

    void read_settings(Settings& settings) override { settings.ignore("item_drop"); }
    void on_alarm(int number) override;

private:
    enum Alarm { fuse, blink };

    void break_apart() override;
    void blink_white();
};

}  // namespace vk
