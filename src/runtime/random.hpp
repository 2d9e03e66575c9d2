#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace rt {

/// SplitMix64. Unlike the standard distributions it gives the same numbers with every library, so runs replay anywhere.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    void reseed(std::uint64_t seed) { state_ = seed; }

    /// Both ends included, in either order.
    int whole(int from, int to);
    double real(double from, double to);

    template <class T>
    T choose(std::initializer_list<T> choices) {
        return choose_from(choices);
    }

    template <class Range>
    auto choose_from(const Range& choices) {
        return std::begin(choices)[whole(0, static_cast<int>(std::size(choices)) - 1)];
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

}  // namespace rt
