#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/geometry.hpp"
#include "runtime/id.hpp"

namespace rt {

/// One picture of a sprite, trimmed to what is not transparent.
struct SpriteFrame {
    int page = 0;
    Rect uv;    ///< On the page, from 0 to 1.
    Rect quad;  ///< What that covers, in pixels from the sprite's origin.

    void fields(auto& archive) { archive(page, uv, quad); }
};

/// Rectangles are in pixels from the origin.
struct Sprite {
    std::string name;
    Rect box;
    Rect mask;
    double frames_per_step = 0;
    double border = 0;  ///< Width of the edges that `Canvas::nine_slice` leaves unstretched.
    std::vector<SpriteFrame> frames;

    double width() const { return box.width(); }
    double height() const { return box.height(); }
    int frame_count() const { return static_cast<int>(frames.size()); }

    void fields(auto& archive) { archive(name, box, mask, frames_per_step, border, frames); }
};

struct AtlasPage {
    std::filesystem::path file;
    int width = 0;
    int height = 0;
};

/// Where every baked sprite is. Holds no pixels: only the renderer reads the pages.
class Atlas {
public:
    Atlas() = default;
    /// Reads what the bake wrote under `baked`. Throws `FatalError`.
    static Atlas load(const std::filesystem::path& baked);

    int add_page(AtlasPage page);
    SpriteId add(Sprite sprite);

    /// Throws `FatalError` for a sprite that was not baked.
    const Sprite& operator[](SpriteId id) const;
    const Sprite* find(SpriteId id) const;
    const std::vector<AtlasPage>& pages() const { return pages_; }
    const std::vector<Sprite>& sprites() const { return sprites_; }

private:
    /// A place in an open-addressed table. Ids are hashes already, so their low bits pick the first place to look,
    /// and a draw finds its sprite in a probe or two of one small array.
    struct Slot {
        SpriteId id;
        int sprite = -1;  ///< Into `sprites_`; below 0 the slot is free.
    };

    void make_room();
    /// The place of the slot that holds `id`, or of the free one where it would go.
    std::size_t place_of(SpriteId id) const;

    std::vector<Sprite> sprites_;
    std::vector<Slot> slots_;  ///< A power of two long, and never more than half full.
    std::vector<AtlasPage> pages_;
};

/// The whole page, as premultiplied RGBA, top row first. Throws `FatalError`.
std::vector<std::uint8_t> read_pixels(const AtlasPage& page);

}  // namespace rt
