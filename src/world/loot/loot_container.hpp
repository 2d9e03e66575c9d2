#pragma once

#include "world/loot/strongbox.hpp"

namespace vk {

/// The locker, the crate and the medkit locker. Opened, each throws what the room put into it.
class LootContainer : public Strongbox {
public:
    using Strongbox::Strongbox;

    void read_settings(Settings& settings) override;
    void create() override;
    void on_alarm(int number) override;
    void step() override;
    void draw(Canvas& canvas) override;

    void unlock();

    bool lock = false;
    int lock_amount = 1;  ///< The lock's level, 1 to 3.

    bool empty = false;
    Stack contents{Item::scrap, 1};  ///< Unless it holds nuts or a module.
    bool nut_create = false;
    int nut_amount = 1;
    bool module_create = false;
    int module_type = 1;
    bool small_medkit = false;
    bool medium_medkit = false;

private:
    bool holds_medkits() const { return kind() == Kind::o_locker_medkit; }
    void read_medkits(Settings& settings);
    void read_goods(Settings& settings, std::string_view item_name, std::string_view amount_name);
    void try_lock();
    void show_lock();
    void show_medkits(bool inside);
    void throw_contents();
};

}  // namespace vk
