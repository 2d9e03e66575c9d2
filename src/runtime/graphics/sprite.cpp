#include "runtime/graphics/sprite.hpp"

#include <cstring>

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
                if (frame.page < 0 || frame.page >= std::ssize(area.pages)) {
                    throw FatalError(file.string() + " is damaged");
                }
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
    sprites_.insert_or_assign(id, std::move(sprite));
    return id;
}

const Sprite& Atlas::operator[](SpriteId id) const {
    if (const Sprite* sprite = find(id)) return *sprite;
    throw FatalError("sprite " + std::to_string(id.hash) + " is missing from the baked art");
}

const Sprite* Atlas::find(SpriteId id) const {
    const auto found = sprites_.find(id);
    return found == sprites_.end() ? nullptr : &found->second;
}

std::vector<std::uint8_t> read_pixels(const AtlasPage& page) {
    PageReader reader(page);
    const auto pixels = std::as_bytes(reader.read_rows(page.height));
    std::vector<std::uint8_t> bytes(pixels.size());
    std::memcpy(bytes.data(), pixels.data(), pixels.size());
    return bytes;
}

}  // namespace rt
