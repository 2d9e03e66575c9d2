/*
 * Draws whole and real numbers from one 64-bit state. Each draw moves the state on by one step, so
 * equal seeds repeat a run only if the calls come in the same order.
 */
#include "runtime/random.hpp"

#include <algorithm>

namespace rt {

int Random::whole(int from, int to) {
    // Held in 64 bits so that the count fits even for the full range of int. whole(6, 1) has low 1
    // and count 6, and gives 1 to 6.
    const std::int64_t low = std::min(from, to);
    const auto count = static_cast<std::uint64_t>(std::max(from, to) - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

double Random::real(double from, double to) {
    // The top 53 bits, as many as a double holds exactly, scaled to a share from 0 up to but not
    // including 1.
    const double share = static_cast<double>(next() >> 11U) * 0x1.0p-53;
    return from + (to - from) * share;
}

std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15U;
    bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
    return bits ^ (bits >> 31U);
}

}  // namespace rt
