/*
 * Ties the world, its state and the save file together, supplies room layouts and decides which
 * screen the keys belong to. Construction fills the state with fallbacks before it looks for
 * damage; `start` then has to be called to enter the first room.
 */
#include "frame/game.hpp"

#include "frame/content.hpp"
#include "frame/save_file.hpp"
#include "frame/save_keys.hpp"

namespace vk {

Game::Game(const Content& content, Platform& platform, const std::optional<std::filesystem::path>& save_path)
    : Engine(content.blueprint, content.assets, platform),
      content(content),
      save_file(save_path, [&platform](const std::string& line) { platform.say(line); }),
      language(content.english) {
    for (const SaveKey& key : save_keys(*this)) key.set(key.fallback);
    look_for_damage(*this);
}

Game::~Game() {
    // Clean-up handlers reach for the state, so they must run while it is still here.
    clear_room(true);
}

void Game::start() {
    room_goto(Room::rm_init);
    // Carries out the request now rather than leaving it for later.
    change_room_if_asked();
}

void Game::replace_room(Room room, RoomLayout layout) {
    replaced_rooms_[room] = std::move(layout);
}

RoomLayout Game::layout_of(Room room) {
    const auto replaced = replaced_rooms_.find(room);
    // Works on a copy, so the scenery object added below never gets into the stored replacement.
    RoomLayout layout = replaced != replaced_rooms_.end()
                            ? replaced->second
                            : RoomLayout::load(assets.folder / "rooms" / (std::string(find_room(room)->name) + ".tmx"));
    if (!layout.spaces.empty()) layout.add({.type = "o_scenery"});
    return layout;
}

ButtonState Game::in_front(Key key) const {
    return front() == Input::play ? input.in_play(key) : input.on_screen(key);
}

int Game::front() const {
    // Told apart from every set of open screens, which neither ever opens above.
    constexpr int pause_menu = 1 << 6;
    constexpr int death_screen = 1 << 7;
    // Tested first, so the death screen wins if the pause menu is up too.
    if (exists(Kind::o_death_screen)) return death_screen;
    if (exists(Kind::o_pause)) return pause_menu;
    return screens.open_ones();
}

}  // namespace vk
