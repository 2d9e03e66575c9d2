/*
 * Keeps a texture of recently drawn pictures for each atlas page and points quads at where those
 * pictures lie. The constructor turns sprite frames into spots and files them in a grid of cells.
 * `place` finds the spot of each page quad, gathers what is absent, brings it in on shelves or by
 * a repack, and only then shifts the texture coordinates. `end_frame` advances the counter that
 * stamps spots as seen, and now and then sweeps out stale ones. A page's texture name must be read
 * after `place`, since a repack replaces the texture.
 */
#include "platform/gl/textures.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "runtime/fatal_error.hpp"
#include "runtime/graphics/sprite.hpp"
#include "runtime/graphics/typeface.hpp"

namespace platform::gl {
namespace {

/// The side of the squares by which a quad finds its picture.
constexpr int cell_texels = 64;

/// A picture unseen for this long is let go of: a room's fade is over by then.
constexpr std::int64_t frames_kept = 120;

/// How often the pages are looked over for pictures to let go of.
constexpr std::int64_t frames_between_sweeps = 60;

/// A texture is made this much taller than what it holds, up to its page's height, so that a few new pictures fit
/// without packing again...
constexpr double room_to_grow = 1.5;
constexpr int rows_at_a_time = 64;

/// ...and packed again, without the unseen, once they take up more than this share of it.
constexpr double unseen_share_kept = 0.5;

// Rounds up to a multiple of `rows_at_a_time`: 100 packed rows with room to grow are 150, and (150
// + 63) / 64 = 3 steps make 192.
int round_up(double rows) {
    return (static_cast<int>(std::ceil(rows)) + rows_at_a_time - 1) / rows_at_a_time * rows_at_a_time;
}

// Whole texels that cover the area, plus one on each side for filtering, cut off at the page's
// edges. Right and bottom are exclusive: from 0.25 to 0.5 of a width of 256 gives 63 to 129.
rt::RectI texels_of(const rt::Rect& uv, int width, int height) {
    const auto down = [](double share, int size) { return static_cast<int>(std::floor(share * size)) - 1; };
    const auto up = [](double share, int size) { return static_cast<int>(std::ceil(share * size)) + 1; };
    return {std::max(0, down(uv.left, width)), std::max(0, down(uv.top, height)), std::min(width, up(uv.right, width)),
            std::min(height, up(uv.bottom, height))};
}

// Starts from the first corner rather than an empty area, which would pull in the origin, and
// takes in every corner, so a mirrored quad has the same bounds.
rt::Rect uv_bounds(const rt::Quad& quad) {
    rt::Rect bounds{quad[0].u, quad[0].v, quad[0].u, quad[0].v};
    for (const rt::Vertex& corner : quad) bounds = bounds.joined({corner.u, corner.v, corner.u, corner.v});
    return bounds;
}

}  // namespace

Texture make_texture(GLenum format, int width, int height, const void* pixels) {
    auto texture = Texture::create();
    glBindTexture(GL_TEXTURE_2D, texture.name());
    // This storage cannot be resized, so a page that needs more rows gets a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, format == GL_RED ? GL_R8 : GL_RGBA8, width, height);
    // Rows of one-byte texels need not be a multiple of 4 long, which GL's default alignment would
    // expect.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (pixels != nullptr) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, format, GL_UNSIGNED_BYTE, pixels);
    }
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }
    if (glGetError() != GL_NO_ERROR) {
        throw rt::FatalError(
            "the graphics driver cannot hold a picture of " + std::to_string(width) + " by " + std::to_string(height),
            "Install or update the system's graphics drivers, then start the game again.");
    }
    return texture;
}

Pages::Pages(const rt::Atlas& atlas, const rt::Typeface& typeface)
    : atlas_(atlas), typeface_(typeface), pages_(atlas.pages().size()), spots_of_sprite_(atlas.sprites().size()) {
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        Page& page = pages_[index];
        page.width = atlas.pages()[index].width;
        page.height = atlas.pages()[index].height;
        // Rounded up, so a strip narrower than a cell still gets one: a width of 100 has 2
        // columns.
        page.columns = (page.width + cell_texels - 1) / cell_texels;
        page.cells.resize(static_cast<std::size_t>(page.columns) * ((page.height + cell_texels - 1) / cell_texels));
    }
    for (std::size_t sprite = 0; sprite < atlas.sprites().size(); ++sprite) {
        for (const rt::SpriteFrame& frame : atlas.sprites()[sprite].frames) {
            Page& page = pages_.at(frame.page);
            const rt::RectI texels = texels_of(frame.uv, page.width, page.height);
            // Frames with the same texels share one spot, which keeps the sprite that named it
            // first, while each sprite's own list still refers to it.
            const auto same = std::ranges::find(page.spots, texels, &Spot::texels);
            const int spot = same != page.spots.end() ? static_cast<int>(same - page.spots.begin())
                                                      : add_spot(page, texels, static_cast<int>(sprite));
            spots_of_sprite_[sprite].push_back({frame.page, spot});
        }
    }
}

// Files the spot under every cell it touches. The last texel is at `right - 1`, so 60 to 130
// touches columns 0 to 2. Spots are never removed, which keeps the indices held in cells and
// sprite lists valid.
int Pages::add_spot(Page& page, const rt::RectI& texels, int sprite) {
    const auto index = static_cast<int>(page.spots.size());
    page.spots.push_back({texels, sprite});
    for (int row = texels.top / cell_texels; row <= (texels.bottom - 1) / cell_texels; ++row) {
        for (int column = texels.left / cell_texels; column <= (texels.right - 1) / cell_texels; ++column) {
            page.cells[static_cast<std::size_t>(row) * page.columns + column].push_back(index);
        }
    }
    return index;
}

/// The spot that holds all that the quad shows. A part of a page that no frame covers gets a spot of its own.
int Pages::spot_for(Page& page, const rt::Quad& quad) {
    const rt::Rect uv = uv_bounds(quad);
    const rt::Vec2 centre = uv.centre();
    // A spot that holds the whole quad also holds its centre, so one cell is enough to search. The
    // clamp is for a centre on the far edge: on a width of 256, 256 / 64 = 4 is past the last
    // column, 3.
    const int column = std::clamp(static_cast<int>(centre.x * page.width) / cell_texels, 0, page.columns - 1);
    const int row = std::clamp(static_cast<int>(centre.y * page.height) / cell_texels, 0,
                               static_cast<int>(page.cells.size()) / page.columns - 1);
    const rt::RectI needed = texels_of(uv, page.width, page.height);
    // Without the margin, so that a quad whose edge rounds to one texel beyond its frame still
    // finds the frame's spot instead of adding another.
    const rt::RectI inner{needed.left + 1, needed.top + 1, needed.right - 1, needed.bottom - 1};
    for (const int spot : page.cells[static_cast<std::size_t>(row) * page.columns + column]) {
        if (page.spots[spot].texels.contains(inner)) return spot;
    }
    return add_spot(page, needed, -1);
}

void Pages::want(int page, int spot) {
    Spot& wanted = pages_[page].spots[spot];
    // For an absent spot the stamp also means that it is already on the list, so many quads of one
    // picture ask for it once.
    if (wanted.there() || wanted.last_seen == frame_) return;
    wanted.last_seen = frame_;
    pages_[page].wanted.push_back(spot);
}

std::span<const rt::Quad> Pages::place(const rt::Picture& picture) {
    // A page of -1 marks quads that do not come from an atlas page; they are passed on unchanged.
    quad_spots_.assign(picture.quads.size(), {-1, -1});
    for (const rt::Batch& batch : picture.batches) {
        if (batch.material.source.type != rt::Source::page) continue;
        const int index = batch.material.source.index;
        Page& page = pages_.at(index);
        for (int quad = batch.first; quad < batch.first + batch.count; ++quad) {
            const int spot = spot_for(page, picture.quads[quad]);
            quad_spots_[quad] = {index, spot};
            // Taken after `spot_for`, which may grow the vector and move its spots.
            Spot& drawn = page.spots[spot];
            // Seen before anything is brought in, so that making room for the new keeps what this frame draws.
            if (drawn.there()) {
                drawn.last_seen = frame_;
                continue;
            }
            if (drawn.sprite < 0) want(index, spot);
            // The frames may lie on several pages, so `want` is given each one's own page, and the
            // loop below goes over all pages rather than those drawn from here.
            for (const SpotOf& frame : drawn.sprite < 0 ? std::span<const SpotOf>() : spots_of_sprite_[drawn.sprite]) {
                want(frame.page, frame.spot);
            }
        }
    }
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        if (!pages_[index].wanted.empty()) bring_in(static_cast<int>(index));
    }

    placed_.assign(picture.quads.begin(), picture.quads.end());
    for (std::size_t quad = 0; quad < placed_.size(); ++quad) {
        const auto [index, at] = quad_spots_[quad];
        if (index < 0) continue;
        const Page& page = pages_[index];
        const Spot& spot = page.spots[at];
        // Worked out once every page is settled, as a repack moves spots. With a page 1024 rows
        // high and a texture of 192, a v of 0.5 is row 512; a spot moved from row 500 to 10 shifts
        // it by -490, to 22 / 192.
        const double shift_x = spot.x - spot.texels.left;
        const double shift_y = spot.y - spot.texels.top;
        for (rt::Vertex& corner : placed_[quad]) {
            corner.u = static_cast<float>((corner.u * page.width + shift_x) / page.width);
            corner.v = static_cast<float>((corner.v * page.height + shift_y) / page.texture_height);
        }
    }
    return placed_;
}

void Pages::bring_in(int index) {
    Page& page = pages_[index];
    std::vector<int> wanted = std::exchange(page.wanted, {});
    // Tallest first, so that shorter pictures can fill up the shelves that taller ones open.
    std::ranges::sort(wanted, std::greater{}, [&](int spot) { return page.spots[spot].texels.height(); });
    // Stops at the first that does not fit. A page without a texture goes straight to the repack.
    const bool all_fit =
        page.texture && std::ranges::all_of(wanted, [&](int spot) { return shelve(page, page.spots[spot]); });
    if (all_fit) return upload(index, wanted);

    // Those that found a place before one did not are laid out again with the rest, once.
    for (const int spot : wanted) page.spots[spot].x = page.spots[spot].y = -1;
    // The wanted ones were just marked absent, so the loop below cannot add them a second time.
    // Stale spots are left out and lose their place.
    std::vector<int> keep = wanted;
    for (int spot = 0; spot < std::ssize(page.spots); ++spot) {
        if (page.spots[spot].there() && fresh(page.spots[spot])) keep.push_back(spot);
    }
    repack(index, keep);
}

bool Pages::shelve(Page& page, Spot& spot) {
    // Cannot fail, and margins that overlap do no harm: both spots write the same texels of the
    // page to the same place.
    if (page.as_baked) {
        spot.x = spot.texels.left;
        spot.y = spot.texels.top;
        return true;
    }
    const int width = spot.texels.width();
    const int height = spot.texels.height();
    Shelf* best = nullptr;
    for (Shelf& shelf : page.shelves) {
        // Takes the lowest shelf that is tall enough and has width left: a picture 20 rows tall
        // goes on a shelf of 24 before one of 40.
        if (shelf.height >= height && shelf.filled + width <= page.width && (!best || shelf.height < best->height)) {
            best = &shelf;
        }
    }
    if (!best) {
        // Fails before anything is changed, so the spot stays absent.
        if (page.packed_height + height > page.texture_height) return false;
        best = &page.shelves.emplace_back(Shelf{page.packed_height, height, 0});
        page.packed_height += height;
    }
    spot.x = best->filled;
    spot.y = best->top;
    best->filled += width;
    return true;
}

/// Lays out the spots on a texture of their own, tallest first, and forgets every other. Shelves waste rows that
/// the bake's packing does not, so those that need more rows than the page has lie as the page has them instead.
void Pages::repack(int index, std::span<const int> keep) {
    Page& page = pages_[index];
    // Let go before the new one is made, so that the two need not be held at once.
    page.texture = {};
    page.shelves.clear();
    page.packed_height = 0;
    page.as_baked = false;
    for (Spot& spot : page.spots) spot.x = spot.y = -1;
    if (keep.empty()) {
        page.texture_height = 0;
        return;
    }

    std::vector<int> order(keep.begin(), keep.end());
    std::ranges::sort(order, std::greater{}, [&](int spot) { return page.spots[spot].texels.height(); });
    // The trial may use the page's full height; the texture is then cut to the rows used plus room
    // to grow, which is never less than what was packed.
    page.texture_height = page.height;
    if (std::ranges::all_of(order, [&](int spot) { return shelve(page, page.spots[spot]); })) {
        page.texture_height = std::min(round_up(page.packed_height * room_to_grow), page.height);
    } else {
        lay_as_baked(page, order);
    }
    // Starts without defined contents; only the texels of uploaded spots may be drawn.
    page.texture = make_texture(GL_RGBA, page.width, page.texture_height, nullptr);
    upload(index, order);
}

void Pages::lay_as_baked(Page& page, std::span<const int> spots) {
    // From here on `shelve` takes any spot of this page, so new pictures need no repack until a
    // sweep repacks the page and clears this.
    page.as_baked = true;
    page.shelves.clear();
    page.texture_height = page.height;
    for (Spot& spot : page.spots) spot.x = spot.y = -1;
    for (const int spot : spots) shelve(page, page.spots[spot]);
}

void Pages::upload(int index, std::span<const int> spots) {
    Page& page = pages_[index];
    if (!page.excerpts) page.excerpts.emplace(atlas_.pages()[index]);
    glBindTexture(GL_TEXTURE_2D, page.texture.name());
    for (const int at : spots) {
        const Spot& spot = page.spots[at];
        // One 32-bit element for each RGBA texel. The buffer is shared by all uploads and holds
        // one spot at a time.
        staging_.resize(static_cast<std::size_t>(spot.texels.width()) * spot.texels.height());
        page.excerpts->copy(spot.texels, staging_);
        glTexSubImage2D(GL_TEXTURE_2D, 0, spot.x, spot.y, spot.texels.width(), spot.texels.height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, staging_.data());
    }
}

bool Pages::fresh(const Spot& spot) const {
    // A spot last seen 119 frames ago is fresh, and at 120 it is not. Frames brought in with their
    // sprite are stamped then, and afterwards only when they are drawn themselves.
    return frame_ - spot.last_seen < frames_kept;
}

void Pages::end_frame() {
    if (++frame_ % frames_between_sweeps == 0) let_go_of_unseen();
}

void Pages::let_go_of_unseen() {
    bool let_go = false;
    for (int index = 0; index < std::ssize(pages_); ++index) {
        Page& page = pages_[index];
        if (!page.texture) continue;
        std::vector<int> keep;
        double unseen_texels = 0;
        for (int spot = 0; spot < std::ssize(page.spots); ++spot) {
            const Spot& looked_at = page.spots[spot];
            if (!looked_at.there()) continue;
            if (fresh(looked_at)) {
                keep.push_back(spot);
            } else {
                unseen_texels += static_cast<double>(looked_at.texels.width()) * looked_at.texels.height();
            }
        }
        const double held = static_cast<double>(page.width) * page.texture_height;
        // Stale spots stay, ready to be drawn again without a read, until they cover over half the
        // texture: of 1024 by 192 texels, more than 98304. With nothing fresh left, `repack` gets
        // an empty list and drops the texture.
        if (keep.empty() || unseen_texels > unseen_share_kept * held) {
            repack(index, keep);
            let_go = true;
        }
    }
    staging_ = {};
#ifdef __GLIBC__
    // A software driver holds textures in the heap, and the space that they leave is mostly too small to take the
    // next ones whole: handing it back keeps the game's footprint what it draws.
    if (let_go) malloc_trim(0);
#endif
}

// Made on the first call and kept from then on, with one byte a texel.
GLuint Pages::font() {
    const auto& metrics = typeface_.metrics();
    if (!font_) font_ = make_texture(GL_RED, metrics.page_width, metrics.page_height, typeface_.page().data());
    return font_.name();
}

}  // namespace platform::gl
