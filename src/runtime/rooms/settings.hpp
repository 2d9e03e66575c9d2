#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/graphics/colour.hpp"
#include "runtime/instances/handle.hpp"
#include "runtime/rooms/room_layout.hpp"

namespace rt {

/// Nothing unless the whole text is one finite number.
std::optional<double> parse_number(std::string_view text);

using PlacedInstances = std::unordered_map<int, Instance*>;

/// Hands a placement's properties to whoever knows their names. A field whose setting is absent keeps its default.
/// Every mistake throws `FatalError` with the file and line.
class Settings {
public:
    explicit Settings(const Placement& placement, const PlacedInstances* placed = nullptr);

    void read(std::string_view name, double& field);
    void read(std::string_view name, int& field);
    void read(std::string_view name, bool& field);
    void read(std::string_view name, std::string& field);
    /// "#rrggbb", Tiled's "#aarrggbb", or a whole number with blue in the high byte.
    void read(std::string_view name, Colour& field);

    /// An enumeration that is set by its number.
    template <class Enum>
    requires std::is_enum_v<Enum>
    void read(std::string_view name, Enum& field) {
        auto number = static_cast<int>(field);
        read(name, number);
        field = static_cast<Enum>(number);
    }

    /// A value that is set by one of a few words.
    template <class T>
    void read(std::string_view name, T& field, std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::string* word = take(name);
        if (word == nullptr) return;
        for (const auto& [choice, value] : choices) {
            if (choice != *word) continue;
            field = value;
            return;
        }
        fail(name, "cannot be '" + *word + "'");
    }

    /// A link to another placed instance, which must be a `T`. 0 links nothing.
    template <class T>
    void read(std::string_view name, Handle<T>& field) {
        Instance* instance = linked(name);
        if (instance == nullptr) return;
        T* target = dynamic_cast<T*>(instance);
        if (target == nullptr) fail(name, "links to the wrong kind of object");
        field = target;
    }

    /// Accepts a setting that rooms may carry and nothing uses.
    void ignore(std::string_view name) { take(name); }
    /// The setting's text, or null when it is absent.
    const std::string* take(std::string_view name);

    /// Fails on the first property that nobody asked for.
    void expect_all_read() const;
    [[noreturn]] void fail(std::string_view name, const std::string& problem) const;

private:
    Instance* linked(std::string_view name);

    const Placement& placement_;
    const PlacedInstances* placed_;
    std::vector<bool> taken_;
};

}  // namespace rt
