/*
 * Turns the JSON description of one animation into an rt::Animation for a rig. It may start from a
 * copy of an earlier animation, as it is, reversed or frozen at its end. Then it settles length,
 * loop, mix and usual ease, and last it reads the channels, whose checks and wave rates rest on
 * that timing. A channel pairs one property with one bone or slot and replaces an inherited
 * channel for the same pair.
 */
#include "bake/animation_reader.hpp"

#include <sstream>

#include "runtime/animation/pose.hpp"

namespace bake {
namespace {

using rt::Ease;
using rt::Property;

Ease read_ease(const Setting& name) {
    return name.one_of<Ease>({{"smooth", Ease::smooth},
                              {"linear", Ease::linear},
                              {"in", Ease::in},
                              {"out", Ease::out},
                              {"back", Ease::back},
                              {"bounce", Ease::bounce},
                              {"step", Ease::step}});
}

// One name may stand for several properties, each with a channel of its own: "scale" fills both
// xscale and yscale.
std::vector<Property> read_properties(const Setting& channel, const std::string& name) {
    using enum Property;
    const std::map<std::string, std::vector<Property>> known{{"x", {x}},
                                                             {"y", {y}},
                                                             {"angle", {angle}},
                                                             {"xscale", {xscale}},
                                                             {"yscale", {yscale}},
                                                             {"scale", {xscale, yscale}},
                                                             {"alpha", {alpha}},
                                                             {"colour", {red, green, blue}},
                                                             {"show", {attachment}}};
    if (!known.contains(name)) channel.fail("animate x, y, angle, scale, xscale, yscale, alpha, colour or show");
    return known.at(name);
}

double neutral_value(Property property) {
    return property == Property::xscale || property == Property::yscale || property == Property::alpha ? 1 : 0;
}

// Stretches keys, waves and loop start so that the same motion fills `length` frames. From 20 to
// 30 frames, a key at 10 moves to 15, a wave of 0.3 turns per frame slows to 0.2, and a loop start
// of 5 becomes 7, as the fraction is dropped.
void retime(rt::Animation& animation, int length) {
    const double stretch = static_cast<double>(length) / animation.length;
    for (rt::Channel& channel : animation.channels) {
        for (rt::Keyframe& key : channel.keys) key.frame = key.frame * length / animation.length;
        channel.wave.turns_per_frame /= stretch;
    }
    animation.loop_start = static_cast<int>(animation.loop_start * stretch);
    // Comes last, because the keys above are still divided by the old length.
    animation.length = length;
}

Ease mirrored(Ease ease) {
    if (ease == Ease::in) return Ease::out;
    return ease == Ease::out ? Ease::in : ease;
}

void reverse(rt::Animation& animation) {
    for (rt::Channel& channel : animation.channels) {
        const std::vector<rt::Keyframe> forward = std::exchange(channel.keys, {});
        for (std::size_t i = forward.size(); i-- > 0;) {
            // A key's ease shapes the way to it from the key before. Backward, that way is entered
            // from its other end, so key i takes the mirrored ease of key i + 1. The last key now
            // comes first and has no way leading to it.
            const Ease ease = i + 1 < forward.size() ? mirrored(forward[i + 1].ease) : Ease::step;
            // Backward, a jump comes as its key is left, not as the next is reached.
            const bool jumps = ease == Ease::step && !channel.keys.empty();
            // In 20 frames, A at 0 and a step to B at 10 become B at 10 and then A at 10: B shows
            // until 10 and A from there on. With a smooth change A would land at 20.
            const double frame = animation.length - forward[jumps ? i + 1 : i].frame;
            channel.keys.push_back({frame, forward[i].value, ease});
        }
        rt::Wave& wave = channel.wave;
        // At backward frame s the wave must stand where it stood at length - s. With 0.1 turns per
        // frame, phase 0 and length 25, it starts at phase 2.5 and runs at -0.1.
        wave = {wave.amplitude, -wave.turns_per_frame, wave.phase + wave.turns_per_frame * animation.length};
    }
    animation.loop_start = 0;
}

void freeze_at_end(rt::Animation& animation) {
    for (rt::Channel& channel : animation.channels) {
        // The new channel is given a single key and no wave, and its value is sampled before the
        // old keys are given up. The length must stay as it was until all channels are sampled.
        channel = {channel.target, channel.property, {{0, rt::sample(channel, animation.length)}}};
    }
    animation.length = 1;
    animation.loop_start = 0;
}

class AnimationReader {
public:
    AnimationReader(const Setting& source, const rt::Rig& rig, const AttachmentFinder& find_attachment)
        : source_(source), rig_(rig), find_attachment_(find_attachment) {}

    rt::Animation read() {
        if (!source_.json().is_object()) source_.fail("must be an object");
        start_from_earlier();
        read_timing();
        // Each option that is read elsewhere must be listed here, or it would be taken for a
        // channel and refused for want of a dot.
        const std::vector<std::string> options{"like", "reverse", "end_of", "length", "loop", "mix", "ease"};
        for (const Setting& member : source_.items()) {
            if (std::ranges::count(options, member.key()) == 0) read_channels(member);
        }
        // Set after the copy from an earlier animation, which brings that one's id along.
        animation_.id = rt::AnimationId::named(source_.key());
        return animation_;
    }

private:
    void start_from_earlier() {
        for (const std::string way : {"like", "reverse", "end_of"}) {
            if (!source_.has(way)) continue;
            const int earlier = rt::index_of(rig_.animations, rt::AnimationId::named(source_[way].text()));
            if (earlier == rt::no_index) source_[way].fail("must name an animation that stands above this one");
            // This is a copy, so later changes leave the earlier animation alone. If several of
            // the three ways are given, the last in this order is kept.
            animation_ = rig_.animations[earlier];
            if (way == "reverse") reverse(animation_);
            if (way == "end_of") freeze_at_end(animation_);
        }
    }

    void read_timing() {
        if (source_.has("length")) {
            if (source_["length"].steps() == 0) source_["length"].fail("is at least 1");
            retime(animation_, source_["length"].steps());
        }
        // "loop" counts in frames of the new length, so it is set after retiming. The check below
        // also keeps the divisor of a wave's rate above zero.
        if (source_.has("loop")) animation_.loop_start = source_["loop"].steps();
        if (animation_.loop_start >= animation_.length) source_.fail("loops from beyond its length");
        if (source_.has("mix")) animation_.mix_steps = source_["mix"].steps();
        if (source_.has("ease")) usual_ease_ = read_ease(source_["ease"]);
    }

    /// The key is one or more names, separated by spaces, then a dot and a property.
    void read_channels(const Setting& member) {
        const std::size_t dot = member.key().rfind('.');
        if (dot == std::string::npos) member.fail("means nothing here; a channel is written as \"bone.angle\"");
        for (const Property property : read_properties(member, member.key().substr(dot + 1))) {
            // The names are read afresh for each property. "arm leg.scale" makes four channels:
            // two bones times two properties.
            std::istringstream names(member.key().substr(0, dot));
            for (std::string name; names >> name;) {
                const int target = find_target(member, name, property);
                std::erase_if(animation_.channels,
                              [&](const rt::Channel& old) { return old.target == target && old.property == property; });
                animation_.channels.push_back(read_channel(member, {target, property}));
            }
        }
    }

    int find_target(const Setting& member, const std::string& name, Property property) const {
        // Relies on the order of the enum: alpha and what follows it belong to slots, what stands
        // before it to bones.
        const bool of_slot = property >= Property::alpha;
        const int target = of_slot ? rt::index_of(rig_.slots, rt::SlotId::named(name))
                                   : rt::index_of(rig_.bones, rt::BoneId::named(name));
        if (target == rt::no_index) member.fail((of_slot ? "there is no slot " : "there is no bone ") + name);
        return target;
    }

    rt::Channel read_channel(const Setting& source, rt::Channel channel) const {
        if (!source.json().is_object()) {
            channel.keys = read_keys(source, channel);
            return channel;
        }
        source.allow_only({"wave", "cycles", "phase", "about"});
        if (channel.property > Property::alpha) source.fail("cannot be a wave");
        // The cycles are spread over the looping part alone. With length 60, loop 20 and cycles 2,
        // the rate is 2 / 40 = 0.05 turns per frame. A whole number of cycles ends each loop at
        // the phase where it began.
        channel.wave = {source["wave"].number(),
                        source.number("cycles", 1) / (animation_.length - animation_.loop_start),
                        source.number("phase", 0)};
        channel.keys = source.has("about") ? read_keys(source["about"], channel)
                                           : std::vector<rt::Keyframe>{{0, neutral_value(channel.property)}};
        return channel;
    }

    std::vector<rt::Keyframe> read_keys(const Setting& source, const rt::Channel& channel) const {
        if (!source.json().is_array()) return {{0, read_value(source, channel)}};

        std::vector<rt::Keyframe> keys;
        for (const Setting& item : source.items()) {
            if (!item.json().is_array() || item.json().size() < 2 || item.json().size() > 3) {
                item.fail("a key is [step, value] or [step, value, ease]");
            }
            const std::vector<Setting> parts = item.items();
            rt::Keyframe key{parts[0].number(), read_value(parts[1], channel),
                             parts.size() > 2 ? read_ease(parts[2]) : usual_ease_};
            // Attachments are indices, and a blend of two would name some other piece or none.
            if (channel.property == Property::attachment) key.ease = Ease::step;
            if (key.frame < 0 || key.frame > animation_.length) item.fail("a key lies outside the animation's length");
            // Two keys on one frame are refused in the source, though reverse() makes such pairs
            // itself for its jumps.
            if (!keys.empty() && key.frame <= keys.back().frame) item.fail("the keys are out of order");
            keys.push_back(key);
        }
        if (keys.empty()) source.fail("has no keys");
        return keys;
    }

    double read_value(const Setting& value, const rt::Channel& channel) const {
        switch (channel.property) {
            case Property::red: return rt::Colour::rgb(value.colour()).red;
            case Property::green: return rt::Colour::rgb(value.colour()).green;
            case Property::blue: return rt::Colour::rgb(value.colour()).blue;
            case Property::attachment: return find_attachment_(channel.target, value);
            default: return value.number();
        }
    }

    const Setting& source_;
    const rt::Rig& rig_;
    const AttachmentFinder& find_attachment_;
    rt::Animation animation_;
    Ease usual_ease_ = Ease::smooth;
};

}  // namespace

rt::Animation read_animation(const Setting& source, const rt::Rig& rig, const AttachmentFinder& find_attachment) {
    return AnimationReader(source, rig, find_attachment).read();
}

}  // namespace bake
