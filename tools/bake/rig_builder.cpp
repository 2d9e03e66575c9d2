/*
 * Turns the merged settings of a rig into an rt::Rig and a list of the names it declares, each
 * with its place in the source. The steps rely on their order: the sources of all bones are
 * gathered before any bone is built, then come slots, then animations, which can still add
 * attachments, and measuring is last. Bones and attachments are added on first mention, and
 * whoever mentions them gets an index back. A setting that makes no sense ends the build with a
 * complaint at its line.
 */
#include "bake/rig_builder.hpp"

#include <fmt/core.h>

#include "bake/animation_reader.hpp"
#include "runtime/animation/pose.hpp"

namespace bake {
namespace {

rt::Rect read_rectangle(const Setting& source) {
    const auto values = source.numbers(4);
    const auto area = rt::Rect::sized({values[0], values[1]}, {values[2], values[3]});
    if (area.empty()) source.fail("is x, y, width and height");
    return area;
}

// A single number for the scale counts for both axes, so 2 gives 2 and 2. What is absent leaves
// the bone unmoved, unturned and at scale 1.
rt::BoneState read_rest(const Setting& source) {
    const auto at = source.has("at") ? source["at"].numbers(2) : std::vector<double>{0, 0};
    const auto scale = source.has("scale") && source["scale"].json().is_array()
                           ? source["scale"].numbers(2)
                           : std::vector<double>(2, source.number("scale", 1));
    return {at[0], at[1], source.number("angle", 0), scale[0], scale[1]};
}

class RigBuilder {
public:
    // Keeps references into the source and the pieces, and root_ points into the source's JSON, so
    // both must outlive the builder.
    RigBuilder(const SourceFile& file, const RigSource& source, const Pieces& pieces)
        : root_(source.json, file), sheets_(source.sheets), pieces_(pieces) {}

    BuiltRig build() {
        root_.allow_only({"extends", "pieces", "box", "mask", "bones", "slots", "skins", "animations"});
        rig_.name = "rig_" + sheets_.front();
        names_.push_back({"RigId", "", rig_.name, root_.where()});
        for (const Setting& skin : root_.items("skins")) add_skin(skin);
        add_bones();
        for (const Setting& slot : slots_in_order()) add_slot(slot);
        if (std::max(rig_.bones.size(), rig_.slots.size()) > rt::rig_capacity) {
            root_.fail(fmt::format("has more than {} bones or slots", rt::rig_capacity));
        }
        add_animations();
        measure();
        return {rig_, names_};
    }

private:
    template <class Id>
    Id declare(const char* type, const char* scope, const std::string& text, const Setting& source) {
        names_.push_back({type, scope, text, source.where()});
        return Id::named(text);
    }

    // A skin maps pieces to their replacements. The lookup here drops its result: it is there to
    // refuse a key that names no piece. The replacements are looked up in find_attachment, once a
    // slot uses the piece.
    void add_skin(const Setting& skin) {
        if (!skin.json().is_object()) skin.fail("must be an object");
        for (const Setting& swap : skin.items()) find_sprite(swap.key(), "", swap);
        rig_.skins.push_back(declare<rt::SkinId>("SkinId", "skin", skin.key(), skin));
    }

    void add_bones() {
        for (const Setting& bone : root_.items("bones")) {
            bone.allow_only({"parent", "at", "angle", "scale"});
            bone_sources_.emplace(bone.key(), bone);
        }
        for (const Setting& slot : root_["slots"].items()) {
            // A slot without "bone" hangs on a bone of its own name. If "bones" has that name
            // already, emplace changes nothing and returns false, and the slot may not place the
            // bone a second time with "at" or "angle".
            const bool own_bone = !slot.has("bone") && bone_sources_.emplace(slot.key(), slot).second;
            std::vector<std::string_view> keys{"bone", "show", "attachments", "blend", "colour", "alpha", "behind"};
            if (own_bone) keys.insert(keys.end(), {"parent", "at", "angle", "scale"});
            slot.allow_only(keys);
        }
        // The root has to come first, because a bone without a parent gets index 0 as its parent.
        const auto root = bone_sources_.find("root");
        rig_.bones.push_back({declare<rt::BoneId>("BoneId", "bone", "root", root_), rt::no_index,
                              root == bone_sources_.end() ? rt::BoneState{} : read_rest(root->second)});
        for (const auto& [name, source] : bone_sources_) find_bone(name, source);
    }

    /// Adds the bone on first mention, after its parents.
    int find_bone(const std::string& name, const Setting& mention, std::size_t depth = 0) {
        if (const int known = rt::index_of(rig_.bones, rt::BoneId::named(name)); known != rt::no_index) return known;
        if (!bone_sources_.contains(name)) mention.fail("there is no bone " + name);
        // A chain without repeats is no longer than the number of sources. With two bones that
        // name each other, the depth runs 0, 1, 2 and fails at 3.
        if (depth > bone_sources_.size()) mention.fail("leads in a circle");

        const Setting& source = bone_sources_.at(name);
        // The parent is pushed first, so its index is below the child's. If arm hangs on body, a
        // call for arm adds body, then arm, and a later call for body finds it.
        const int parent = source.has("parent") ? find_bone(source["parent"].text(), source["parent"], depth + 1) : 0;
        rig_.bones.push_back({declare<rt::BoneId>("BoneId", "bone", name, source), parent, read_rest(source)});
        return static_cast<int>(rig_.bones.size()) - 1;
    }

    // "behind" puts a slot just before the one it names, which must have been placed already:
    // body, arm and then tail behind body give tail, body, arm. This lets an extending rig, whose
    // new slots stand last in the JSON, get in between the inherited ones.
    std::vector<Setting> slots_in_order() const {
        std::vector<Setting> slots;
        for (const Setting& slot : root_["slots"].items()) {
            auto place = slots.end();
            if (slot.has("behind")) {
                place = std::ranges::find(slots, slot["behind"].text(), &Setting::key);
                if (place == slots.end()) slot["behind"].fail("must name a slot that stands above this one");
            }
            slots.insert(place, slot);
        }
        return slots;
    }

    void add_slot(const Setting& source) {
        const int index = static_cast<int>(rig_.slots.size());
        rt::Slot& slot = rig_.slots.emplace_back();
        slot.id = declare<rt::SlotId>("SlotId", "slot", source.key(), source);
        slot.bone = find_bone(source.has("bone") ? source["bone"].text() : source.key(), source);
        if (source.has("blend")) {
            slot.blend = source["blend"].one_of<rt::Blend>(
                {{"normal", rt::Blend::normal}, {"add", rt::Blend::add}, {"subtract", rt::Blend::subtract}});
        }
        if (source.has("colour")) slot.rest.colour = rt::Colour::rgb(source["colour"].colour());
        slot.rest.alpha = source.number("alpha", 1);

        // This runs before "show" is read, so that "show" can find an attachment by a name that is
        // not a piece.
        for (const Setting& item : source.items("attachments")) {
            const bool renamed = source["attachments"].json().is_object();
            find_attachment(index, renamed ? item.key() : item.text(), item.text(), item);
        }
        const std::string shown = source.has("show") ? source["show"].text() : source.key();
        slot.rest.attachment = find_attachment(index, shown, shown, source);
    }

    /// Adds the attachment to the slot on first mention.
    int find_attachment(int slot, const std::string& name, const std::string& piece, const Setting& mention) {
        auto& attachments = rig_.slots[slot].attachments;
        const int known = rt::index_of(attachments, rt::AttachmentId::named(name));
        // An empty name is not added, so an empty "show" leaves the slot with rt::no_index.
        if (name.empty() || known != rt::no_index) return known;

        // The first sprite is the plain one, and the one at k + 1 belongs to skin k, in the order
        // of rig_.skins.
        rt::Attachment attachment{declare<rt::AttachmentId>("AttachmentId", "attachment", name, mention),
                                  {find_sprite(piece, "", mention)}};
        for (const Setting& skin : root_.items("skins")) {
            attachment.sprites.push_back(skin.has(piece) ? find_sprite(skin[piece].text(), skin.key(), skin[piece])
                                                         : find_sprite(piece, skin.key(), mention));
        }
        attachments.push_back(attachment);
        return static_cast<int>(attachments.size()) - 1;
    }

    // Tries the sheets in order, and in each the skinned name before the plain one: with sheets
    // wolf and dog, head in skin red is sought as wolf/head@red, wolf/head, dog/head@red,
    // dog/head. The fallback is needed because cut_sheet drops skinned pieces that look like the
    // plain one.
    rt::SpriteId find_sprite(const std::string& piece, const std::string& skin, const Setting& mention) const {
        const std::string skinned = piece + "@" + skin;
        for (const std::string& sheet : sheets_) {
            const std::string prefix = sheet + "/";
            for (const std::string& name : {skinned, piece}) {
                const auto id = rt::SpriteId::named(prefix + name);
                if (pieces_.contains(id)) return id;
            }
        }
        mention.fail(fmt::format("there is no piece {} in {}.svg", piece, sheets_.back()));
    }

    void add_animations() {
        const AttachmentFinder finder = [this](int slot, const Setting& name) {
            return find_attachment(slot, name.text(), name.text(), name);
        };
        for (const Setting& source : root_.items("animations")) {
            declare<rt::AnimationId>("AnimationId", "anim", source.key(), source);
            rig_.animations.push_back(read_animation(source, rig_, finder));
        }
        if (rig_.animations.empty()) {
            rig_.animations.push_back({declare<rt::AnimationId>("AnimationId", "anim", "idle", root_)});
        }
    }

    /// Around what the slots show in a pose, or around everything that they could show.
    rt::Rect extent(const rt::Pose& pose, bool every_attachment) const {
        const auto transforms = pose.transforms({});
        rt::Rect all;
        for (std::size_t i = 0; i < rig_.slots.size(); ++i) {
            const rt::Slot& slot = rig_.slots[i];
            for (int a = 0; a < std::ssize(slot.attachments); ++a) {
                if (!every_attachment && a != pose.slots[i].attachment) continue;
                const CutSprite& piece = *pieces_.at(slot.attachments[a].sprites.front());
                // The reach counts all that is drawn, clear margin included, while the box of the
                // rig follows the boxes of its sprites.
                const rt::Rect area = every_attachment ? piece.pictures.front().quad : piece.sprite.box;
                all = joined(all, bounds(area, transforms[slot.bone]));
            }
        }
        return all;
    }

    void measure() {
        rig_.box = root_.has("box") ? read_rectangle(root_["box"]) : extent(rt::Pose(rig_), false);
        rig_.mask = root_.has("mask") ? read_rectangle(root_["mask"]) : rig_.box;

        constexpr int samples = 60;
        constexpr double slack = 1.15;  // for skins, for what lies between samples, and for bones that code turns
        rt::Rect swept = extent(rt::Pose(rig_), true);
        for (const rt::Animation& animation : rig_.animations) {
            // Both ends count, which makes 61 poses: a length of 120 is sampled at 0, 2, 4 and so
            // on to 120. Each starts afresh, so nothing is left over from the sample before.
            for (int i = 0; i <= samples; ++i) {
                rt::Pose pose(rig_);
                pose.apply(animation, static_cast<double>(animation.length) * i / samples);
                swept = joined(swept, extent(pose, true));
            }
        }
        // Takes the farther edge on each axis, so that a circle around the origin holds the swept
        // area however the rig is turned. Edges of -30, 40, -20 and 30 give 40 and 30, a length of
        // 50 and a reach of 57.5.
        rig_.reach = slack * rt::length({std::max(-swept.left, swept.right), std::max(-swept.top, swept.bottom)});
    }

    Setting root_;
    const std::vector<std::string>& sheets_;
    const Pieces& pieces_;
    std::map<std::string, Setting> bone_sources_;
    rt::Rig rig_;
    std::vector<Name> names_;
};

}  // namespace

// Holds pointers into sprites, so that vector must outlive the map and must not grow. Of two
// sprites with one id, the first stays.
Pieces index_pieces(const std::vector<CutSprite>& sprites) {
    Pieces pieces;
    for (const CutSprite& cut : sprites) pieces.emplace(rt::SpriteId::named(cut.sprite.name), &cut);
    return pieces;
}

BuiltRig build_rig(const SourceFile& file, const std::vector<SourceFile>& neighbours, const Pieces& pieces) {
    const RigSource source = read_rig(file, neighbours);
    return RigBuilder(file, source, pieces).build();
}

}  // namespace bake
