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
    change_room_if_asked();
}

void Game::replace_room(Room room, RoomLayout layout) {
    replaced_rooms_[room] = std::move(layout);
}

RoomLayout Game::layout_of(Room room) {
    const auto replaced = replaced_rooms_.find(room);
    RoomLayout layout = replaced != replaced_rooms_.end()
                            ? replaced->second
                            : RoomLayout::load(assets.folder / "rooms" / (std::string(find_room(room)->name) + ".tmx"));
    if (!layout.spaces.empty()) layout.add({.type = "o_scenery"});
    return layout;
}

bool Game::screen_up() const {
    return screens.any() || exists(Kind::o_pause) || exists(Kind::o_death_screen);
}

}  // namespace vk
