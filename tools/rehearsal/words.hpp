/*
 * Splits a command line or a line of text into words and hands them out from the front, as plain
 * text, numbers, points or rooms. The typed getters all end up in `word()`, so a word is used up
 * before it is checked, and it is gone even if the check throws. Whoever is done reading calls
 * `expect_end()` to refuse leftovers.
 */
#pragma once

#include <cmath>
#include <deque>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

#include "frame/room_table.hpp"
#include "runtime/geometry.hpp"
#include "runtime/rooms/settings.hpp"

namespace vk {

/// The words of a command line or of a line of a script are not what they should be.
class BadWords : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Words to be taken one by one, each as what it should be. Throws `BadWords`.
class Words {
public:
    // Leaves out the program's own name, so `argc` must be at least 1.
    Words(int argc, char** argv) : words_(argv + 1, argv + argc) {}
    explicit Words(const std::string& line) {
        std::istringstream stream(line);
        words_.assign(std::istream_iterator<std::string>(stream), {});
    }

    bool empty() const { return words_.empty(); }

    std::string word() {
        if (empty()) throw BadWords("something is missing at the end");
        std::string first = std::move(words_.front());
        words_.pop_front();
        return first;
    }

    double number() {
        const std::string text = word();
        // The bound also turns away infinity and NaN, and keeps the cast in `whole` within an int.
        if (const auto value = parse_number(text); value && std::abs(*value) <= largest) return *value;
        throw BadWords("'" + text + "' is not a number");
    }

    int whole(int low = 0, int high = largest) {
        const double value = number();
        if (value == std::floor(value) && value >= low && value <= high) return static_cast<int>(value);
        throw BadWords("expected a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    }

    // Braces evaluate from left to right, so the first word is x.
    Vec2 point() { return {number(), number()}; }

    Room room() {
        const std::string name = word();
        if (const RoomInfo* info = find_room(name)) return info->room;
        throw BadWords("there is no room '" + name + "'");
    }

    std::string rest() {
        // Needs at least one word, and joins them with single spaces whatever the line had between
        // them.
        std::string line = word();
        while (!empty()) line += " " + word();
        return line;
    }

    void expect_end() const {
        if (!empty()) throw BadWords("'" + words_.front() + "' is one word too many");
    }

private:
    static constexpr int largest = 2'000'000'000;

    std::deque<std::string> words_;
};

}  // namespace vk
