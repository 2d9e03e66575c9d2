/*
 * Draws with the real renderer into an offscreen picture and checks the pixels, the number of draw
 * calls and the error messages. A test records onto a canvas, renders its list and reads the
 * pixels back. The first fixture uses the baked art with a few shaders written into a scratch
 * folder; the second makes pages of flat colours, so that it can tell whether a picture was
 * brought in at its right place. In both, the shaders have to be written before a renderer is made
 * from the folder.
 */
#include <array>
#include <bit>
#include <utility>

#include <gmock/gmock.h>

#include "art/interface.hpp"
#include "art/window.hpp"
#include "platform/offscreen_renderer.hpp"
#include "rehearsal/scratch_folder.hpp"
#include "runtime/baked_file.hpp"
#include "runtime/fatal_error.hpp"
#include "runtime/graphics/canvas.hpp"
#include "runtime/graphics/page_reader.hpp"
#include "runtime/graphics/typeface.hpp"
#include "shaders.hpp"

namespace platform {
namespace {

using namespace rt;

constexpr int width = 320;
constexpr int height = 180;
constexpr Rect screen{0, 0, width, height};
constexpr Rect top_left{0, 0, 160, 90};
constexpr Colour red = Colour::rgb(0xff0000);
constexpr Colour green = Colour::rgb(0x00ff00);
constexpr Colour blue = Colour::rgb(0x0000ff);

// Two steps of 255 either way leave room for rounding in the blending.
auto is(double r, double g, double b) {
    using testing::DoubleNear;
    return testing::ElementsAre(DoubleNear(r, 2), DoubleNear(g, 2), DoubleNear(b, 2));
}

auto is(Colour colour) {
    return is(colour.red, colour.green, colour.blue);
}

class RendererTest : public testing::Test {
protected:
    // The broken shaders do no harm to the other tests, since the error is expected at the render
    // that uses one. The renderer is optional so that it can be made after the files are written.
    RendererTest() {
        folder.write("shaders/sh_white.frag", read_file(VK_BAKED_DIR "/shaders/sh_white.frag"));
        folder.write("shaders/sh_broken.frag", "vec4 shade(vec2 uv) { return nonsense; }");
        folder.write("shaders/sh_empty.frag", "");
        folder.write("shaders/sh_garbled.frag", "\x7f\xc3\x28\n\xa0\xa1\x01#\x02}{");
        // The dye is added where uv.y is at most 0.5, the upper half of what is drawn, so a test
        // can tell which way up the picture was read.
        folder.write(
            "shaders/sh_dye.frag",
            "uniform vec3 u_dye; vec4 shade(vec2 uv) { return picture(uv) + vec4(u_dye * step(uv.y, 0.5), 0); }");
        renderer.emplace(folder.path(), atlas, typeface, width, height);
        begin_frame();
    }

    void begin_frame() { canvas.begin_world(screen); }
    void begin_gui() { canvas.begin_gui(screen.size()); }
    // Keeps a copy of the pixels, so the checks read the latest render and not what has been
    // recorded since. The recorded list stays, and rendering again without a new frame draws it
    // once more.
    void render() {
        renderer->render(canvas.list());
        pixels = renderer->pixels();
    }

    // Three bytes a pixel, row after row from the top. The braces build the vector from the pair
    // of iterators, as these are not numbers.
    std::vector<double> at(int x, int y) const {
        const auto pixel = pixels.begin() + (y * width + x) * 3;
        return {pixel, pixel + 3};
    }

    // Copies the area row by row, so that two renders of it can be compared as a whole. The area
    // must lie on the screen.
    std::vector<std::uint8_t> inside(const Rect& area) const {
        std::vector<std::uint8_t> found;
        for (int y = static_cast<int>(area.top); y < static_cast<int>(area.bottom); ++y) {
            const auto row = pixels.begin() + (y * width + static_cast<int>(area.left)) * 3;
            found.insert(found.end(), row, row + static_cast<std::ptrdiff_t>(area.width()) * 3);
        }
        return found;
    }

    /// Around the pixels that are mostly of that channel.
    Rect extent(int channel) const {
        // Starts inside out, with left beyond right, so that the first pixel found sets all four
        // sides.
        Rect found{width, height, 0, 0};
        for (int pixel = 0; pixel < width * height; ++pixel) {
            const auto [y, x] = std::div(pixel, width);
            if (pixels[pixel * 3 + channel] > 127) found = found.joined(Rect::sized({x * 1.0, y * 1.0}, {1, 1}));
        }
        return found;
    }

    /// Darkness with a light in the top-left quarter, which is tinted red in its upper half.
    void darken(SurfaceId darkness) {
        canvas.set_target(darkness);
        canvas.clear(black, 0.8);
        canvas.set_blend(Blend::subtract);
        canvas.rectangle(top_left, black);
        canvas.set_blend(Blend::add);
        canvas.rectangle({0, 0, 160, 45}, red, 0.5);
        canvas.set_blend(Blend::normal);
        canvas.reset_target();
        canvas.surface(darkness, screen, white, 0.8);
    }

    // The order matters: the canvas is built from the atlas and the typeface, and the renderer is
    // given them too, so they are made earlier and destroyed later than both.
    const ScratchFolder folder;
    const Atlas atlas = Atlas::load(VK_BAKED_DIR);
    const Typeface typeface = Typeface::load(VK_BAKED_DIR);
    Canvas canvas{atlas, typeface};
    std::optional<OffscreenRenderer> renderer;
    std::vector<std::uint8_t> pixels;
};

TEST_F(RendererTest, BlendsAndClipsInsideTheLetterbox) {
    // A square view on a 320 by 180 screen is shown 180 wide, from x = 70 to 250, with bars beside
    // it. One pixel is five world units, so the red ends at 70 + 300 / 5 = 130.
    canvas.begin_world({1000, 1000, 1900, 1900});
    canvas.clear(Colour::rgb(0x404040), 1);
    canvas.rectangle({0, 0, 1300, 9000}, red, 0.5);
    canvas.begin_gui({180, 180});
    canvas.set_blend(Blend::add);
    // The GUI is 180 square as well, so the clip starts at 70 + 90 = 160 and ends above row 90.
    canvas.set_clip({90, 0, 999, 90});
    canvas.rectangle({0, 0, 999, 999}, green, 0.5);
    render();

    EXPECT_THAT(at(69, 10), is(black));
    // Half red over 64 gives about 160, and 32 in the other channels. Half green added to 64 gives
    // about 192 in the next check.
    EXPECT_THAT(at(70, 10), is(160, 32, 32));
    EXPECT_THAT(at(249, 89), is(64, 192, 64));
    EXPECT_THAT(at(249, 90), is(64, 64, 64));
    EXPECT_THAT(at(159, 10), is(64, 64, 64));
    EXPECT_THAT(at(250, 10), is(black));
}

TEST_F(RendererTest, LightsCutTheDarknessAndTintIt) {
    canvas.rectangle(screen, white);
    darken(canvas.create_surface(screen.size(), 0.5));
    begin_gui();
    render();

    // Darkness of 0.8 drawn at 0.8 covers 0.64, which leaves 0.36 of the white.
    EXPECT_THAT(at(200, 150), is(255 * 0.36, 255 * 0.36, 255 * 0.36));
    EXPECT_THAT(at(80, 70), is(white));
    // Red at 0.5 is added with an alpha of 0.5 * 0.5 = 0.25. Drawn at 0.8 it covers 0.2 and leaves
    // 0.8 of the white, and its own red gives back 0.5 * 0.2 = 0.1.
    EXPECT_THAT(at(80, 20), is(255 * 0.9, 255 * 0.8, 255 * 0.8));
}

TEST_F(RendererTest, ASnapshotKeepsAFrameThatWasNeverRendered) {
    const SurfaceId darkness = canvas.create_surface(screen.size());
    canvas.rectangle(screen, green);
    darken(darkness);
    begin_gui();
    // The still is expected to show the world without this blue, which belongs to the GUI.
    canvas.rectangle(screen, blue);
    const SurfaceId still = canvas.snapshot_screen();
    // Freed before anything has been rendered, yet the still must show the darkness that was drawn
    // from this surface.
    canvas.free_surface(darkness);

    begin_frame();
    begin_gui();
    canvas.surface(still, screen);
    render();
    EXPECT_THAT(at(80, 70), is(green));
    EXPECT_THAT(at(200, 150), is(0, 255 * 0.36, 0));

    render();
    // The second render of the same list draws the still alone, since the frame within it has
    // already been made.
    EXPECT_EQ(renderer->draw_calls(), 1);
}

TEST_F(RendererTest, AShaderReadsTheScreenWithTheUniformsOfEachDraw) {
    canvas.rectangle(top_left, red);
    begin_gui();
    canvas.set_shader(ShaderId::named("sh_dye"));
    canvas.set_uniform(UniformId::named("u_dye"), {0, 1, 0});
    canvas.surface(canvas.screen_surface(), {160, 0, 320, 90});
    // Changed between two draws of one frame: the first must keep its green although the list is
    // rendered later.
    canvas.set_uniform(UniformId::named("u_dye"), {0, 0, 1});
    canvas.surface(canvas.screen_surface(), {160, 90, 320, 180});
    render();

    EXPECT_THAT(at(10, 10), is(red));
    // The whole screen is shrunk into a quarter, so this point reads the red corner, and red with
    // green dye is yellow. The point at row 80 reads the lower half, which is black and gets no
    // dye.
    EXPECT_THAT(at(170, 10), is(255, 255, 0));
    EXPECT_THAT(at(170, 80), is(black));
    EXPECT_THAT(at(310, 100), is(blue));
}

TEST_F(RendererTest, TheWhiteShaderKeepsASpritesShapeAndOpacity) {
    canvas.set_shader(vk::sh_white);
    canvas.sprite(vk::sp_window_icon, {}, {.alpha = 0.5});
    begin_gui();
    render();
    // White at half opacity over black is 128, and the corner outside the icon's shape stays
    // black.
    EXPECT_THAT(at(64, 64), is(128, 128, 128));
    EXPECT_THAT(at(4, 4), is(black));
}

TEST_F(RendererTest, ASpriteDrawnTexelForPixelShowsTheTexelsOfItsPage) {
    const SpriteFrame& frame = atlas[vk::sp_icon_skills].frames.front();
    const AtlasPage& page = atlas.pages()[frame.page];
    const std::vector<std::uint8_t> texels = read_pixels(page);
    const Vec2 place{40, 30};
    begin_gui();
    canvas.sprite(vk::sp_icon_skills, place);
    render();

    // Only the part of the sprite that is on the screen can be compared.
    const Rect drawn = frame.quad.moved(place).cut_to(screen);
    // Makes sure that the loops below have something to compare.
    ASSERT_GT(drawn.width() * drawn.height(), 1000);
    int worst = 0;
    for (int y = static_cast<int>(drawn.top); y < static_cast<int>(drawn.bottom); ++y) {
        for (int x = static_cast<int>(drawn.left); x < static_cast<int>(drawn.right); ++x) {
            // Goes back from the pixel to its texel: the left edge on the page, plus the distance
            // from the left edge of the drawn sprite. Rows work the same way.
            const auto column = std::lround(frame.uv.left * page.width + x - (frame.quad.left + place.x));
            const auto row = std::lround(frame.uv.top * page.height + y - (frame.quad.top + place.y));
            // Texels have four bytes and pixels three, so the two indexes differ in their factor.
            const std::size_t texel = (row * page.width + column) * 4;
            for (int channel = 0; channel < 3; ++channel) {
                worst = std::max(worst, std::abs(texels[texel + channel] - pixels[(y * width + x) * 3 + channel]));
            }
        }
    }
    EXPECT_LE(worst, 2);
}

// Pages are held in part: each picture is brought in when first drawn, and the others are moved to make room.
TEST_F(RendererTest, PicturesLookTheSameHoweverLateTheyAreBroughtInOrBroughtBack) {
    const std::array sprites{vk::sp_nut, vk::sp_icon_skills, vk::sp_item_first_aid_medium, vk::sp_ui_achiev,
                             vk::sp_ui_achivments_progress_bar_bg};
    // Boxes of 60 set 64 apart keep the pictures from touching, and the fifth ends at 316, within
    // the 320 of the screen.
    const auto box = [](std::size_t index) { return Rect::sized({index * 64.0, 20}, {60, 60}); };
    const auto draw_the_first = [&](std::size_t count) {
        begin_frame();
        begin_gui();
        for (std::size_t index = 0; index < count; ++index) canvas.stretched(sprites[index], box(index));
        // Drawn in every frame, even when the count is 0, so part of one picture stays in use
        // while the others go unseen.
        canvas.sprite_part(vk::sp_ui_achiev, {10, 10, 40, 30}, {10, 100});
        render();
    };

    std::vector<std::vector<std::uint8_t>> first_seen;
    for (std::size_t count = 1; count <= sprites.size(); ++count) {
        draw_the_first(count);
        first_seen.push_back(inside(box(count - 1)));
        // Bringing in one more picture must not disturb those brought in before it, so the earlier
        // boxes are compared again each time.
        for (std::size_t index = 0; index < count; ++index) EXPECT_EQ(inside(box(index)), first_seen[index]) << index;
    }
    // Guards against a false pass in which every box came out the same, for example blank.
    EXPECT_NE(first_seen.front(), first_seen.back());
    const auto everything = pixels;

    // A long run of frames without the five boxes gives the renderer the chance to let their
    // pictures go.
    for (int frame = 0; frame < 300; ++frame) draw_the_first(0);
    EXPECT_NE(pixels, everything);
    draw_the_first(sprites.size());
    // The five return in one frame and must match to the byte.
    EXPECT_EQ(pixels, everything);
}

TEST_F(RendererTest, ABrokenShaderIsNamedInOneLineAsADamagedFile) {
    using testing::HasSubstr;
    // Beside the driver's word for what it stumbled on, where it can be foreseen.
    const auto broken = std::to_array<std::pair<const char*, const char*>>(
        {{"sh_broken", "nonsense"}, {"sh_empty", ""}, {"sh_garbled", ""}});
    for (const auto& [name, stumbled_on] : broken) {
        begin_frame();
        canvas.set_shader(ShaderId::named(name));
        canvas.rectangle(screen, white);
        const std::string file = (folder.path() / "shaders" / name).string() + ".frag";
        // The error is expected from the render, not from choosing the shader or recording the
        // draw. The text must fit on one line, even for a shader file that has a line break in it.
        EXPECT_THAT([&] { render(); }, testing::ThrowsMessage<FatalError>(testing::AllOf(
                                           HasSubstr(file), HasSubstr(stumbled_on), HasSubstr("the file is damaged"),
                                           HasSubstr("Build or install the game again"), HasSubstr("graphics drivers"),
                                           testing::Not(HasSubstr("\n")))))
            << name;
    }
}

TEST_F(RendererTest, DrawCallsAreSharedOnlyWhereTheOrderCannotShow) {
    begin_gui();
    // The squares and icons are recorded in turn, but no pair touches the next, so the squares can
    // go in one call and the icons after them in another.
    for (const double x : {0, 50, 100, 150}) {
        canvas.rectangle({x, 0, x + 40, 40}, red);
        canvas.sprite(vk::sp_window_icon, {x, 0}, {.scale = 0.3, .colour = black});
    }
    render();
    EXPECT_EQ(renderer->draw_calls(), 2);
    EXPECT_THAT(at(170, 20), is(black));

    // Recorded onto the same frame, on top of the first icon. Joining it to the earlier squares
    // would put it under that icon, so it needs a third call.
    canvas.rectangle({0, 0, 40, 40}, green);
    render();
    EXPECT_EQ(renderer->draw_calls(), 3);
    EXPECT_THAT(at(20, 20), is(green));
}

TEST_F(RendererTest, TextFillsWhatItMeasures) {
    begin_gui();
    canvas.set_font({40, HAlign::right, VAlign::bottom});
    const TextLook look{.scale = 1.5, .colour = Colour::rgb(0xffff00)};
    canvas.text({300, 170}, "Щит\nHP 10", look);
    render();

    const Vec2 size = canvas.measure("Щит\nHP 10", look);
    // Yellow text on black shows in the green channel as well as in the red.
    const Rect ink = extent(1);
    // The ink may begin up to 8 pixels inside the measured width, as letters seldom fill it to the
    // edge.
    EXPECT_NEAR(ink.left, 300 - size.x + 4, 4);
    EXPECT_NEAR(ink.right, 300 - 4, 4);
    EXPECT_NEAR(ink.centre().y, 170 - size.y / 2, 5);
    // Two lines in two alphabets still go out in one call.
    EXPECT_EQ(renderer->draw_calls(), 1);
}

/// Pages of flat pictures, each of a colour of its own, laid out on the page as the bake might have packed them.
class HeldPagesTest : public testing::Test {
protected:
    struct Painted {
        std::string name;
        RectI texels;
        Colour colour;
    };

    // No renderer yet: a test adds its pages to the atlas first and then makes one.
    HeldPagesTest() {
        folder.write("shaders/sh_white.frag", read_file(VK_BAKED_DIR "/shaders/sh_white.frag"));
        canvas.emplace(atlas, typeface);
    }

    // Writes a page file with the pictures painted on it and enters the page and its sprites into
    // the atlas. Texels outside the pictures stay zero. Returns the page's number, by which a test
    // asks for the rows held.
    int add_page(int page_width, int page_height, const std::vector<Painted>& pictures) {
        std::vector<std::uint32_t> texels(static_cast<std::size_t>(page_width) * page_height);
        for (const Painted& picture : pictures) {
            // The cast keeps the bytes in the order red, green, blue, alpha in memory, whatever
            // the byte order of the machine.
            const auto rgba = std::bit_cast<std::uint32_t>(
                std::array<std::uint8_t, 4>{picture.colour.red, picture.colour.green, picture.colour.blue, 255});
            for (int y = picture.texels.top; y < picture.texels.bottom; ++y) {
                std::fill_n(texels.begin() + y * page_width + picture.texels.left, picture.texels.width(), rgba);
            }
        }
        // The number of texels goes first, then the texels.
        std::vector<std::uint32_t> words{static_cast<std::uint32_t>(texels.size())};
        words.insert(words.end(), texels.begin(), texels.end());
        BakedWriter writer;
        writer(words);
        // Named by the number of pages so far, so it has to be written before the page is added.
        const auto file = folder.write("page" + std::to_string(atlas.pages().size()), writer.bytes());
        const int page = atlas.add_page({file, page_width, page_height});

        for (const Painted& picture : pictures) {
            const RectI& at = picture.texels;
            // Fractions of the page: a left edge of 65 on a page 128 wide is 65 / 128.
            const Rect uv{at.left / double(page_width), at.top / double(page_height), at.right / double(page_width),
                          at.bottom / double(page_height)};
            // As large as the texels it shows, so drawing it unscaled gives one pixel for each
            // texel.
            const Rect quad = Rect::sized({}, {double(at.width()), double(at.height())});
            atlas.add({.name = picture.name, .box = quad, .frames = {{page, uv, quad}}});
        }
        return page;
    }

    /// Each named picture, texel for pixel, at its own place on the screen; then whether each shows its colour.
    std::vector<bool> draw(const std::vector<Painted>& pictures, std::initializer_list<int> which) {
        canvas->begin_world(screen);
        canvas->begin_gui(screen.size());
        // The answers come back in this order, so a caller can match them to the numbers it
        // passed.
        for (const int index : which) {
            canvas->sprite(SpriteId::named(pictures[index].name), on_screen(pictures[index]));
        }
        renderer->render(canvas->list());
        const std::vector<std::uint8_t> pixels = renderer->pixels();

        std::vector<bool> shown;
        for (const int index : which) {
            const Painted& picture = pictures[index];
            bool right = true;
            const Vec2 corner = on_screen(picture);
            // The outermost pixels are left out, so that blending at an edge does not count.
            // Inside, a colour has to match exactly, and a single wrong pixel fails the picture.
            for (int y = 1; y + 1 < picture.texels.height(); ++y) {
                for (int x = 1; x + 1 < picture.texels.width(); ++x) {
                    const auto pixel = pixels.begin() + ((int(corner.y) + y) * width + int(corner.x) + x) * 3;
                    right = right && pixel[0] == picture.colour.red && pixel[1] == picture.colour.green &&
                            pixel[2] == picture.colour.blue;
                }
            }
            shown.push_back(right);
        }
        return shown;
    }

    /// Where it is on the page, moved clear of the screen's edge.
    static Vec2 on_screen(const Painted& picture) { return {picture.texels.left + 20.0, picture.texels.top + 2.0}; }

    const ScratchFolder folder;
    Atlas atlas;
    const Typeface typeface = Typeface::load(VK_BAKED_DIR);
    std::optional<Canvas> canvas;
    std::optional<OffscreenRenderer> renderer;
};

// The first is brought in, then unseen for more than two seconds while the second is drawn beside it; the first comes
// back in the frame in which the third, too tall for what is left, makes the page be packed anew.
TEST_F(HeldPagesTest, APictureUnseenForAWhileIsThereWhenItComesBackWithANewOne) {
    const std::vector<Painted> pictures{{"sp_held_a", {1, 1, 63, 63}, Colour::rgb(0xe02020)},
                                        {"sp_held_b", {65, 1, 127, 63}, Colour::rgb(0x20e020)},
                                        {"sp_held_c", {1, 65, 127, 171}, Colour::rgb(0x2020e0)}};
    // The first two share the upper rows. The third is 106 texels tall, as wide as both together,
    // and ends at row 171.
    const int page = add_page(128, 256, pictures);
    renderer.emplace(folder.path(), atlas, typeface, width, height);

    EXPECT_THAT(draw(pictures, {0}), testing::Each(true));
    // At 60 frames a second, 150 frames are two and a half seconds.
    for (int frame = 0; frame < 150; ++frame) draw(pictures, {1});
    EXPECT_THAT(draw(pictures, {0, 2}), testing::ElementsAre(true, true));
    // The second picture was not drawn in the frame that packed the page anew, so it is checked as
    // well.
    EXPECT_THAT(draw(pictures, {0, 1, 2}), testing::Each(true));
    EXPECT_LE(renderer->rows_held(page), 256);
}

// Shelves as tall as their tallest picture cannot hold these in the page's own rows, as the bake's packing does.
TEST_F(HeldPagesTest, ATextureIsNeverTallerThanItsPage) {
    // The tall one fills the left half and the other two stand one above the other on the right.
    // On shelves they would need 126 + 62 = 188 rows, and the page has 128.
    const std::vector<Painted> pictures{{"sp_held_tall", {1, 1, 63, 127}, Colour::rgb(0xe0e020)},
                                        {"sp_held_top", {65, 1, 127, 63}, Colour::rgb(0xe020e0)},
                                        {"sp_held_low", {65, 65, 127, 127}, Colour::rgb(0x20e0e0)}};
    const int page = add_page(128, 128, pictures);
    renderer.emplace(folder.path(), atlas, typeface, width, height);

    EXPECT_THAT(draw(pictures, {0, 1, 2}), testing::Each(true));
    EXPECT_LE(renderer->rows_held(page), 128);
    // The tall and the top picture go unseen, then come back one after the other, so the page has
    // to take in the full set again within its own rows.
    for (int frame = 0; frame < 150; ++frame) draw(pictures, {2});
    EXPECT_THAT(draw(pictures, {1, 2}), testing::Each(true));
    EXPECT_THAT(draw(pictures, {0, 1, 2}), testing::Each(true));
    EXPECT_LE(renderer->rows_held(page), 128);
}

}  // namespace
}  // namespace platform
