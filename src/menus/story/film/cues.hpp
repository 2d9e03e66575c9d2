#pragma once

/// The steps of the intro at which things happen. Sound and picture both keep to these.
namespace vk::cue {

constexpr int meteor = 100;
constexpr int hit = 200;
constexpr int fall = 250;
constexpr int clouds = 470;  ///< The picture cuts from space to the air,
constexpr int valley = 700;  ///< and from the air to the ground.
constexpr int crash = 800;
constexpr int title = 1000;
constexpr int title_number = 1150;
constexpr int title_held = 1250;
constexpr int title_fades = 1400;
constexpr int end = 1600;

}  // namespace vk::cue
