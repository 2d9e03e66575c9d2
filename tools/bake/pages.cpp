/*
 * Turns cut sprites into page files and one atlas file that says where the frames lie. Equal
 * images are first merged into spots, the spots are packed onto pages, and the frames are then
 * worked out from the final positions and page sizes. Spots point into the caller's sprites, so
 * those must not change while the atlas is written.
 */
#include "bake/pages.hpp"

#include <array>
#include <bit>

#include <fmt/core.h>
#include <stb_rect_pack.h>

#include "bake/parallel.hpp"
#include "runtime/graphics/atlas_file.hpp"

namespace bake {
namespace {

constexpr int usual_page = 2048;

struct Spot {
    const Image* image = nullptr;
    int page = 0;
    int x = 0;
    int y = 0;
};

/// Equal images, such as a frame that is held or a piece that two skins share, get one spot.
std::size_t spot_for(const Image& image, std::vector<Spot>& spots) {
    const auto found = std::ranges::find_if(spots, [&](const Spot& spot) { return *spot.image == image; });
    const std::size_t index = found - spots.begin();
    if (found == spots.end()) spots.push_back({&image});
    return index;
}

/// Fills one page from `waiting`, which keeps what did not fit, and returns the size that was used.
rt::AtlasFile::Page fill_page(int page, std::vector<stbrp_rect>& waiting, std::vector<Spot>& spots) {
    // The page grows to the largest image that waits, so at least one fits an empty page and the
    // loop in `pack` comes to an end. An image 3000 wide and 100 high makes the page 3000 by 2048.
    int width = usual_page;
    int height = usual_page;
    for (const stbrp_rect& rect : waiting) {
        width = std::max(width, rect.w);
        height = std::max(height, rect.h);
    }
    stbrp_context packer;
    // With as many nodes as the page is wide, the packer can place images to the texel.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&packer, width, height, nodes.data(), width);
    stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));

    rt::AtlasFile::Page used;
    for (const stbrp_rect& rect : waiting) {
        if (rect.was_packed == 0) continue;
        // `id` is the index into `spots`, which still holds when `waiting` has shrunk.
        spots[rect.id] = {spots[rect.id].image, page, rect.x, rect.y};
        // Trims the page to its used corner: an image 50 wide at x 100 needs a width of 150.
        used.width = std::max(used.width, rect.x + rect.w);
        used.height = std::max(used.height, rect.y + rect.h);
    }
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed != 0; });
    return used;
}

std::vector<rt::AtlasFile::Page> pack(const std::string& area, std::vector<Spot>& spots) {
    std::vector<stbrp_rect> waiting;
    waiting.reserve(spots.size());
    for (const Spot& spot : spots) {
        waiting.push_back({.id = static_cast<int>(waiting.size()), .w = spot.image->width, .h = spot.image->height});
    }
    std::vector<rt::AtlasFile::Page> pages;
    while (!waiting.empty()) {
        const int page = static_cast<int>(pages.size());
        pages.push_back(fill_page(page, waiting, spots));
        pages.back().file = fmt::format("{}.{}.page", area, page);
    }
    return pages;
}

/// The word whose bytes in memory are red, green, blue and alpha.
std::uint32_t as_rgba(std::uint32_t argb) {
    // 0xff112233 gives the bytes 11, 22, 33 and ff, whatever the byte order of the machine.
    const auto byte = [argb](unsigned shift) { return static_cast<std::uint8_t>(argb >> shift); };
    return std::bit_cast<std::uint32_t>(std::array{byte(16), byte(8), byte(0), byte(24)});
}

// Writes a count of literal pixels, those pixels, then a repeat count marked with `repeat_bit` and
// the repeated pixel, and so on. The pixels A B C C C C D give 2, A, B, 4 with the bit, C, 1, D.
// The literal count is 0 where a repeat comes first.
std::vector<std::uint32_t> run_lengths(const std::vector<std::uint32_t>& pixels) {
    constexpr int shortest_repeat = 3;
    std::vector<std::uint32_t> words;
    for (auto next = pixels.begin(); next != pixels.end();) {
        auto run = next;
        while (run != pixels.end() &&
               !(pixels.end() - run >= shortest_repeat && std::equal(run + 1, run + shortest_repeat, run))) {
            ++run;
        }
        words.push_back(static_cast<std::uint32_t>(run - next));
        std::transform(next, run, std::back_inserter(words), as_rgba);
        if (run == pixels.end()) break;

        next = std::find_if(run, pixels.end(), [&](std::uint32_t pixel) { return pixel != *run; });
        words.push_back(static_cast<std::uint32_t>(next - run) | rt::repeat_bit);
        words.push_back(as_rgba(*run));
    }
    return words;
}

Image compose(int page, const rt::AtlasFile::Page& size, const std::vector<Spot>& spots) {
    Image image = Image::blank(size.width, size.height);
    for (const Spot& spot : spots) {
        if (spot.page != page) continue;
        for (int y = 0; y < spot.image->height; ++y) {
            for (int x = 0; x < spot.image->width; ++x) image.at(spot.x + x, spot.y + y) = spot.image->at(x, y);
        }
    }
    return image;
}

rt::SpriteFrame frame_at(const Picture& picture, const Spot& spot, const rt::AtlasFile::Page& page) {
    // A left edge at texel 3 of an image placed at x 97 on a page 200 wide becomes 100 / 200 =
    // 0.5.
    const rt::Rect at = picture.texels.moved({static_cast<double>(spot.x), static_cast<double>(spot.y)});
    return {spot.page,
            {at.left / page.width, at.top / page.height, at.right / page.width, at.bottom / page.height},
            picture.quad};
}

}  // namespace

void write_atlas(const fs::path& folder, const std::string& area, const std::vector<CutSprite>& sprites) {
    std::vector<Spot> spots;
    std::vector<std::size_t> spot_of_picture;
    for (const CutSprite& cut : sprites) {
        for (const Picture& picture : cut.pictures) spot_of_picture.push_back(spot_for(picture.image, spots));
    }

    rt::AtlasFile atlas{.pages = pack(area, spots)};
    // Walks the pictures in the order in which the first loop stored their spots, so the two loops
    // must match.
    auto next_spot = spot_of_picture.begin();
    for (const CutSprite& cut : sprites) {
        rt::Sprite& sprite = atlas.sprites.emplace_back(cut.sprite);
        for (const Picture& picture : cut.pictures) {
            const Spot& spot = spots[*next_spot++];
            sprite.frames.push_back(frame_at(picture, spot, atlas.pages[spot.page]));
        }
    }

    // The calls share `spots` and `atlas` for reading alone, and each writes a file of its own.
    in_parallel(atlas.pages.size(), [&](std::size_t i) {
        const auto& page = atlas.pages[i];
        write_baked(folder / page.file, run_lengths(compose(static_cast<int>(i), page, spots).pixels));
    });
    // Written last, so that a page that fails leaves the old atlas in place.
    write_baked(folder / (area + ".atlas"), atlas);
}

}  // namespace bake
