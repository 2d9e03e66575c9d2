/*
 * Maps the game's screen flags to screen objects through a table searched from the top, so the
 * first raised flag wins. The screen is built when its entry first comes up and kept while that
 * entry stays the match, which preserves its pick and its slide. A change of entry replaces it,
 * and no raised flag destroys it.
 */
#include "interface/screens/open_screen.hpp"

#include "interface/interface.hpp"
#include "interface/screens/container_screen.hpp"
#include "interface/screens/craft_screen.hpp"
#include "interface/screens/inventory_screen.hpp"
#include "interface/screens/module_screen.hpp"
#include "interface/screens/skills_screen.hpp"
#include "interface/screens/upgrade_screen.hpp"

namespace vk {
namespace {

template <class T>
std::unique_ptr<Screen> make(o_interface& interface) {
    return std::make_unique<T>(interface);
}

}  // namespace

// One row of the table: the flag to test and the function that builds the screen for it. entry_
// points at such a row between calls, which is why the table in get is static.
struct OpenScreen::Entry {
    bool Screens::*flag;
    std::unique_ptr<Screen> (*make)(o_interface& interface);
};

OpenScreen::OpenScreen(o_interface& interface) : interface_(interface) {}

// Defined here, where Screen is a complete type, because the unique_ptr needs that to delete it
// and the header only declares the class.
OpenScreen::~OpenScreen() = default;

Screen* OpenScreen::get() {
    // The container comes first, because a chest raises the inventory's flag too.
    static constexpr std::array entries{
        Entry{&Screens::container_open, make<ContainerScreen>},
        Entry{&Screens::equipment_open, make<InventoryScreen>},
        Entry{&Screens::upgrade_player_open, make<SkillsScreen>},
        Entry{&Screens::craft_open, make<CraftScreen>},
        Entry{&Screens::module_weapon_open, make<ModuleScreen>},
        Entry{&Screens::upgrade_weapon_open, make<UpgradeScreen>},
    };
    const Screens& flags = interface_.game.screens;
    const auto* open = std::ranges::find_if(entries, [&](const Entry& entry) { return flags.*entry.flag; });
    if (open == entries.end()) {
        restart();
    } else if (open != entry_) {
        // Reached only when the match has changed. The pointer returned before this dies with the
        // old screen, so callers should ask anew and not store it.
        entry_ = open;
        screen_ = open->make(interface_);
    }
    return screen_.get();
}

void OpenScreen::restart() {
    entry_ = nullptr;
    screen_.reset();
}

}  // namespace vk
