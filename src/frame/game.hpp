#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "frame/kind.hpp"
#include "frame/room_table.hpp"
#include "frame/state/state.hpp"
#include "frame/text_table.hpp"
#include "runtime/engine.hpp"
#include "runtime/ini_store.hpp"
#include "runtime/steps.hpp"

namespace vk {

struct Content;
class o_player;

/// One running game: the world, the game-wide state and the save file.
class Game final : public Engine, public State {
public:
    /// With an empty `save_path` the save file lives in memory only; with none it has nowhere to go, and every save
    /// fails.
    Game(const Content& content, Platform& platform, const std::optional<std::filesystem::path>& save_path);
    ~Game() override;

    /// Enters the start-up room, which leads straight on to the main menu.
    void start();
    /// For tools and tests: `room` is built from this layout instead of its file.
    void replace_room(Room room, RoomLayout layout);

    /// Null in the menus, while the game is paused and once the hero has died.
    o_player* hero() const;
    bool hero_died() const { return exists(Kind::o_player_die); }
    bool changing_room() const { return exists(Kind::o_transition); }
    const RoomInfo& room_info() const { return *find_room(room()); }
    /// A key as what is in front sees it: the screen that is up, or else play.
    ButtonState in_front(Key key) const;

    const Content& content;
    IniStore save_file;
    TextTable language;
    Vec2 window_size;  ///< What the window should measure when it opens.
    /// On Windows the main menu asks for it whenever it is entered; whatever shows the game does it and clears this.
    bool centre_window = false;
    /// Until a save fails, and again once one works: the player is told of the next failure.
    bool tell_of_failed_save = true;

private:
    RoomLayout layout_of(Room room) override;
    /// Which of the interface's screens, the pause menu and the death screen is up, if any.
    int front() const override;

    std::map<Room, RoomLayout> replaced_rooms_;
};

}  // namespace vk
