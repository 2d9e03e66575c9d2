/*
 * Bakes small SVG sheets and reads the results back through the game's own runtime, so that writer
 * and reader are checked against each other. A test writes its sources, calls bake, then looks at
 * sprites, single texels or the files themselves. Tests of faults go through complaint() instead
 * and compare its text. What bake() returns is the amount of art drawn anew, which shows whether
 * the cache was used.
 */
#include <array>
#include <bit>

#include "runtime/fatal_error.hpp"
#include "runtime/graphics/page_reader.hpp"
#include "runtime/graphics/sprite.hpp"
#include "workshop.hpp"

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class ArtBake : public Workshop {
protected:
    // Loads the atlas afresh on every call, so that it shows the latest bake. An unknown name
    // throws FatalError.
    rt::Sprite sprite(std::string_view name) const { return rt::Atlas::load(folders.baked)[rt::SpriteId::named(name)]; }

    /// The texel, as 0xRRGGBBAA, that the game would show at that point of a sprite.
    std::uint32_t texel(std::string_view name, rt::Vec2 at, int frame = 0) const {
        const auto [index, uv, quad] = sprite(name).frames.at(frame);
        const rt::AtlasPage page = rt::Atlas::load(folders.baked).pages().at(index);
        // Carries the point from the quad, measured from the sprite's origin, over to the page.
        // Nothing is clamped: a point just beyond the quad reads the texel next to it on the page,
        // which is how the tile test gets to see the padding.
        const auto x = static_cast<int>(page.width * rt::lerp(uv.left, uv.right, (at.x - quad.left) / quad.width()));
        const auto y = static_cast<int>(page.height * rt::lerp(uv.top, uv.bottom, (at.y - quad.top) / quad.height()));
        const auto pixels = rt::read_pixels(page);
        std::uint32_t value = 0;
        // Red is shifted in first and so ends up highest, with alpha in the low byte.
        for (int i = 0; i < 4; ++i) value = value << 8U | pixels.at(4 * (y * page.width + x) + i);
        return value;
    }
};

// The translations on sp_tile and on the first frame only spread the drawing over the sheet, and
// must not move the paint from its origin.
TEST_F(ArtBake, PaintLandsWhereItWasDrawnFromTheOriginPremultiplied) {
    write_sheet("art/a/other.svg", R"(<g id="sp_other"><circle r="30"/></g>)");
    write_sheet("art/b/things.svg", R"svg(
        <style>.tinted { fill: currentColor }</style>
        <g id="sp_tile" transform="translate(500 500)"><rect class="tinted" x="-20" y="-10" width="20" height="10"/></g>
        <g id="sp_lamp" data-fps="30" data-mask="1 2 3 4">
          <use href="#sp_tile" color="#0000ff"/>
          <g class="frame" transform="translate(90 0)"><rect width="8" height="8" fill="#ff0000" opacity=".2"/></g>
          <g class="frame"><rect width="30" height="8" fill="#00ff00"/></g>
        </g>)svg",
                R"(color="#ff8000")");
    bake();

    // The tint comes from the sheet's own color attribute, while the copy inside sp_lamp turns
    // blue by the color on its use element.
    EXPECT_EQ(texel("sp_tile", {-19.5, -9.5}), 0xff8000ff);
    EXPECT_EQ(texel("sp_tile", {-20.5, -9.5}), 0);
    EXPECT_EQ(texel("sp_lamp", {-5, -5}, 1), 0x0000ffff);
    // An opacity of .2 gives alpha 51, or 0x33, and premultiplying brings red down from 0xff to
    // the same 0x33.
    EXPECT_EQ(texel("sp_lamp", {4, 4}, 0), 0x33000033);
    EXPECT_EQ(texel("sp_lamp", {4, 4}, 1), 0x00ff00ff);
    // The box spans both frames: the shared tile reaches to -20, -10 and the second frame to 30,
    // 8.
    EXPECT_EQ(sprite("sp_lamp").box, (rt::Rect{-20, -10, 30, 8}));
    // data-mask gives x, y, width and height, but the rectangle holds its edges, so 1 2 3 4 ends
    // at 4, 6.
    EXPECT_EQ(sprite("sp_lamp").mask, (rt::Rect{1, 2, 4, 6}));
    // At 60 steps a second, 30 frames a second make half a frame a step.
    EXPECT_EQ(sprite("sp_lamp").frames_per_step, 0.5);
}

// The paint runs on past the box, red to the left and blue to the right. The padding must show the
// opposite colours, so paint that merely leaked over the edge would fail here.
TEST_F(ArtBake, ATileIsCutToItsBoxAndPaddedWithItsOppositeEdge) {
    write_sheet("art/a/s.svg", R"(<g id="sp_wall" data-box="0 0 20 20" data-tile="x">
        <rect x="-50" width="60" height="30" fill="#ff0000"/><rect x="10" width="60" height="30" fill="#0000ff"/></g>)");
    bake();

    // Across, the quad is exactly the box. Down, where it does not tile, it keeps the full 30 of
    // the paint and a border of 1 on either side.
    EXPECT_EQ(sprite("sp_wall").frames[0].quad, (rt::Rect{0, -1, 20, 31}));
    EXPECT_EQ(texel("sp_wall", {-0.5, 5}), 0x0000ffff);
    EXPECT_EQ(texel("sp_wall", {20.5, 5}), 0xff0000ff);
}

// The two large sprites together need 3600 across or 2200 down, and a page grants neither. The
// filter's region reaches 50 from the centre, where SVG's default would cut the blur off at 12.
TEST_F(ArtBake, WhatOverflowsAPageGoesToAnotherAndBlurIsNotCutOff) {
    write_sheet("art/a/s.svg", R"svg(
        <filter id="blur" x="-2" y="-2" width="5" height="5"><feGaussianBlur stdDeviation="8"/></filter>
        <g id="sp_glow"><circle r="10" filter="url(#blur)"/></g>
        <g id="sp_wide"><rect width="2500" height="1100" fill="#ff0000"/></g>
        <g id="sp_tall"><rect width="1100" height="1100" fill="#00ff00"/></g>)svg");
    bake();

    EXPECT_NE(sprite("sp_wide").frames[0].page, sprite("sp_tall").frames[0].page);
    EXPECT_EQ(texel("sp_wide", {2499, 1099}), 0xff0000ff);
    EXPECT_EQ(texel("sp_tall", {1, 1}), 0x00ff00ff);
    // The circle alone ends at 10, so the box must have grown with the blur.
    EXPECT_GT(sprite("sp_glow").box.right, 22);
}

// One and two share a folder, yet a change to two must not redraw one.
TEST_F(ArtBake, RedoesOnlyWhatChangedAndForgetsWhatWasDeleted) {
    write_sheet("art/a/one.svg", R"(<g id="sp_one"><circle r="5"/></g>)");
    write_sheet("art/a/two.svg", R"(<g id="sp_two"><circle r="5"/></g>)");
    write_sheet("art/b/three.svg", R"(<g id="sp_three"><circle r="5"/></g>)");
    EXPECT_EQ(bake(), 3);
    EXPECT_EQ(bake(), 0);

    const fs::path header = folders.generated / "art/a.hpp";
    // The epoch serves as a mark: a rewrite would replace it with the present time. The names in
    // the header stay the same, so it has to be left alone.
    fs::last_write_time(header, {});
    write_sheet("art/a/two.svg", R"(<g id="sp_two"><circle r="9"/></g>)");
    fs::remove_all(folders.assets / "art/b");
    // The sheet that was deleted does not count as work, but its sprite must be gone.
    EXPECT_EQ(bake(), 1);
    EXPECT_EQ(sprite("sp_two").width(), 18);
    EXPECT_EQ(fs::last_write_time(header), fs::file_time_type{});
    EXPECT_THROW(sprite("sp_three"), rt::FatalError);
}

TEST_F(ArtBake, PutsBackWhatWentMissingAndRewritesNothingElse) {
    write_sheet("art/a/s.svg", R"(<g id="sp_wide"><rect width="2500" height="1100"/></g>
        <g id="sp_tall"><rect width="1100" height="1100"/></g>)");
    write("shaders/sh_glow.frag", "uniform float glow;\n");
    bake();
    const auto baked = files_below(folders.baked);
    // Makes sure that there is a second page, or the loop below would remove nothing in its place.
    ASSERT_TRUE(baked.contains("art/a.1.page"));

    for (const char* lost : {"art/a.atlas", "art/a.1.page", "art/a.rigs", "art", "shaders/sh_glow.frag"}) {
        fs::remove_all(folders.baked / lost);
        // Zero means that the lost files came back without drawing anything again.
        EXPECT_EQ(bake(), 0) << lost;
        // Compares names and bytes. EXPECT_EQ would print whole files on a failure.
        EXPECT_TRUE(files_below(folders.baked) == baked) << lost;
    }

    // A build takes a file newer than its last bake for a reason to bake again.
    const fs::path copy = folders.baked / "shaders/sh_glow.frag";
    fs::last_write_time(copy, {});
    bake();
    EXPECT_EQ(fs::last_write_time(copy), fs::file_time_type{});
    fs::remove(folders.assets / "shaders/sh_glow.frag");
    bake();
    EXPECT_FALSE(fs::exists(copy));
}

TEST_F(ArtBake, FaultsNameTheirFileAndLine) {
    // Pairs of a broken sheet and a part of the message it must cause. The last but two names the
    // sheet where the id was first used, and the one after it has two ids that differ but hash
    // alike.
    const auto faults = std::to_array<std::pair<const char*, const char*>>({
        {R"(<g id="sp_x" data-bxo="0 0 1 1"/>)", "data-bxo"},
        {R"(<g id="sp_x" data-box="0 0 1"/>)", "data-box takes 4"},
        {R"(<g id="sp_x" data-fps="12fast"/>)", "data-fps"},
        {R"(<g id="sp_x" data-tile="x"/>)", "needs a data-box"},
        {R"(<g id="sp_x"><use href="#gone"/></g>)", "#gone"},
        {R"(<g id="sp_x"><rect width="5000" height="9"/></g>)", "do not fit"},
        {R"(<g id="sp_x"/><g id="sp_x"/>)", "already used"},
        {R"(<g id="sp_taken"/>)", "first.svg:2"},
        {R"(<g id="sp_srlamu"/><g id="sp_tgeykt"/>)", "same hash"},
        {R"(<g id="sp_x"></rect>)", "mismatch"},
    });
    write_sheet("art/a/first.svg", R"(<g id="sp_taken"/>)");
    for (const auto& [content, expected] : faults) {
        write_sheet("art/b/bad.svg", std::string("\n") + content);
        EXPECT_THAT(complaint(), AllOf(HasSubstr("bad.svg:3: "), HasSubstr(expected)));
    }
}

TEST_F(ArtBake, ShadersAndTheirUniformsGetNames) {
    // Neither the precision word nor the array brackets may end up in the uniform's name.
    write("shaders/sh_glow.frag", "uniform highp vec4 tint;\nuniform float weights[3];\n");
    bake();

    EXPECT_THAT(rt::read_file(folders.generated / "shaders.hpp"),
                AllOf(HasSubstr("ShaderId sh_glow{"), HasSubstr("UniformId tint{"), HasSubstr("UniformId weights{")));
    EXPECT_TRUE(fs::exists(folders.baked / "shaders/sh_glow.frag"));
}

TEST_F(ArtBake, ARectangleCutFromAPageIsThatPartOfThePageReadWhole) {
    write_sheet("art/a/s.svg", R"(<g id="sp_x"><circle r="30" fill="#ff0000"/><rect width="20" height="5"/></g>
                                  <g id="sp_y"><rect width="40" height="3" fill="#00ff00"/></g>)");
    bake();
    const rt::AtlasPage page = rt::Atlas::load(folders.baked).pages().front();
    const auto whole = rt::read_pixels(page);
    // One reader serves all the rectangles. The first runs to the foot of the page and the next
    // starts at the top again, so going back is covered too.
    rt::PageExcerpts excerpts(page);
    const int w = page.width;
    const int h = page.height;
    // The whole page, its first and last texel, one full row, one full column and a piece from the
    // inside. Right and bottom are exclusive.
    for (const rt::RectI rect : {rt::RectI{0, 0, w, h},
                                 {0, 0, 1, 1},
                                 {w - 1, h - 1, w, h},
                                 {0, h / 2, w, h / 2 + 1},
                                 {w / 2, 0, w / 2 + 1, h},
                                 {w / 3, h / 4, w - 2, h - 3}}) {
        std::vector<std::uint32_t> cut(static_cast<std::size_t>(rect.width()) * rect.height());
        excerpts.copy(rect, cut);
        std::vector<std::uint32_t> expected;
        for (int y = rect.top; y < rect.bottom; ++y) {
            const auto row = whole.begin() + 4 * (static_cast<std::ptrdiff_t>(y) * w + rect.left);
            for (auto texel = row; texel != row + 4 * rect.width(); texel += 4) {
                // Takes the four bytes in the order they have in memory, so the comparison does
                // not depend on the machine's byte order.
                expected.push_back(std::bit_cast<std::uint32_t>(std::array{texel[0], texel[1], texel[2], texel[3]}));
            }
        }
        EXPECT_EQ(cut, expected) << rect.left << ", " << rect.top << " to " << rect.right << ", " << rect.bottom;
    }
}

TEST_F(ArtBake, DamagedFilesAreReportedInsteadOfRead) {
    write_sheet("art/a/s.svg", R"(<g id="sp_x"><circle r="9"/></g>)");
    bake();
    rt::AtlasPage page = rt::Atlas::load(folders.baked).pages().front();
    // The file of the page stays whole. Only the height in this copy of its record is off by one,
    // and both readers must notice that the two disagree.
    --page.height;
    EXPECT_THROW(rt::read_pixels(page), rt::FatalError);
    EXPECT_THROW(rt::PageExcerpts{page}, rt::FatalError);

    fs::resize_file(folders.baked / "art/a.atlas", 40);
    EXPECT_THROW(rt::Atlas::load(folders.baked), rt::FatalError);
    EXPECT_THROW(rt::Atlas::load(folders.baked / "nowhere"), rt::FatalError);
}

}  // namespace
}  // namespace bake
