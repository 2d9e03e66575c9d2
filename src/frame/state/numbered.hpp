#pragma once

#include <array>
#include <cstddef>

namespace vk {

/// An array that counts from 1, as firearms, skills and slots do in the save file.
template <class T, int Count>
struct Numbered {
    std::array<T, Count> elements{};

    constexpr T& operator[](int number) { return elements.at(static_cast<std::size_t>(number - 1)); }
    constexpr const T& operator[](int number) const { return elements.at(static_cast<std::size_t>(number - 1)); }

    static constexpr int size() { return Count; }
    constexpr auto begin() { return elements.begin(); }
    constexpr auto end() { return elements.end(); }
    constexpr auto begin() const { return elements.begin(); }
    constexpr auto end() const { return elements.end(); }
};

}  // namespace vk
