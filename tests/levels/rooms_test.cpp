#include <algorithm>

#include <gmock/gmock.h>

#include "runtime/assets.hpp"
#include "support/test_room.hpp"
#include "world/lifts/huge_lift.hpp"

namespace vk {
namespace {

std::vector<const Placement*> exits_of(const RoomLayout& layout) {
    std::vector<const Placement*> exits;
    for (const Placement& placed : layout.objects) {
        if (placed.type == "o_coll_transition") exits.push_back(&placed);
    }
    return exits;
}

int target_of(const Placement& exit) {
    const auto target = std::ranges::find(exit.properties, "target_room", &Setting::name);
    return target == exit.properties.end() ? -1 : std::stoi(target->value);
}

// By number, as the exits and the save file know the rooms, so that a wrong number in a room file shows: the crash
// site, each group of levels with the rest room after it, the first boss among them, the last boss and the ship.
TEST(Rooms, EveryExitLeadsOnToTheNextRoomOfTheGame) {
    const std::vector<int> order{10, 2,  32, 3,  1,  4,  31, 5,  6,  9,  33, 7,  11, 8,  34, 12, 41, 13, 35,
                                 15, 18, 17, 36, 14, 16, 20, 27, 38, 30, 28, 19, 42, 29, 39, 40, 43, 44, 46};
    const TestRoom room;
    std::vector<int> visited{order.front()};
    while (visited.size() <= order.size()) {
        const RoomInfo* info = find_room(static_cast<Room>(visited.back()));
        ASSERT_NE(info, nullptr) << "after " << visited.size() << " rooms: no room " << visited.back();
        const RoomLayout layout =
            RoomLayout::load(room.game.assets.folder / "rooms" / (std::string(info->name) + ".tmx"));
        const std::vector<const Placement*> exits = exits_of(layout);
        if (exits.empty()) break;
        ASSERT_EQ(exits.size(), 1U) << info->name;
        visited.push_back(target_of(*exits.front()));
    }
    EXPECT_EQ(visited, order);
}

// The bugs that drop onto the hoist of level 7 wait for whoever rides it, wherever on the cabin that is.
TEST(Rooms, TheHoistIsAmbushedThreeTimesWhereverOnItsCabinTheHeroRides) {
    for (const double side : {-1, 1}) {
        SCOPED_TRACE(side);
        Rehearsal room;
        room.enter(Room::rm_level_7);
        auto& lift = *room.game.first<o_elevator_huge>();
        lift.y = lift.down_pos;
        o_player& hero = *room.game.hero();
        hero.move_to({lift.x, lift.y - 52});
        hero.invulnerable = 1'000'000;
        room.step();
        room.tap(Key::E);
        ASSERT_FALSE(lift.at_bottom());

        const double against_the_shaft = 356 - 50;  // the shaft is 712 wide
        hero.x = lift.x + side * against_the_shaft;
        room.step_until([&] { return lift.at_top(); }, 2000);
        EXPECT_FALSE(room.game.exists(Kind::o_coll_event_enemy_create_hatch));
    }
}

}  // namespace
}  // namespace vk
