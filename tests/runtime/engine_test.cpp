/*
 * Runs small scenes on a Stage and checks what the engine did with them. Probes write their name
 * and each event into the stage's log, so the order of phases and the lives of instances can be
 * compared as plain lists; an instance without a name shows up as "?". The collision tests ask
 * geometric questions of single masks and of the grid of solids. The room tests enter a room from
 * map text and look at the instances, the solid remainder and the error messages that result.
 */
#include <array>

#include <gmock/gmock.h>

#include "runtime/fatal_error.hpp"
#include "runtime/stage.hpp"

namespace rt {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(Step, RunsItsPhasesInOrderAndDrawsByDepth) {
    Stage stage;
    Probe& a = stage.probe("a", {400, 500});
    Probe& b = stage.probe("b", {600, 500}, Kind::ball);
    a.alarm[3] = 1;
    // The mask of a reaches 100 to the right, from 400 to 500. One step of 100 takes it to 600,
    // where the ball is, and the collision is logged after the step events because the motion
    // comes between them.
    a.speed = 100;  // only the built-in motion brings it to the ball
    // Larger depths are drawn first, so b comes before a in both drawing phases though it was
    // created later.
    b.depth = 1;
    stage.post({});
    stage.step();
    EXPECT_THAT(stage.log, ElementsAre("a async", "b async", "a begin", "b begin", "a alarm", "a step", "b step",
                                       "a collision", "a end", "b end", "b draw", "a draw", "b gui", "a gui"));
}

TEST(Step, ANewInstanceJoinsFromTheNextPhaseAndADestroyedOneLeavesAtOnce) {
    Stage stage;
    Probe& a = stage.probe("a", {500, 500});
    Probe& b = stage.probe("b", {500, 500});
    const Handle<Probe> remembered(b);
    // The hook runs inside a's step event, in the middle of the phase. The new ghost is created at
    // once but gets no step event, and first takes part in the end phase; b loses its own step.
    a.on["step"] = [&] {
        stage.create(Kind::ghost);
        b.destroy();
        // A second destroy must do nothing: the log shows b's destroy and clean_up once.
        b.destroy();
    };
    stage.step();
    EXPECT_THAT(stage.log, ElementsAre("a begin", "b begin", "a step", "? create", "b destroy", "b clean_up", "a end",
                                       "? end", "a draw", "? draw", "a gui", "? gui"));
    EXPECT_FALSE(remembered);
}

TEST(Step, ADeactivatedInstanceIsInvisibleToEverythingUntilItIsBack) {
    Stage stage;
    Probe& sleeper = stage.probe("sleeper", {5000, 0}, Kind::child);
    const Handle<Probe> remembered(sleeper);
    sleeper.alarm[0] = 1;
    stage.deactivate_all_but(stage.probe("ghost", {}, Kind::ghost));
    stage.step();
    // The handle tests false while its instance sleeps and finds the same instance again after
    // activate_all, unlike a handle to a destroyed one.
    EXPECT_FALSE(remembered);
    EXPECT_FALSE(stage.exists(Kind::actor));
    EXPECT_EQ(stage.collision_point({5000, 0}, Kind::child), nullptr);

    stage.activate_all();
    EXPECT_EQ(stage.nearest({}, Kind::actor), remembered.get()) << "a query for the parent finds the child";
    stage.step();
    EXPECT_THAT(stage.log, Contains("sleeper alarm"));
}

TEST(Step, LeavingTheRoomIsNoticedOnlyWhenWhollyOutside) {
    Stage stage;
    // The mask is 100 wide, so at -99 a single pixel is still in the room, while at -100 the mask
    // ends exactly at 0, and touching the border does not count as being inside.
    stage.probe("edge", {-99, 500});
    stage.probe("gone", {-100, 500});
    stage.step();
    EXPECT_THAT(stage.log, testing::AllOf(Contains("gone outside"), Not(Contains("edge outside"))));
}

TEST(Collision, MasksScaleMirrorAndTurnAndTouchingIsNotOverlapping) {
    struct Case {
        double xscale, angle;
        Vec2 inside, outside;
    };
    // Scaling and mirroring come before turning: at scale -1 and 45 degrees the stick first points
    // left and is then turned to the lower left. At 45 degrees the outside points still lie within
    // the upright box around the stick, so testing that box alone would wrongly find it.
    for (const Case& pose : {Case{1, 0, {99, 0}, {100, 0}},
                             {-2, 0, {-199, 9}, {1, 0}},
                             {1, 90, {0, -99}, {50, 0}},
                             {1, 45, {60, -60}, {60, 0}},
                             {-1, 45, {-60, 60}, {-60, 0}}}) {
        Stage stage;
        Probe& stick = stage.probe("stick");
        stick.image_xscale = pose.xscale;
        stick.image_angle = pose.angle;
        EXPECT_EQ(stage.collision_point(pose.inside, Kind::actor), &stick) << pose.xscale << " " << pose.angle;
        EXPECT_EQ(stage.collision_point(pose.outside, Kind::actor), nullptr) << pose.xscale << " " << pose.angle;
    }
}

TEST(Collision, LinesAndRectanglesPassTheCornersOfARoundMask) {
    Stage stage;
    const Probe& ball = stage.probe("ball", {}, Kind::ball);
    EXPECT_EQ(stage.collision_line({-50, 0}, {50, 0}, Kind::ball), &ball);
    // This line passes 38.9 from the ball's position at its closest, and the nearest corner of the
    // last rectangle, (26, 26), is 36.8 away. Both miss the round mask, whereas the corner at (20,
    // 20), 28.3 away, is inside it.
    EXPECT_EQ(stage.collision_line({0, -55}, {55, 0}, Kind::ball), nullptr);
    EXPECT_EQ(stage.collision_rectangle({40, 40, 20, 20}, Kind::ball), &ball) << "corners in either order";
    EXPECT_EQ(stage.collision_rectangle({26, 26, 40, 40}, Kind::ball), nullptr);
}

TEST(Collision, TheGridFindsEachSolidOnceAndFollowsChanges) {
    Stage stage;
    Instance& wide = stage.create(Kind::solid);
    // A solid this wide lies in the query over a long stretch, yet it must be reported once.
    wide.image_xscale = 100;
    Instance& small = stage.create(Kind::solid, {2000, 0});
    const Shape across(Rect{-5000, -1, 5000, 1});
    EXPECT_THAT(stage.all_in(across, Kind::solid), ElementsAre(&wide, &small));

    wide.destroy();
    small.y = 3000;
    // Writing y does not tell the grid about the move, so the solid has to be indexed again to be
    // found at its new place.
    stage.reindex(small);
    stage.step();
    EXPECT_THAT(stage.all_in(across, Kind::solid), ElementsAre());
    EXPECT_EQ(stage.collision_point({2000, 3000}, Kind::solid), &small);
}

TEST(Rooms, WhatTheSpacesLeaveIsSolidWithoutAGap) {
    Stage stage;
    stage.enter(Room::second, R"(<objectgroup><object type="space" x="100" y="100" width="507" height="203"/>
                                 <object type="space" x="400" y="250" width="111" height="750"/></objectgroup>)");
    // Starting at a half and going in steps of 7 keeps the samples off the whole-numbered edges,
    // where the answer would depend on which side owns the edge. The range starts before 0 to
    // cover the outside of the room as well.
    for (double x = -20.5; x < 1020; x += 7) {
        for (double y = -20.5; y < 1020; y += 7) {
            const bool open = Rect{100, 100, 607, 303}.contains({x, y}) || Rect{400, 250, 511, 1000}.contains({x, y});
            // Exactly one solid is expected outside the spaces, so the solids may neither leave a
            // gap nor overlap. Where the two spaces overlap each other there must be none.
            ASSERT_EQ(stage.all_in(Shape(Vec2{x, y}), Kind::solid).size(), open ? 0U : 1U) << x << " " << y;
        }
    }
}

TEST(Rooms, AChangeEndsTheOldInstancesAndCreatesThePlacedOnesBeforeAnyRoomStart) {
    Stage stage;
    stage.probe("old");
    stage.probe("ghost", {}, Kind::ghost);
    // The actor names its friend before the file has reached that object, so links can be resolved
    // only once the placed instances exist.
    stage.enter(Room::second, R"(<objectgroup name="Far">
        <object type="actor" x="10" y="20" width="300" height="40">
          <properties><property name="name" value="new"/><property name="friend" value="100002"/></properties></object>
        <object id="100002" type="ball"/></objectgroup>)");
    // The ghost survives the change: it gets room_end and room_start but no clean_up. Both placed
    // instances are created before the first room_start, so that event can rely on finding them.
    EXPECT_THAT(stage.log, ElementsAre("old room_end", "ghost room_end", "old clean_up", "new create", "? create",
                                       "ghost room_start", "new room_start", "? room_start"));

    const auto& placed = static_cast<const Probe&>(*stage.first(Kind::actor));
    EXPECT_EQ(placed.linked.get(), stage.placed(100002));
    // The placed width and height stretch the instance: 10 + 300 and 20 + 40 give the far corner.
    EXPECT_EQ(placed.bbox(), (Rect{10, 20, 310, 60}));
    EXPECT_EQ(placed.depth, 100);
}

TEST(Rooms, AMistakeIsReportedWithItsFileAndLine) {
    const auto actor_with = [](const std::string& name, const std::string& value) {
        return "<object type='actor'><properties><property name='" + name + "' value='" + value +
               "'/></properties></object>";
    };
    const auto mistakes = std::to_array<std::pair<std::string, const char*>>({
        {"<object type='dragon'/>", "no kind 'dragon'"},
        {"<object type='sprite' name='sp_nothing'/>", "no sprite"},
        {"<object id='7' type='ball'/><object id='7' type='ball'/>", "used twice"},
        {"<object type='ball' x='far'/>", "not a number"},
        {actor_with("colour", "red"), "'colour' of actor is unknown"},
        {actor_with("friend", "100009"), "links to 100009"},
        {"<object id='5' type='solid'/>" + actor_with("friend", "5"), "wrong kind"},
    });
    // A fresh stage for each mistake keeps one failed room from affecting the next.
    for (const auto& [object, complaint] : mistakes) {
        const auto enter = [&object = object] {
            Stage().enter(Room::second, "<objectgroup name='Far'>\n" + object + "</objectgroup>");
        };
        EXPECT_THAT(enter,
                    testing::ThrowsMessage<FatalError>(testing::AllOf(HasSubstr("room.tmx:3:"), HasSubstr(complaint))));
    }
}

}  // namespace
}  // namespace rt
