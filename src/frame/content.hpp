#pragma once

#include <filesystem>

#include "frame/text_table.hpp"
#include "runtime/assets.hpp"
#include "runtime/engine.hpp"

namespace vk {

/// All that is the same in every game and never changes.
struct Content {
    /// Throws `FatalError`.
    explicit Content(const std::filesystem::path& baked);

    rt::Assets assets;
    rt::Blueprint blueprint;
    TextTable english;
    TextTable russian;
};

}  // namespace vk
