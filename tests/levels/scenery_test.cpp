/*
 * Checks how a room layout becomes scenery, from the outline of its open spaces through clutter
 * and collages to the quads drawn for a view, and how moving parts are posed. Most tests load a
 * sample room, build a Site from it with the baked themes and atlas, and then look at the Site or
 * at what Scenery draws from it. Pictures are compared as lists of quads, so the order of drawing
 * counts as well as the places. The outline and motion tests use plain numbers and need no room.
 */
#include "levels/scenery/scenery.hpp"

#include <array>

#include <gmock/gmock.h>

#include "art/window.hpp"
#include "frame/content.hpp"
#include "levels/scenery/dressing.hpp"
#include "rehearsal/rehearsal.hpp"
#include "runtime/fatal_error.hpp"

namespace vk::scenery {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

Site site_of(const RoomLayout& layout) {
    return {layout, *baked_content().themes, baked_content().assets.atlas};
}

// The sample rooms are named after their themes. A test below loads one for each baked theme, so a
// new theme needs a file of its own here.
RoomLayout sample(const std::string& theme) {
    return RoomLayout::load(std::string(VK_TESTS_DIR) + "/rooms/" + theme + ".tmx");
}

// Later planes cover earlier ones, so the list runs from back to front. The picture is returned by
// value because the canvas ends with this function.
Picture picture_of(const Scenery& scenery, const Rect& view) {
    const Assets& assets = baked_content().assets;
    Canvas canvas(assets.atlas, assets.typeface);
    canvas.begin_world(view);
    for (const Plane plane :
         {Plane::vistas, Plane::walls, Plane::parts_behind, Plane::parts_over, Plane::terrain, Plane::foreground}) {
        scenery.draw(plane, canvas, 0);
    }
    return canvas.list().world();
}

std::vector<Edge> edges_on(const Outline& outline, Side side) {
    std::vector<Edge> edges = outline.edges();
    std::erase_if(edges, [side](const Edge& edge) { return edge.side != side; });
    return edges;
}

TEST(Outline, HasEdgesOnlyWhereTheOpenMeetsTheSolid) {
    // A corridor, a shaft that crosses its floor, a hall that touches its end, and a block in the hall.
    const Outline outline({0, 0, 100, 100}, {{10, 10, 50, 20}, {20, 15, 30, 60}, {50, 5, 100, 20}}, {{60, 15, 70, 20}});

    // An edge holds its side, its fixed coordinate, the stretch from and to, and the index of the
    // open space it bounds. The corridor's floor at 20 would run from 10 to 50, but the shaft
    // opens it between 20 and 30, which leaves 10 to 20 and 30 to 50. The block's top gives the
    // hall a piece of floor at 15, from 60 to 70.
    EXPECT_THAT(edges_on(outline, Side::floor),
                UnorderedElementsAre(Edge{Side::floor, 20, 10, 20, 0}, Edge{Side::floor, 20, 30, 50, 0},
                                     Edge{Side::floor, 60, 20, 30, 1}, Edge{Side::floor, 20, 50, 60, 2},
                                     Edge{Side::floor, 15, 60, 70, 2}, Edge{Side::floor, 20, 70, 100, 2}));
    // None where the corridor opens into the hall, and none where the hall leaves the room.
    EXPECT_THAT(edges_on(outline, Side::right),
                UnorderedElementsAre(Edge{Side::right, 30, 20, 60, 1}, Edge{Side::right, 60, 15, 20, 2}));
}

TEST(Scenery, AMistakeInARoomIsNamedWithItsLine) {
    const auto cases = std::to_array<std::pair<Placement, const char*>>({
        {{.type = "space", .properties = {{"theme", "jungle"}}}, "jungle"},
        {{.type = "space", .properties = {{"theme", "hive"}, {"wall", "brick"}}}, "brick"},
        {{.type = "space", .properties = {{"tnit", "#ffffff"}}}, "tnit"},
        {{.type = "window", .properties = {{"view", "sea"}}}, "sea"},
        {{.type = "run", .name = "rope"}, "rope"},
    });
    // Taken by value, since each placement is completed below and the table is const.
    for (auto [placement, culprit] : cases) {
        RoomLayout layout = sample("hall");
        placement.size = {500, 500};
        placement.where = "room.tmx:7";
        layout.add(placement);
        // Only the building of the Site is inside the lambda, so an error thrown while the sample
        // is loaded or the placement added would not pass for the expected one.
        EXPECT_THAT([&] { site_of(layout); },
                    ThrowsMessage<FatalError>(AllOf(HasSubstr("room.tmx:7"), HasSubstr(culprit))));
    }
}

TEST(Scenery, ClutterKeepsClearOfWhatTheRoomPlaced) {
    RoomLayout layout = sample("habitat");
    for (Placement& space : layout.spaces) space.properties.push_back({"clutter", "8"});
    const Site site = site_of(layout);
    Collage back(site.atlas);
    // Starts as a copy of the occupied places and grows as clutter is strewn, so the entries past
    // the old size are the clutter alone.
    std::vector<Rect> taken = site.occupied;
    strew_clutter(site, back, taken);

    // Asserted first, because with no clutter the loop below would check nothing and pass.
    ASSERT_GT(taken.size(), site.occupied.size() + 20);
    for (std::size_t i = site.occupied.size(); i < taken.size(); ++i) {
        EXPECT_FALSE(overlaps_any(taken[i], site.occupied));
        EXPECT_TRUE(site.outline.all_open(taken[i]));
    }
}

TEST(Scenery, EveryThemeLooksTheSameEachTimeAndTakesFewDrawCalls) {
    for (const auto& [name, theme] : baked_content().themes->themes) {
        // Each is built from its own load of the file, so the two share no layout and a random
        // choice that differed between builds would show.
        const Scenery first(site_of(sample(name)));
        const Scenery second(site_of(sample(name)));
        // Twelve views, from 0 to 7700. Each is 2880 wide, so neighbours overlap and a costly spot
        // is seen from several positions.
        for (double left = 0; left < 8000; left += 700) {
            const Rect view = Rect::sized({left, 785}, {2880, 1620});
            const Picture picture = picture_of(first, view);
            // One more where a landmark's moving parts shine: their light is one batch of its own.
            EXPECT_LE(picture.batches.size(), 19U) << name << " at " << left;
            // The first corner's x tells where a quad lies and its u which part of the atlas it
            // shows. A differing number of quads fails as well.
            EXPECT_TRUE(
                std::ranges::equal(picture.quads, picture_of(second, view).quads,
                                   [](const Quad& a, const Quad& b) { return a[0].x == b[0].x && a[0].u == b[0].u; }));
        }
    }
}

/// Where each quad's first and last corners are.
std::vector<std::array<float, 4>> corners_of(const Picture& picture) {
    std::vector<std::array<float, 4>> corners;
    for (const Quad& quad : picture.quads) corners.push_back({quad[0].x, quad[0].y, quad[3].x, quad[3].y});
    return corners;
}

TEST(Scenery, ACollageDrawsWhatReachesIntoTheViewInTheOrderItWasPut) {
    const Assets& assets = baked_content().assets;
    Collage collage(assets.atlas);
    Canvas expected(assets.atlas, assets.typeface);
    // Sprites every 300 pixels across many squares of the index, and fills that span several, all in one coat.
    const auto each_stamp = [](auto&& stamp) {
        // This gives 37 columns of 9 rows, 333 stamps in all.
        for (double x = -2000; x < 9000; x += 300) {
            for (double y = -1000; y < 5000; y += 700) stamp(Vec2{x, y});
        }
    };
    const std::vector<Rect> fills = {{-500, -500, 6000, 200}, {3000, 1000, 3100, 4500}, {1024, 1024, 2048, 2048}};

    // The yardstick: everything is handed to a plain canvas for each view, without any index, in
    // the order in which the collage gets it below.
    const auto draw_expected = [&](const Rect& view) {
        expected.begin_world(view);
        each_stamp([&](Vec2 at) { expected.sprite(sp_window_icon, at); });
        for (const Rect& fill : fills) expected.tiled(sp_window_icon, fill, fill.corner());
    };
    each_stamp([&](Vec2 at) { collage.put(Coat::ground, sp_window_icon, at); });
    for (const Rect& fill : fills) collage.fill(Coat::ground, sp_window_icon, fill, fill.corner());
    // Comes after the last put or fill and before the first draw.
    collage.finish();

    Canvas canvas(assets.atlas, assets.typeface);
    // The views include one that matches the third fill edge for edge, some at or past the borders
    // of the stamped area, and one wide enough to hold everything.
    for (const Rect& view : {Rect::sized({0, 0}, {2880, 1620}), Rect::sized({-4000, -3000}, {2880, 1620}),
                             Rect::sized({1024, 1024}, {1024, 1024}), Rect::sized({5000, 2500}, {2880, 1620}),
                             Rect::sized({8500, 4000}, {6000, 6000}), Rect{-1e9, -1e9, 1e9, 1e9}}) {
        canvas.begin_world(view);
        collage.draw(canvas);
        draw_expected(view);
        EXPECT_EQ(corners_of(canvas.list().world()), corners_of(expected.list().world()))
            << view.left << ", " << view.top;
    }
}

TEST(MovingParts, TurnAboutTheirOwnPivotAndTheOtherWayOnAMirroredSprite) {
    // The spin is in degrees a step. The pivot lands at 1000 + 100 = 1100 on the plain sprite and
    // at 1000 - 100 = 900 on the mirrored one, both at a height of 500 - 50 = 450.
    const Motion fan{.at = {100, -50}, .spin = 2};
    const Transform placed = Transform::of({1000, 500}, 1, 1, 0);
    const Transform mirrored = Transform::of({1000, 500}, -1, 1, 0);
    for (const double step : {0.0, 30.0, 77.0}) {
        const Pose plain = pose_of(fan, placed, step);
        const Pose flipped = pose_of(fan, mirrored, step);
        EXPECT_NEAR(plain.transform.origin.x, 1100, 1e-9);
        EXPECT_NEAR(flipped.transform.origin.x, 900, 1e-9);
        EXPECT_NEAR(flipped.transform.origin.y, 450, 1e-9);
        // Mirrored images of each other: after 30 steps, a turn of 60 degrees, the axes have x of
        // 0.5 and -0.5 and the same y.
        EXPECT_NEAR(flipped.transform.x_axis.x, -plain.transform.x_axis.x, 1e-9);
        EXPECT_NEAR(flipped.transform.x_axis.y, plain.transform.x_axis.y, 1e-9);
    }
    EXPECT_NEAR(pose_of(fan, placed, 45).transform.x_axis.x, 0, 1e-9);  // a quarter turn
}

TEST(MovingParts, ARisingPartFadesInAtTheBottomAndOutAtTheTopThenStartsAgain) {
    const Motion bubbles{.rise = 200, .period = 100};
    struct Case {
        double step, y, alpha;
    };
    // Height falls evenly by 200 over a period, as up is negative, while alpha follows half a sine
    // wave. Step 25 is a quarter of the way: y is -50 and alpha is sin 45° = 0.7071. Step 100
    // wraps round to 0, and step 150 equals step 50.
    const auto cases = std::to_array<Case>({{0, 0, 0}, {25, -50, 0.7071}, {50, -100, 1}, {100, 0, 0}, {150, -100, 1}});
    for (const auto& [step, y, alpha] : cases) {
        const Pose pose = pose_of(bubbles, {}, step);
        EXPECT_NEAR(pose.transform.origin.y, y, 1e-6) << step;
        // Looser than the check on y because the 0.7071 in the table is rounded.
        EXPECT_NEAR(pose.alpha, alpha, 1e-4) << step;
    }
}

}  // namespace
}  // namespace vk::scenery
