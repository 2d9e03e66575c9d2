#pragma once

#include "frame/object.hpp"

namespace vk {

/// Lives as long as a game is being played: keeps the music going and autosaves at the start of every room.
class o_gameplay : public Object {
public:
    static constexpr Kind object_index = Kind::o_gameplay;
    using Object::Object;

    void create() override;
    void step() override;
    void room_start() override;

    int enemy_die_amount = 0;  ///< Kills since an arena last reset it.

private:
    void keep_playing(SoundId music, bool wanted) const;
};

/// The loading room's controller: after a second it rebuilds the game from the save file.
class o_loading : public Object {
public:
    static constexpr Kind object_index = Kind::o_loading;
    using Object::Object;

    void step() override;
    void draw_gui(Canvas& canvas) override;

private:
    int percent_timer = 0;
    double percent_title = 0;
};

/// Creates what a game needs beside its rooms: the play controller, the interface (which reads the saved game) and the
/// two sticks, each unless it exists.
void begin_play(Game& game);
/// Destroys the play controller and the interface. What they held is still in the save file.
void end_play(Game& game);

}  // namespace vk
