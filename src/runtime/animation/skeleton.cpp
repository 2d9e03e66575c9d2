/*
 * Runs the clocks of a rig's tracks and turns them into poses. Calls such as play and set_frame
 * change a track's clock, advance moves the clocks once a step, and pose layers the tracks in
 * index order whenever a getter or pieces needs the result. Slot overrides stay out of that pose:
 * attachment and pieces apply them on top. Tracks point into the rig's own animations, so the rig
 * has to outlive the skeleton and stay where it is.
 */
#include "runtime/animation/skeleton.hpp"

#include "runtime/animation/pose.hpp"
#include "runtime/fatal_error.hpp"
#include "runtime/steps.hpp"

namespace rt {
namespace {

[[noreturn]] void throw_missing(const Rig& rig, const char* what, std::uint32_t hash) {
    throw FatalError(rig.name + " has no " + what + " " + std::to_string(hash));
}

template <class Item>
int require(const Rig& rig, const std::vector<Item>& items, decltype(Item::id) id, const char* what) {
    const int index = index_of(items, id);
    if (index == no_index) throw_missing(rig, what, id.hash);
    return index;
}

}  // namespace

// A looping clock wraps at once but leaves shows_end set, so this step still shows the final pose.
// With length 10, loop_start 4 and speed 1, frame 9.5 becomes 10.5 and wraps to 4.5; the next call
// moves to 5.5 and clears the flag. A clock that does not loop stops at length, where later calls
// return early, so its end is reported once and shows_end stays set.
bool Skeleton::Playhead::advance(double speed) {
    if (animation == nullptr || speed == 0) return false;
    const double length = animation->length;
    if (!loops && frame >= length) return false;

    frame = std::max(frame + speed, 0.0);
    shows_end = frame >= length;
    if (shows_end) {
        frame = loops ? animation->loop_start + std::fmod(frame - length, length - animation->loop_start) : length;
    }
    return shows_end;
}

void Skeleton::Playhead::apply_to(Pose& pose) const {
    if (animation != nullptr) pose.apply(*animation, shows_end ? animation->length : frame);
}

// slots_ runs parallel to the rig's slots, so one index serves both.
Skeleton::Skeleton(const Rig& rig) : rig_(&rig), slots_(rig.slots.size()) {
    if (!rig.animations.empty()) tracks_[0].now.animation = &rig.animations.front();
}

// An animation that play_once has finished still counts as playing, so this neither restarts it
// nor makes it loop.
void Skeleton::play(AnimationId animation, int track) {
    if (this->animation(track) != animation) restart(animation, track);
}

void Skeleton::restart(AnimationId animation, int track) {
    if (rig_ == nullptr) return;
    const Animation& next = rig_->animations[require(*rig_, rig_->animations, animation, "animation")];
    // A track that was empty gives the blend no earlier animation, so the new one fades in over
    // what the lower tracks show.
    const int steps = started_ ? mix_steps(this->animation(track), next) : 0;

    // When one change cuts another short, the blend starts from whichever of the two was showing more.
    const Track& old = tracks_.at(track);
    // With 6 of 10 steps left the older animation still weighs 0.6, and 12 > 10 picks it; with 5
    // left the newer one is taken.
    const Playhead before = 2 * old.mix_steps_left > old.mix_steps ? old.before : old.now;
    tracks_.at(track) = {.now = {&next}, .before = before, .mix_steps = steps, .mix_steps_left = steps};
}

void Skeleton::play_once(AnimationId animation, int track) {
    restart(animation, track);
    tracks_.at(track).now.loops = false;
}

void Skeleton::clear_track(int track) {
    tracks_.at(track) = {};
}

void Skeleton::set_mix(AnimationId from, AnimationId to, double seconds) {
    // Keeps one entry for each ordered pair, so a later call replaces the earlier time. The way
    // back needs an entry of its own, or it takes the mix_steps of the animation being started.
    std::erase_if(mixes_, [&](const Mix& mix) { return mix.from == from && mix.to == to; });
    mixes_.push_back({from, to, rt::seconds(seconds)});
}

int Skeleton::mix_steps(AnimationId from, const Animation& to) const {
    const auto set = std::ranges::find_if(mixes_, [&](const Mix& mix) { return mix.from == from && mix.to == to.id; });
    return set == mixes_.end() ? to.mix_steps : set->steps;
}

AnimationId Skeleton::animation(int track) const {
    const Animation* playing = tracks_.at(track).now.animation;
    return playing == nullptr ? AnimationId{} : playing->id;
}

int Skeleton::frame_count(int track) const {
    const Animation* playing = tracks_.at(track).now.animation;
    return playing == nullptr ? 0 : playing->length;
}

int Skeleton::frame_count(AnimationId animation) const {
    return rig_ == nullptr ? 0 : rig_->animations[require(*rig_, rig_->animations, animation, "animation")].length;
}

double Skeleton::frame(int track) const {
    return tracks_.at(track).now.frame;
}

void Skeleton::set_frame(double frame, int track) {
    Playhead& playhead = tracks_.at(track).now;
    if (playhead.animation == nullptr) return;
    const double length = playhead.animation->length;
    playhead.frame = std::clamp(frame, 0.0, length);
    // With length 30, frame 29 already shows the end while the clock stays at 29, so the next
    // advance at speed 1 still reaches 30 and reports it.
    playhead.shows_end = frame >= length - 1;
}

void Skeleton::set_attachment(SlotId slot, AttachmentId attachment) {
    if (rig_ == nullptr) return;
    const int i = require(*rig_, rig_->slots, slot, "slot");
    // An unset override leaves the choice to the pose, while no_index is a set value that hides
    // the slot.
    slots_[i].attachment = attachment ? require(*rig_, rig_->slots[i].attachments, attachment, "attachment") : no_index;
}

AttachmentId Skeleton::attachment(SlotId slot) const {
    if (rig_ == nullptr) return {};
    const int i = require(*rig_, rig_->slots, slot, "slot");
    const int shown = slots_[i].attachment ? *slots_[i].attachment : pose().slots[i].attachment;
    return shown == no_index ? AttachmentId{} : rig_->slots[i].attachments[shown].id;
}

bool Skeleton::has_attachment(SlotId slot, AttachmentId attachment) const {
    const int i = rig_ == nullptr ? no_index : index_of(rig_->slots, slot);
    return i != no_index && index_of(rig_->slots[i].attachments, attachment) != no_index;
}

void Skeleton::set_slot_tint(SlotId slot, Colour colour, double alpha) {
    if (rig_ == nullptr) return;
    SlotOverride& tinted = slots_[require(*rig_, rig_->slots, slot, "slot")];
    tinted.colour = colour;
    tinted.alpha = alpha;
}

void Skeleton::set_skin(SkinId skin) {
    if (rig_ == nullptr) return;
    const auto found = std::ranges::find(rig_->skins, skin);
    if (skin && found == rig_->skins.end()) throw_missing(*rig_, "skin", skin.hash);
    skin_ = skin ? static_cast<int>(found - rig_->skins.begin()) : no_index;
}

SkinId Skeleton::skin() const {
    return skin_ == no_index ? SkinId{} : rig_->skins[skin_];
}

// The result lies in ends_, which the next call overwrites. The end of an animation that is fading
// out is not reported.
std::span<const AnimationEnd> Skeleton::advance(double speed) {
    started_ = true;
    bone_overrides_.clear();
    std::size_t ended = 0;
    for (int i = 0; i < track_count; ++i) {
        Track& track = tracks_[i];
        if (track.mix_steps_left > 0) {
            --track.mix_steps_left;
            // An animation that is left as it ends must not start over while it fades.
            if (!track.before.shows_end) track.before.advance(speed);
        }
        if (track.now.advance(speed)) ends_[ended++] = {track.now.animation->id, i};
    }
    return std::span(ends_).first(ended);
}

Pose Skeleton::pose() const {
    Pose pose(*rig_);
    for (const Track& track : tracks_) {
        // A track without a mix has mix_steps 0, which must not reach the division below.
        if (track.mix_steps_left == 0) {
            track.now.apply_to(pose);
            continue;
        }
        // Both animations start from the same lower tracks. A mix of 4 steps gives the old one 3/4
        // after the first advance, then 2/4, 1/4 and nothing.
        Pose fading = pose;
        track.before.apply_to(fading);
        track.now.apply_to(pose);
        pose.blend_toward(fading, static_cast<double>(track.mix_steps_left) / track.mix_steps);
    }
    for (const auto& [bone, state] : bone_overrides_) pose.bones[bone] = state;
    return pose;
}

BoneState Skeleton::bone(BoneId bone) const {
    return rig_ == nullptr ? BoneState{} : pose().bones[require(*rig_, rig_->bones, bone, "bone")];
}

void Skeleton::set_bone(BoneId bone, const BoneState& state) {
    if (rig_ == nullptr) return;
    const int i = require(*rig_, rig_->bones, bone, "bone");
    std::erase_if(bone_overrides_, [i](const BoneOverride& earlier) { return earlier.bone == i; });
    bone_overrides_.push_back({i, state});
}

Transform Skeleton::bone_transform(BoneId bone) const {
    return rig_ == nullptr ? Transform{} : pose().transforms({})[require(*rig_, rig_->bones, bone, "bone")];
}

std::span<const PosedPiece> Skeleton::pieces(const Transform& placement, PieceBuffer& buffer) const {
    if (rig_ == nullptr) return {};
    const Pose posed = pose();
    const auto transforms = posed.transforms(placement);
    std::size_t count = 0;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = rig_->slots[i];
        const SlotState& state = posed.slots[i];
        const int shown = slots_[i].attachment.value_or(state.attachment);
        const double alpha = state.alpha * slots_[i].alpha;
        if (shown == no_index || alpha <= 0) continue;
        // Sprites are shifted by one: the skin at index 0 uses entry 1, and entry 0 serves when no
        // skin is set, which relies on no_index being -1.
        buffer[count++] = {slot.attachments[shown].sprites[skin_ + 1], transforms[slot.bone],
                           tinted(state.colour, slots_[i].colour), alpha, slot.blend};
    }
    return std::span(buffer).first(count);
}

}  // namespace rt
