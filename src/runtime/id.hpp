#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace rt {

/// Names an asset, or a piece of a rig, by the hash of its name. The bake generates one constant per name and refuses
/// two names with the same hash, so adding an asset never renumbers another.
template <class Tag>
struct Id {
    std::uint32_t hash = 0;

    /// For names that come from data files. Code uses the generated constants, which the compiler checks.
    static constexpr Id named(std::string_view name) {
        std::uint32_t fnv = 2166136261U;
        for (const char letter : name) fnv = (fnv ^ static_cast<unsigned char>(letter)) * 16777619U;
        return {fnv};
    }

    constexpr explicit operator bool() const { return hash != 0; }
    constexpr bool operator==(const Id&) const = default;
};

using SpriteId = Id<struct SpriteTag>;
using ShaderId = Id<struct ShaderTag>;
using UniformId = Id<struct UniformTag>;
using SoundId = Id<struct SoundTag>;
using RigId = Id<struct RigTag>;
using AnimationId = Id<struct AnimationTag>;
using BoneId = Id<struct BoneTag>;
using SlotId = Id<struct SlotTag>;
using AttachmentId = Id<struct AttachmentTag>;
using SkinId = Id<struct SkinTag>;

}  // namespace rt

template <class Tag>
struct std::hash<rt::Id<Tag>> {
    std::size_t operator()(rt::Id<Tag> id) const noexcept { return id.hash; }
};
