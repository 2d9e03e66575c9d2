#pragma once

#include <string>
#include <vector>

#include "hero/player.hpp"
#include "rehearsal/rehearsal.hpp"

namespace vk {

struct RoomPlan {
    Room as = Room::rm_level_1;
    /// As `parse_placement` takes them: "o_door 3000 2000 id=100001 door_lock=true".
    std::vector<std::string> objects;
    /// Keys of the saved game to start from: "hp=3 item0_i=13 item0_n=1".
    std::string saved;
    RehearsalOptions options;
};

/// A game in one empty hall, with the hero standing on its floor, the camera and the light controller.
class TestRoom : public Rehearsal {
public:
    static constexpr Vec2 size{12000, 2400};
    static constexpr double floor = 2000;
    static constexpr Vec2 start{2000, floor};

    explicit TestRoom(const RoomPlan& plan = {});

    /// The same hall for another room, for an exit to lead to.
    static RoomLayout hall(const std::vector<std::string>& objects = {});

    /// Throws when there is none.
    o_player& hero() const;

    template <class T = Instance>
    T& place(std::string_view text) {
        return dynamic_cast<T&>(game.place(parse_placement(text)));
    }

    /// Puts a finger (touch point 1 for the movement stick, 2 for the aim stick) on a stick and pushes it all the way.
    /// Takes one step, in which the stick is still in its middle.
    void push_move_stick(double direction);
    void push_aim_stick(double direction);
    void release_sticks();
    void tap_button(TouchButtons::Button button);

private:
    void push_stick(Kind stick, int point, double direction);
};

}  // namespace vk
