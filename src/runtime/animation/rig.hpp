#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/geometry.hpp"
#include "runtime/graphics/look.hpp"
#include "runtime/id.hpp"

namespace rt {

/// A pose lives on the stack, so a rig has at most this many bones, and as many slots.
constexpr int rig_capacity = 64;
/// In place of an index.
constexpr int no_index = -1;

/// A bone's place relative to its parent.
struct BoneState {
    double x = 0;
    double y = 0;
    double angle = 0;
    double xscale = 1;
    double yscale = 1;
};

struct Bone {
    BoneId id;
    int parent = no_index;  ///< Always earlier in the rig's list.
    BoneState rest;
};

struct Attachment {
    AttachmentId id;
    std::vector<SpriteId> sprites;  ///< The plain picture, then one for each of the rig's skins.

    void fields(auto& archive) { archive(id, sprites); }
};

struct SlotState {
    int attachment = no_index;
    Colour colour = white;
    double alpha = 1;

    void fields(auto& archive) { archive(attachment, colour, alpha); }
};

/// A place in the drawing order that shows one of its attachments on a bone.
struct Slot {
    SlotId id;
    int bone = 0;
    Blend blend = Blend::normal;
    SlotState rest;
    std::vector<Attachment> attachments;

    void fields(auto& archive) { archive(id, bone, blend, rest, attachments); }
};

/// How a value travels from the key before to this one.
enum class Ease : std::uint8_t { smooth, linear, in, out, back, bounce, step };

struct Keyframe {
    double frame = 0;
    double value = 0;
    Ease ease = Ease::smooth;

    void fields(auto& archive) { archive(frame, value, ease); }
};

/// A sine that is added to a channel's keys.
struct Wave {
    double amplitude = 0;
    double turns_per_frame = 0;
    double phase = 0;  ///< In turns.
};

enum class Property : std::uint8_t { x, y, angle, xscale, yscale, alpha, red, green, blue, attachment };

/// One property of one bone or slot over time. Moves and turns add to the rest pose and scales multiply it.
struct Channel {
    int target = 0;
    Property property = Property::x;
    std::vector<Keyframe> keys;  ///< At least one, in order.
    Wave wave;

    void fields(auto& archive) { archive(target, property, keys, wave); }
};

struct Animation {
    AnimationId id;
    int length = 1;
    int loop_start = 0;  ///< The frames before this one play only the first time round.
    int mix_steps = 0;   ///< How long a change to it blends, unless `Skeleton::set_mix` says otherwise.
    std::vector<Channel> channels;

    void fields(auto& archive) { archive(id, length, loop_start, mix_steps, channels); }
};

/// A cut-out figure and its animations, shared by every `Skeleton` made from it.
struct Rig {
    std::string name;
    Rect box;          ///< Its size at rest, from the origin.
    Rect mask;         ///< What it collides with, whatever the pose.
    double reach = 0;  ///< No pose draws farther than this from the origin.
    std::vector<Bone> bones;
    std::vector<Slot> slots;  ///< Back to front.
    std::vector<SkinId> skins;
    std::vector<Animation> animations;  ///< At least one.

    void fields(auto& archive) { archive(name, box, mask, reach, bones, slots, skins, animations); }
};

/// Where the bone, slot, attachment or animation with that id is in `items`, or `no_index`.
template <class Item>
int index_of(const std::vector<Item>& items, decltype(Item::id) id) {
    const auto found = std::ranges::find(items, id, &Item::id);
    return found == items.end() ? no_index : static_cast<int>(found - items.begin());
}

class RigLibrary {
public:
    /// Reads what the bake wrote under `baked`. Throws `FatalError`.
    static RigLibrary load(const std::filesystem::path& baked);

    RigId add(Rig rig);

    /// Throws `FatalError` for a rig that was not baked.
    const Rig& operator[](RigId id) const;
    const Rig* find(RigId id) const;

private:
    std::unordered_map<RigId, Rig> rigs_;
};

}  // namespace rt
