/*
 * Declares the drawing of a rig's poses into a picture, and the help text for its options, which
 * has to keep step with Request::take() in strip.cpp.
 */
#pragma once

#include <span>
#include <string>

#include "bake/files.hpp"

namespace bake {

constexpr std::string_view strip_options = R"(    ANIMATION ...       only these, one to a row
    under=ANIMATION     play this on track 0 and the row's on track 1
    skin=SKIN           SLOT=ATTACHMENT (SLOT= for none)           BONE@X,Y,ANGLE
    frames=N            at=STEP,STEP,...                           scale=S
)";

/// Draws a rig's animations as rows of poses.
void draw_strip(const fs::path& rig_file, std::span<const std::string> options, const fs::path& png);

}  // namespace bake
