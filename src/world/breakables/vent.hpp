#pragma once

#include <optional>
#include <string>

#include "world/breakables/breakable.hpp"

namespace vk {

/// The grate of a duct. Breaking it opens the way, uncovers what lies behind, and may let something out.
class o_ventilation final : public Breakable {
public:
    static constexpr Kind object_index = Kind::o_ventilation;
    explicit o_ventilation(Game& game);

    void read_settings(Settings& settings) override;
    void create() override;

private:
    void break_apart() override;
    void release_enemy();

    std::string secret_floor_1;
    bool enemy_create = false;
    std::optional<Kind> enemy;
    double xx = 0;
    double yy = 0;
    double xscale = 1;
    Handle<> coll;
};

}  // namespace vk
