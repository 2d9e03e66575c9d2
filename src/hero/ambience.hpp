#pragma once

#include <array>

namespace vk {

class Object;

/// The loops of the sound zones: wind, a lift's engine, a conveyor.
class Ambience {
public:
    /// Starts the loop of each zone that `listener` has entered, and fades out that of each that it has left.
    void follow(const Object& listener);

private:
    std::array<bool, 3> inside_{};
};

}  // namespace vk
