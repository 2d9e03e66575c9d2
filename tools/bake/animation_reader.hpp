#pragma once

#include <functional>

#include "bake/rig_source.hpp"
#include "runtime/animation/rig.hpp"

namespace bake {

/// The index, in a slot, of the attachment that a setting names. A piece that the slot has not shown before is added.
using AttachmentFinder = std::function<int(int slot, const Setting& name)>;

/// Reads one member of "animations". `rig` has its bones, its slots and the animations that stand before this one.
rt::Animation read_animation(const Setting& source, const rt::Rig& rig, const AttachmentFinder& find_attachment);

}  // namespace bake
