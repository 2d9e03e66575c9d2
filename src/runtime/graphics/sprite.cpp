/*
 * Gathers the sprites of all baked art files into one atlas and finds them by id. Loading goes
 * through `add_page` and `add`, which fill the page list, the sprite list and a hash table of
 * indices into that list. Lookups probe the table and then index the list. Pixels are read
 * separately, a page at a time.
 */
#include "runtime/graphics/sprite.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

#include "runtime/baked_file.hpp"
#include "runtime/fatal_error.hpp"
#include "runtime/graphics/atlas_file.hpp"
#include "runtime/graphics/page_reader.hpp"

namespace rt {

Atlas Atlas::load(const std::filesystem::path& baked) {
    Atlas atlas;
    for (const auto& file : files_in(baked / "art", ".atlas")) {
        auto area = read_baked<AtlasFile>(file);
        const int first_page = static_cast<int>(atlas.pages_.size());
        for (const auto& page : area.pages) atlas.add_page({file.parent_path() / page.file, page.width, page.height});
        for (Sprite& sprite : area.sprites) {
            for (SpriteFrame& frame : sprite.frames) {
                // Checked before the shift, while the number still counts from this file's own
                // pages.
                if (frame.page < 0 || frame.page >= std::ssize(area.pages)) {
                    throw FatalError(file.string() + " is damaged");
                }
                // With 3 pages loaded before this file, its page 1 becomes page 4 of the atlas.
                frame.page += first_page;
            }
            atlas.add(std::move(sprite));
        }
    }
    return atlas;
}

int Atlas::add_page(AtlasPage page) {
    pages_.push_back(std::move(page));
    return static_cast<int>(pages_.size()) - 1;
}

SpriteId Atlas::add(Sprite sprite) {
    const auto id = SpriteId::named(sprite.name);
    // Comes before the lookup: growing replaces `slots_`, which would leave `slot` dangling.
    make_room();
    Slot& slot = slots_[place_of(id)];
    if (slot.sprite >= 0) {
        // A name added again keeps its index, so the later sprite takes the earlier one's place.
        sprites_[static_cast<std::size_t>(slot.sprite)] = std::move(sprite);
    } else {
        slot = {id, static_cast<int>(sprites_.size())};
        sprites_.push_back(std::move(sprite));
    }
    return id;
}

/// Doubles the table before a new sprite could fill it past half.
void Atlas::make_room() {
    constexpr std::size_t smallest = 64;
    // In 64 slots the 32nd sprite still fits (64 <= 64); the 33rd needs 66, so the table grows to
    // 128.
    if ((sprites_.size() + 1) * 2 <= slots_.size()) return;

    const std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(std::max(smallest, slots_.size() * 2)));
    for (const Slot& moved : old) {
        // Places depend on the table's length, so each id is looked up afresh; indices into
        // `sprites_` stay valid.
        if (moved.sprite >= 0) slots_[place_of(moved.id)] = moved;
    }
}

std::size_t Atlas::place_of(SpriteId id) const {
    const std::size_t last = slots_.size() - 1;
    for (std::size_t place = id.hash & last;; place = (place + 1) & last) {
        // Ends only because a slot is always free, and needs a table that is not empty.
        if (slots_[place].sprite < 0 || slots_[place].id == id) return place;
    }
}

const Sprite& Atlas::operator[](SpriteId id) const {
    if (const Sprite* sprite = find(id)) return *sprite;
    throw FatalError("sprite " + std::to_string(id.hash) + " is missing from the baked art");
}

const Sprite* Atlas::find(SpriteId id) const {
    if (slots_.empty()) return nullptr;
    const Slot& slot = slots_[place_of(id)];
    return slot.sprite < 0 ? nullptr : &sprites_[static_cast<std::size_t>(slot.sprite)];
}

std::vector<std::uint8_t> read_pixels(const AtlasPage& page) {
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(page.width) * page.height);
    PageExcerpts(page).copy({0, 0, page.width, page.height}, texels);
    std::vector<std::uint8_t> bytes(texels.size() * sizeof(std::uint32_t));
    std::memcpy(bytes.data(), texels.data(), bytes.size());
    return bytes;
}

}  // namespace rt
