#include "runtime/graphics/sprite.hpp"

#include "runtime/baked_file.hpp"
#include "runtime/fatal_error.hpp"
#include "runtime/graphics/atlas_file.hpp"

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

std::vector<std::uint8_t> read_pixels(const AtlasPage& page, std::vector<std::uint8_t> recycled) {
    constexpr std::size_t pixel_size = sizeof(std::uint32_t);
    const auto damaged = [&] { return FatalError(page.file.string() + " is damaged"); };
    const auto words = read_baked<std::vector<std::uint32_t>>(page.file);

    std::vector<std::uint8_t> pixels = std::move(recycled);
    pixels.assign(pixel_size * page.width * page.height, 0);
    std::size_t filled = 0;
    for (std::size_t next = 0; next < words.size();) {
        const bool repeats = (words[next] & repeat_bit) != 0;
        const std::size_t count = words[next++] & ~repeat_bit;
        const std::size_t stored = repeats ? 1 : count;
        if (stored > words.size() - next || count * pixel_size > pixels.size() - filled) throw damaged();

        std::uint8_t* const run = pixels.data() + filled;
        if (!repeats) {
            std::memcpy(run, words.data() + next, count * pixel_size);
        } else if (const std::uint32_t pixel = words[next]; pixel != 0) {
            for (std::size_t i = 0; i < count; ++i) std::memcpy(run + i * pixel_size, &pixel, pixel_size);
        }
        next += stored;
        filled += count * pixel_size;
    }
    if (filled != pixels.size()) throw damaged();
    return pixels;
}

}  // namespace rt
