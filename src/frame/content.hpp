#pragma once

#include <filesystem>
#include <memory>

#include "frame/text_table.hpp"
#include "runtime/assets.hpp"
#include "runtime/engine.hpp"

namespace vk {

namespace scenery {
struct Themes;
}

/// All that is the same in every game and never changes.
struct Content {
    /// Throws `FatalError`.
    explicit Content(const std::filesystem::path& baked);

    rt::Assets assets;
    rt::Blueprint blueprint;
    TextTable english;
    TextTable russian;
    std::shared_ptr<const scenery::Themes> themes;
};

}  // namespace vk
