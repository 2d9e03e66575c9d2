/*
 * Draws sprites and particles onto a canvas and reads back the quads it recorded, without showing
 * anything on a screen. The fixture opens a square world and adds one sprite of two frames to its
 * atlas; helpers turn the quads back into pixel rectangles and texture coordinates, so that both
 * where a piece lands and which part of the image it shows can be compared exactly. The particle
 * tests step a system and draw it through the same canvas. The last test checks the atlas's lookup
 * by itself.
 */
#include "runtime/graphics/canvas.hpp"

#include <string>

#include <gmock/gmock.h>

#include "runtime/fatal_error.hpp"
#include "runtime/graphics/particles.hpp"
#include "runtime/graphics/typeface.hpp"
#include "runtime/random.hpp"

namespace rt {
namespace {

using testing::ElementsAre;

// Being a power of two, it lets whole pixels survive the division into the unit square and the
// multiplication back without rounding.
constexpr double side = 1024;

class CanvasTest : public testing::Test {
protected:
    CanvasTest() { canvas.begin_world({0, 0, side, side}); }

    const std::vector<Quad>& quads() const { return canvas.list().world().quads; }

    /// Of each quad, in pixels.
    std::vector<Rect> places() const {
        std::vector<Rect> found;
        for (const Quad& quad : quads()) {
            // Corner 0 is the upper left and corner 3 the lower right of an upright quad.
            // Rect::between is given both because a mirrored quad has them the other way round.
            found.push_back(Rect::between(Vec2{quad[0].x, quad[0].y} * side, Vec2{quad[3].x, quad[3].y} * side));
        }
        return found;
    }

    Rect uv(int quad) const {
        return {quads().at(quad)[0].u, quads().at(quad)[0].v, quads().at(quad)[3].u, quads().at(quad)[3].v};
    }

    static constexpr Rect box{-32, -32, 32, 32};
    Atlas atlas;
    /// Two frames, one above the other on their page.
    const SpriteId plate = atlas.add(
        {.name = "plate", .box = box, .border = 16, .frames = {{0, {0, 0, 1, 0.5}, box}, {0, {0, 0.5, 1, 1}, box}}});
    Typeface typeface;
    Canvas canvas{atlas, typeface};
};

TEST_F(CanvasTest, DropsWhatCannotBeSeenAndBatchesTheRest) {
    canvas.sprite(plate, {-33, 100});
    canvas.sprite(plate, {100, 100}, {.alpha = 0});
    canvas.sprite(plate, {std::nan(""), 100});
    EXPECT_TRUE(quads().empty());

    // The sprite reaches 32 from its origin, so at -33 it is just out of view. Turned by 45
    // degrees its corner reaches 45.3, and at scale -2 its edge reaches 64, so both come back into
    // view.
    canvas.sprite(plate, {-33, 100}, {.angle = 45});
    canvas.sprite(plate, {-33, 100}, {.xscale = -2});
    canvas.set_blend(Blend::add);
    canvas.sprite(plate, {100, 100});
    EXPECT_EQ(quads().size(), 3);
    // Changing the blend mode does not start a new batch.
    EXPECT_EQ(canvas.list().world().batches.size(), 1);
}

TEST_F(CanvasTest, FramesWrapInBothDirections) {
    // The frame is rounded down and then wrapped over the two frames: -0.5 becomes -1 and so frame
    // 1, where cutting off the fraction would have given frame 0.
    for (const auto& [frame, top] : {std::pair{0.9, 0.0}, {1.0, 0.5}, {2.5, 0.0}, {-0.5, 0.5}, {-2.0, 0.0}}) {
        canvas.sprite(plate, {100, 100}, {.frame = frame});
        EXPECT_EQ(quads().back()[0].v, top) << frame;
    }
}

TEST_F(CanvasTest, APartLandsByItsOwnCornerAndStopsAtTheSpritesEdge) {
    canvas.sprite_part(plate, {48, 32, 100, 64}, {100, 200}, {.scale = 2});
    // The part is cut at the sprite's edge of 64, which leaves 16 by 32 pixels, doubled to 32 by
    // 64. Its corner lands on the given point, and the sprite's central origin plays no role.
    EXPECT_THAT(places(), ElementsAre(Rect{100, 200, 132, 264}));
    EXPECT_EQ(uv(0), (Rect{0.75, 0.25, 1, 0.5}));
}

TEST_F(CanvasTest, NineSliceKeepsItsCornersUntilTheyNoLongerFit) {
    canvas.nine_slice(plate, {100, 100, 388, 116});
    // The corners are 16 wide, but a height of 16 leaves them only 8 each, so the middle row
    // disappears and six pieces remain.
    EXPECT_THAT(places(), ElementsAre(Rect{100, 100, 116, 108}, Rect{116, 100, 372, 108}, Rect{372, 100, 388, 108},
                                      Rect{100, 108, 116, 116}, Rect{116, 108, 372, 116}, Rect{372, 108, 388, 116}));
    EXPECT_EQ(uv(4), (Rect{0.25, 0.375, 0.75, 0.5}));
}

TEST_F(CanvasTest, TilesAreCutToTheAreaAndOnlyVisibleOnesCost) {
    // Tiles are 64 wide with their edges at -32, 32 and 96. The area starts a billion pixels to
    // the left, but only the three columns in view may produce quads.
    canvas.tiled(plate, {-1e9, 0, 112, 32}, {});
    EXPECT_THAT(places(), ElementsAre(Rect{0, 0, 32, 32}, Rect{32, 0, 96, 32}, Rect{96, 0, 112, 32}));
    // The last tile shows 16 of its 64 pixels, a quarter of u, and the lower half of the first
    // frame.
    EXPECT_EQ(uv(2), (Rect{0, 0.25, 0.25, 0.5}));
}

TEST_F(CanvasTest, FreeingASnapshotFreesTheCopiesItMade) {
    const SurfaceId darkness = canvas.create_surface({side, side});
    canvas.surface(darkness, {0, 0, side, side});
    // Three rounds make anything left behind by a snapshot add up in the count.
    for (int pause = 0; pause < 3; ++pause) canvas.free_surface(canvas.snapshot_screen());
    EXPECT_EQ(std::ranges::count(canvas.list().surfaces, true, &Surface::in_use), 2);
}

TEST_F(CanvasTest, ParticlesSlowDownFallFadeAndDie) {
    Random random;
    ParticleSystem particles;
    particles.emit({.sprite = plate, .speed = {8, 8, -4}, .life = {4, 4}, .alpha = {1, 1, 0}}, Vec2{100, 100}, 1,
                   random);
    particles.emit({.sprite = plate, .size = {1, 1, -0.25}, .gravity = 2, .life = {5, 5}}, Vec2{200, 100}, 1, random);
    for (int step = 0; step < 3; ++step) particles.step();

    particles.draw(canvas);
    // Speed changes before the move: 8 falls to 4, then to 0 and no further, so the first particle
    // stops at 104. Gravity moves the second by 2 + 4 + 6 = 12, and its size shrinks to 0.25 of
    // 64.
    EXPECT_THAT(places(), ElementsAre(Rect::centred({104, 100}, {64, 64}), Rect::centred({200, 112}, {16, 16})));
    // The three alphas stand for the start, middle and end of life. At 3 of 4 steps the value is
    // halfway from 1 to 0, and 127.5 rounds to 128.
    EXPECT_EQ(quads()[0][0].tint[3], 128);

    particles.step();
    EXPECT_EQ(particles.size(), 1);
    particles.step();
    EXPECT_TRUE(particles.empty());
}

TEST_F(CanvasTest, ParticlesKeepTheirOwnTypeWhileOlderAndYoungerOnesDie) {
    Random random;
    ParticleSystem particles;
    const auto emit = [&](double stretch, int life) {
        particles.emit({.sprite = plate, .stretch = {stretch, stretch}, .life = {life, life}}, Vec2{100, 100}, 2,
                       random);
    };
    // The first and third pairs die on either side of the second, which must keep its own stretch
    // of 0.5 when the places around it are freed and a new type is added.
    emit(0.25, 2);
    emit(0.5, 6);
    emit(0.75, 3);
    for (int step = 0; step < 3; ++step) particles.step();
    emit(1, 9);
    particles.step();

    particles.draw(canvas);
    const Rect small = Rect::centred({100, 100}, {32, 32});
    const Rect whole = Rect::centred({100, 100}, {64, 64});
    EXPECT_THAT(places(), ElementsAre(small, small, whole, whole));
    // The youngest pair has lived 1 of its 9 steps, so exactly 8 more empty the system.
    for (int step = 0; step < 8; ++step) particles.step();
    EXPECT_TRUE(particles.empty());
}

TEST(Atlas, FindsEverySpriteItHoldsThroughItsGrowthAndNoOther) {
    Atlas atlas;
    EXPECT_EQ(atlas.find(SpriteId::named("plate")), nullptr);

    constexpr int count = 300;  // enough to outgrow the table a few times
    const auto name = [](int sprite) { return "sprite" + std::to_string(sprite); };
    for (int sprite = 0; sprite < count; ++sprite) {
        atlas.add({.name = name(sprite), .border = static_cast<double>(sprite)});
    }
    // Adding a name again replaces the sprite, and its neighbours in the table must stay as they
    // were.
    atlas.add({.name = name(7), .border = -1});

    for (int sprite = 0; sprite < count; ++sprite) {
        const Sprite* found = atlas.find(SpriteId::named(name(sprite)));
        ASSERT_NE(found, nullptr) << sprite;
        EXPECT_EQ(found->name, name(sprite));
        EXPECT_EQ(found->border, sprite == 7 ? -1 : sprite);
    }
    EXPECT_EQ(atlas.find(SpriteId::named(name(count))), nullptr);
    // The index operator throws for an unknown sprite, where find returns null.
    EXPECT_THROW(atlas[SpriteId::named("plate")], FatalError);
}

}  // namespace
}  // namespace rt
