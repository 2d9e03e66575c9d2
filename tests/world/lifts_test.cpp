/*
 * Checks that lifts, platforms, cargo carriers, cabins and conveyors carry their riders, stop
 * where they should and answer their buttons. The shared table of rides gives each deck's text and
 * its expected end, and several tests pick entries from it by index. Most tests put a rider on a
 * deck with board or move_to, set the deck going by key, button or its own fields, and follow it
 * step by step. Contact is measured through gap, and step_until gives the number of steps taken,
 * or -1 when its condition never came true.
 */
#include "art/lifts.hpp"

#include <gtest/gtest.h>

#include "enemies/enemy.hpp"
#include "sounds.hpp"
#include "support/test_room.hpp"
#include "world/hazards/hatch.hpp"
#include "world/lifts/carrier.hpp"
#include "world/lifts/conveyor.hpp"
#include "world/lifts/huge_lift.hpp"
#include "world/lifts/large_lift.hpp"
#include "world/lifts/stream.hpp"

namespace vk {
namespace {

// Zero when the rider rests on the deck, positive when it is above and negative when it has sunk
// in, since y grows downwards.
double gap(const Instance& rider, const Instance& deck) {
    return deck.bbox().top - rider.bbox().bottom;
}

// The hero's origin is at his feet, so putting it at the deck's top leaves him standing there.
void board(TestRoom& room, const Instance& deck) {
    room.hero().move_to({deck.x, deck.bbox().top});
}

/// The stops are no whole number of moves apart.
struct Ride {
    std::string deck;
    // Where the deck must come to rest; it is compared exactly, so overshooting by a fraction
    // fails.
    Vec2 end;
    // False for the sideways rides, which are then tested standing and walking only.
    bool carries_a_jump = true;
};

// Tests below refer to these by position, such as rides[4] for the huge lift and rides[10] for the
// sideways platform, so a new ride belongs at the end. From 1948 to 1401 is 547: at 8 a step, 68
// moves cover 544 and the last must be cut to 3.
const std::vector<Ride> rides{
    {"o_elevator 5000 1948 up_pos=1401 down_pos=1948", {5000, 1401}},
    {"o_elevator 5000 1401 up_pos=1401 down_pos=1948", {5000, 1948}},
    {"o_elevator_large 5000 1948 up_pos=1401 down_pos=1948", {5000, 1401}},
    {"o_elevator_large 5000 1401 up_pos=1401 down_pos=1948", {5000, 1948}},
    {"o_elevator_huge 5000 1948 up_pos=1401 down_pos=1948", {5000, 1401}},
    {"o_elevator_move 5000 1948 type=2 spd=12 up_pos=1101 down_pos=1948", {5000, 1101}},
    {"o_elevator_move 5000 1101 type=2 spd=12 up_pos=1101 down_pos=1948", {5000, 1948}},
    {"o_elevator_move 5000 1100 type=1 spd=14 up_pos=1100", {5000, 1940}},
    {"o_cargo 5000 1800 left_pos=5000 right_pos=7003", {7003, 1800}, false},
    {"o_cargo_large 7003 1800 left_pos=5000 right_pos=7003", {5000, 1800}, false},
    {"o_elevator_move_hor 5000 1800 spd=12 left_pos=5000 right_pos=7003", {7003, 1800}, false},
};

enum class Gait { standing, walking, jumping };

// Returns nothing because the ASSERT macros require it; a failed one ends this ride alone and the
// caller goes on to the next.
void ride_to_the_end(const Ride& ride, Gait gait) {
    TestRoom room({.as = Room::rm_level_8});
    const auto& deck = room.place<Deck>(ride.deck);
    o_player& hero = room.hero();
    board(room, deck);
    room.tap(Key::E);

    for (int step = 0; deck.position() != ride.end; ++step) {
        ASSERT_LT(step, 600);
        // Pressed a few steps in, when the ride has already begun.
        if (gait == Gait::jumping && step == 4) room.game.input.key_down(Key::Space);
        // Turns round every 8 steps, right at 0, left at 8, right at 16, so the hero paces about
        // the middle and does not walk off the edge.
        if (gait == Gait::walking && step % 8 == 0) {
            room.game.input.release_all();
            room.game.input.key_down(step % 16 == 0 ? Key::D : Key::A);
        }
        room.step();

        // Holds for a jumper too: he may be above the deck but never inside it.
        ASSERT_GE(gap(hero, deck), 0) << step;
        if (gait != Gait::jumping) {
            ASSERT_LT(gap(hero, deck), 1) << step;
        }
        if (gait == Gait::standing) {
            ASSERT_EQ(hero.x, deck.x) << step;
        }
    }
    room.game.input.release_all();
    // A jumper may still be in the air when the deck arrives, so he gets 60 steps to land.
    // Overlapping the deck when shifted down by 1 means standing on it.
    EXPECT_GE(room.step_until([&] { return hero.overlaps(deck, {0, 1}); }, 60), 0);
}

TEST(Decks, TheHeroRidesEachForAWholeTripStandingWalkingAndJumping) {
    for (const Ride& ride : rides) {
        SCOPED_TRACE(ride.deck);
        ride_to_the_end(ride, Gait::standing);
        ride_to_the_end(ride, Gait::walking);
        if (ride.carries_a_jump) ride_to_the_end(ride, Gait::jumping);
    }
}

TEST(Decks, OtherRidersKeepTheirPlaceWhetherTheyStepBeforeTheDeckOrAfter) {
    // The numbers are positions in rides, naming the decks that each kind is tried on.
    const std::vector<std::pair<std::string, std::vector<std::size_t>>> riders{
        {"o_enemy_bug", {0, 1, 2, 3, 4, 8, 9}},
        {"o_enemy_spike", {0, 1, 2, 3, 4, 8, 9}},
        {"o_box", {0, 1, 2, 3, 8}},
        {"o_mine", {0, 1, 2, 3, 4, 8, 9}},
        {"o_turret", {0, 1}},
        {"o_player_die", {0, 1, 2, 3, 4, 5, 6, 8, 9, 10}},
    };
    for (const auto& [kind, rides_taken] : riders) {
        for (const std::size_t index : rides_taken) {
            for (const bool rider_first : {true, false}) {
                const Ride& ride = rides[index];
                SCOPED_TRACE(kind + " on " + ride.deck);
                TestRoom room({.as = Room::rm_level_8});
                // Placed at 0 0 for now, because the order of placing is what this loop varies;
                // the seat is taken below, once both exist.
                Instance* rider = rider_first ? &room.place(kind + " 0 0") : nullptr;
                auto& deck = room.place<Deck>(ride.deck);
                if (!rider_first) rider = &room.place(kind + " 0 0");
                // Keeps an enemy from walking off by itself, so that any shift is the deck's
                // doing.
                if (auto* enemy = dynamic_cast<o_enemy_parent*>(rider)) enemy->stun(1000);

                // Raises the origin by as much as the mask reaches below it, which puts the bottom
                // edge on the deck's top; a mask that ends above its origin gets no correction.
                rider->move_to({deck.x, deck.bbox().top - std::max(rider->mask.bottom, 0.0)});
                const Vec2 seat = rider->position() - deck.position();
                const Vec2 way = ride.end - deck.position();
                // Each ride runs along one axis, so the sum keeps its direction: (0, -547) gives
                // -1 and (2003, 0) gives 1.
                deck.dir = sign(way.x + way.y);
                deck.move_speed = 8;
                const auto unseated = [&] { return distance(rider->position() - deck.position(), seat) >= 1; };
                // Ends at the first slip of a whole unit as well, which leaves the deck short of
                // its end and so fails the check below.
                room.step_until([&] { return deck.position() == ride.end || unseated(); }, 600);
                EXPECT_EQ(deck.position(), ride.end);
            }
        }
    }
}

TEST(Lift, ItsButtonCallsItDownOnlyFromTheTopAndIsLetGoWhenItIsBack) {
    TestRoom room({.objects = {"o_elevator 2600 1401 id=100001 up_pos=1401 down_pos=1948 button=100002",
                               "o_elevator_button 2000 2000 id=100002 elevator=100001"}});
    auto& lift = *room.game.first<o_elevator>();
    const auto& button = *room.game.placed<CallButton>(100002);
    room.tap_button(TouchButtons::action);
    ASSERT_GT(room.step_until([&] { return lift.at_bottom(); }, 100), 0);
    // The button stays down while the lift is away and comes up only once it is back at the top.
    EXPECT_TRUE(button.pressed);
    EXPECT_FALSE(room.game.audio.is_playing(snd_elevator_engine));

    lift.lock = true;  // which holds it only at the top
    board(room, lift);
    room.tap_button(TouchButtons::action);
    ASSERT_GT(room.step_until([&] { return lift.at_top(); }, 100), 0);
    EXPECT_FALSE(button.pressed);
    room.tap(Key::E);
    EXPECT_FALSE(lift.moving());
    EXPECT_FALSE(room.game.exists(Kind::o_textbox));
}

TEST(Lift, LeavesAHeroAloneWhoWaitsAtTheEdgeOfTheLanding) {
    TestRoom room({.objects = {"o_coll 5200 1349 width=500 height=100"}});
    auto& lift = room.place<Lift>(rides[0].deck);
    room.hero().move_to({5210, 1349});
    lift.dir = -1;
    lift.move_speed = 8;
    // The 90 steps outlast the climb, which takes about 69 at 8 a step, and -1 says the hero's
    // height never changed.
    EXPECT_EQ(room.step_until([&] { return room.hero().y != 1349; }, 90), -1);
}

TEST(HugeLift, SealsItsShaftAndKeepsOneRoofWithItsWalkersThroughEveryRide) {
    TestRoom room({.objects = {"o_coll 5500 300 id=101042"}});
    auto& lift = room.place<o_elevator_huge>(rides[4].deck);
    for (int trip = 0; trip < 2; ++trip) {
        board(room, lift);
        room.tap(Key::E);
        // A new bug is set on the roof for each trip, at the height the roof has at that moment.
        auto& bug = room.place<o_enemy_parent>("o_enemy_bug 5000 " + std::to_string(lift.roof->bbox().top));
        bug.stun(1000);
        ASSERT_GT(room.step_until([&] { return lift.at_top(); }, 200), 0);
        EXPECT_EQ(gap(bug, *lift.roof), 0);
        // At the top this key must not start the lift; the way down is asked for through
        // button_down.
        room.tap(Key::E);
        EXPECT_FALSE(lift.moving());

        lift.button_down = true;
        ASSERT_GT(room.step_until([&] { return lift.at_bottom(); }, 200), 0);
        EXPECT_EQ(lift.y - lift.roof->y, 635);
        room.step(30);
    }
    // Two trips must not leave a second one behind.
    EXPECT_EQ(room.game.count(Kind::o_coll_elevator_event), 1);
    // The plan puts its wall at y 300, yet after the rides one must be found at y 1900.
    EXPECT_NE(room.game.collision_point({5500, 1900}, Kind::o_coll), nullptr);
}

TEST(HugeLift, ItsHatchCountsABlowOncePerRingAndSwingsBackHalfASecondAfterEachEvenOnceBroken) {
    TestRoom room;
    auto& lift = room.place<o_elevator_huge>(rides[4].deck);
    const auto hatch = [&] { return lift.skeleton.animation(1); };
    for (int blow = 1; blow <= 4; ++blow) {
        lift.hit_hatch();
        room.step(10);
        // Must neither raise the count nor restart the ring.
        if (blow < 3) lift.hit_hatch();  // while the first still rings
        EXPECT_EQ(lift.hit_amount, blow);
        EXPECT_EQ(hatch(), blow < 3 ? anim::lock : anim::open);
        // Ten steps of the half second have passed already. Had the extra blow started the ring
        // anew, the wait would be those ten steps longer.
        EXPECT_NEAR(room.step_until([&] { return hatch() == AnimationId{}; }, 60), seconds(0.5) - 10, 1);
    }
}

TEST(Stream, ItsButtonReversesTheCabinsWhichEndOutsideTheRoom) {
    TestRoom room(
        {.as = Room::rm_level_9, .objects = {"o_coll_event_elevators 0 0", "o_elevator_large_button 2000 2000"}});
    ASSERT_GT(room.step_until([&] { return room.game.exists(Kind::o_elevator_large); }, 360), 0);
    // The cabin is destroyed during the test, and a handle can be asked whether it still exists
    // where a plain reference would dangle.
    const Handle<Deck> cabin = *room.game.first<o_elevator_large>();
    room.step(50);
    EXPECT_EQ(cabin->position(), (Vec2{5480, 900}));

    room.tap(Key::E);
    room.tap(Key::E);  // too soon to count
    // A second reversal would have turned the speed back, so -8 shows that just one press counted.
    EXPECT_EQ(cabin->v_speed, -8);
    EXPECT_GT(room.step_until([&] { return !cabin; }, 200), 0);
    // Enough time has passed for this press to count, and it turns the stream back to 1.
    room.tap(Key::E);
    EXPECT_EQ(stream_direction(room.game), 1);
}

TEST(Stream, ACabinCarriesTheHeroBothWaysAndSetsHimDownOnTheFloor) {
    TestRoom room({.as = Room::rm_level_9, .objects = {"o_coll_event_elevators 0 0"}});
    auto& spawner = *room.game.first<o_coll_event_elevators>();
    const auto& cabin = room.place<Deck>("o_elevator_large 5480 1200");
    board(room, cabin);
    const auto unseated = [&] { return gap(room.hero(), cabin) < 0 || gap(room.hero(), cabin) >= 1; };
    for (const double speed : {8, -8}) {
        EXPECT_EQ(room.step_until(unseated, 40), -1);
        EXPECT_EQ(cabin.v_speed, speed);
        EXPECT_FALSE(room.game.exists(Kind::o_textbox));
        // Reversing after both rounds leaves the stream going down again, which the last part
        // needs.
        spawner.reverse();
    }

    // From about 1200 down to 2200 takes some 125 steps at 8 each. The cabin sinks through the
    // floor while the hero has to stay on it.
    ASSERT_GT(room.step_until([&] { return cabin.y > TestRoom::floor + 200; }, 200), 0);
    EXPECT_NEAR(room.hero().y, TestRoom::floor, 1);
}

TEST(Stream, ItsButtonCanSetOffAHatchEvent) {
    TestRoom room({.as = Room::rm_level_9,
                   .objects = {"o_elevator_large_button 2000 2000 id=100001", "o_hatch 9000 1500 id=100002",
                               "o_coll_event_1 0 0 button=100001 hatch1=100002"}});
    room.tap(Key::E);
    EXPECT_NEAR(room.step_until([&] { return room.game.first<o_hatch>()->hatch_active; }, 200), seconds(3), 2);
}

TEST(Carrier, ItsButtonFetchesTheLargeOneFromTheRight) {
    TestRoom room({.objects = {"o_cargo_large 6000 2000 id=100001 left_pos=3000 right_pos=6000 button=100002",
                               "o_cargo_button 2000 2000 id=100002 elevator=100001"}});
    const auto& carrier = *room.game.first<o_cargo_large>();
    room.tap(Key::E);
    // The way from 6000 to 3000 at 15 a step takes 200 steps.
    EXPECT_NEAR(room.step_until([&] { return carrier.at_left(); }), 3000 / 15.0, 1);
    room.tap(Key::E);
    // With the carrier already fetched, a further press must not leave the button down.
    EXPECT_FALSE(room.game.placed<CallButton>(100002)->pressed);
}

TEST(Carrier, TakesOnlyTheFirstEnemyOnItsBackAlong) {
    TestRoom room({.as = Room::rm_level_8});
    auto& carrier = room.place<Deck>(rides[8].deck);
    std::vector<o_enemy_parent*> bugs;
    // The bug placed first, on the left, is the one taken along; the other has to stay at 5150
    // while the deck moves on beneath it.
    for (const double aside : {-150, 150}) {
        bugs.push_back(&room.place<o_enemy_parent>("o_enemy_bug 0 0"));
        bugs.back()->move_to({carrier.x + aside, carrier.bbox().top});
        bugs.back()->stun(1000);
    }
    carrier.dir = 1;
    carrier.move_speed = 15;
    room.step(8);
    EXPECT_EQ(bugs[0]->x, carrier.x - 150);
    EXPECT_EQ(bugs[1]->x, 5150);
}

/// It finds what is on it by its top raised a little, so what has sunk into it is found too; only a hero and a box that
/// have both sunk in are left behind. A rider at the side is not on its top.
TEST(HorizontalPlatform, TakesAlongWhatIsOnItUnlessTheHeroAndABoxHaveBothSunkIn) {
    struct Case {
        double hero_depth;  ///< Of its feet, below the deck's top.
        // Empty when the case has no box at all.
        std::optional<double> box_depth;
        bool hero_goes, box_goes;
    };
    // The last case puts the hero's feet 20 above the deck, too high to be taken along.
    for (const Case& load : {Case{0, {}, true, false},
                             {1, {}, true, false},
                             {0, 1, true, true},
                             {1, 1, false, false},
                             {-20, {}, false, false}}) {
        SCOPED_TRACE(testing::Message() << load.hero_depth << " " << load.box_depth.value_or(-1));
        TestRoom room({.as = Room::rm_level_8});
        auto& deck = room.place<Deck>(rides[10].deck);
        // The platform sets off by itself, so this step gets it moving before anything is put on
        // it.
        room.step();
        ASSERT_TRUE(deck.moving());
        o_player& hero = room.hero();
        hero.move_to({deck.x + 200, deck.bbox().top + load.hero_depth});
        Instance* box = nullptr;
        if (load.box_depth) box = &room.place("o_box 0 0");
        if (box != nullptr) box->move_to({deck.x - 200, deck.bbox().top + *load.box_depth});
        // Read after placing and before the step, so the difference is the 12 that the platform
        // moves in a single step, or 0.
        const double hero_from = hero.x;
        const double box_from = box != nullptr ? box->x : 0;

        room.step();
        EXPECT_EQ(hero.x - hero_from, load.hero_goes ? 12 : 0);
        if (box != nullptr) {
            EXPECT_EQ(box->x - box_from, load.box_goes ? 12 : 0);
        }
    }
}

TEST(SinkingPlatform, SetsTheHeroDownOnTheFloorAndRisesToItsTop) {
    TestRoom room;
    const auto& platform = room.place<Deck>("o_elevator_move 5000 1500 spd=14 up_pos=1500");
    board(room, platform);
    ASSERT_GT(room.step_until([&] { return room.hero().y > TestRoom::floor - 1; }, 100), 0);
    // Takes the hero out of the platform's way, then leaves it ample time to climb the 500 back to
    // its top and stop.
    room.hero().x = 2000;
    room.step(200);
    EXPECT_EQ(platform.y, 1500);
    EXPECT_FALSE(platform.moving());
}

TEST(Conveyor, PushesTheHeroTheWayOfItsRoomOnlyWhileHeStandsOnIt) {
    const std::vector<std::pair<Room, double>> belts{
        {Room::rm_level_2, -6}, {Room::rm_level_10, 6}, {Room::rm_level_25, -6}, {Room::rm_level_8, 0}};
    for (const auto& [as, push] : belts) {
        // The belt runs from 1000 to 3000 under the hero's 2000, so a drift of 60 in ten steps
        // keeps him well on it.
        TestRoom room({.as = as, .objects = {"o_conveyor 1000 2000 width=2000 height=96"}});
        const auto drift = [&] {
            const double start = room.hero().x;
            room.step(10);
            return room.hero().x - start;
        };
        EXPECT_EQ(drift(), 10 * push);
        room.game.input.key_down(Key::Space);
        // Gets him off the belt before the second drift is measured, which has to be 0 even though
        // the belt still runs.
        room.step(3);
        EXPECT_EQ(drift(), 0);
    }
}

TEST(Conveyor, ItsBoxCarriesTheHeroAndTakesItsLidAlongWhenItGoes) {
    TestRoom room({.as = Room::rm_level_2,
                   .objects = {"o_conveyor 3000 2000 width=4000 height=96", "o_create_conveyor_box 6500 1900"}});
    room.step(30);
    auto& box = *room.game.first<o_conveyor_box>();
    board(room, box);
    const double start = box.x;
    room.step(200);
    // 200 steps at the belt's 6 to the left make 1200, and his feet must still be exactly on the
    // box's top.
    EXPECT_EQ(room.hero().position(), (Vec2{start - 1200, box.bbox().top}));
    // The maker has put out a second box in the meantime.
    EXPECT_EQ(room.game.count(Kind::o_conveyor_box), 2);

    // Far below the hall, which is 2400 high, so the box goes. The one lid left belongs to the
    // second box.
    box.y = 3000;
    room.step(2);
    EXPECT_EQ(room.game.count(Kind::o_coll_oneway2), 1);
}

}  // namespace
}  // namespace vk
