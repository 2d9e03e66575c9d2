#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The files that the bake writes and the game reads. Both are built together, so plain structs are stored as they lie
// in memory. Any other struct lists its members once, for both directions, in `fields(archive)`. So does a plain struct
// with gaps between its members, so that the gaps are written as zeros: memory that was never set would make every bake
// of the same sources another file.
namespace rt {

/// Throws `FatalError`, which says whether the file is missing.
std::string read_file(const std::filesystem::path& file);
/// The files in `folder` that have that extension, in order of name. Throws `FatalError`.
std::vector<std::filesystem::path> files_in(const std::filesystem::path& folder, std::string_view extension);

template <class T>
concept Sequence = requires(T items) {
    items.resize(0);
};

class BakedWriter;

/// Names its members in `fields(archive)`, in order and every one of them.
template <class T>
concept Listed = requires(T& value, BakedWriter& archive) {
    value.fields(archive);
};

class BakedWriter {
public:
    template <class... Values>
    void operator()(const Values&... values) {
        (put(values), ...);
    }
    const std::string& bytes() const { return bytes_; }

private:
    template <class T>
    void put(const T& value) {
        if constexpr (std::is_trivially_copyable_v<T>) {
            std::array<char, sizeof(T)> image{};
            lay_out(value, image.data());
            bytes_.append(image.data(), image.size());
        } else if constexpr (Sequence<T>) {
            put(static_cast<std::uint32_t>(value.size()));
            for (const auto& item : value) put(item);
        } else {
            const_cast<T&>(value).fields(*this);
        }
    }

    /// Copies a plain value to `into` as it lies in memory, but member by member where it lists them.
    template <class T>
    static void lay_out(const T& value, char* into) {
        if constexpr (Listed<T>) {
            const auto* start = reinterpret_cast<const char*>(&value);
            const auto place = [&](const auto&... members) {
                (lay_out(members, into + (reinterpret_cast<const char*>(&members) - start)), ...);
            };
            const_cast<T&>(value).fields(place);
        } else {
            std::memcpy(into, &value, sizeof value);
        }
    }

    std::string bytes_;
};

/// Throws `FatalError` when the file is missing or cut short.
class BakedReader {
public:
    explicit BakedReader(const std::filesystem::path& file) : file_(file), bytes_(read_file(file)) {}

    template <class... Values>
    void operator()(Values&... values) {
        (get(values), ...);
    }

private:
    template <class T>
    void get(T& value) {
        if constexpr (std::is_trivially_copyable_v<T>) {
            take(&value, sizeof value);
        } else if constexpr (Sequence<T>) {
            std::uint32_t count = 0;
            get(count);
            expect(count);
            value.resize(count);
            if constexpr (std::is_trivially_copyable_v<typename T::value_type>) {
                take(value.data(), count * sizeof(typename T::value_type));
            } else {
                for (auto& item : value) get(item);
            }
        } else {
            value.fields(*this);
        }
    }
    void expect(std::size_t size) const;
    void take(void* into, std::size_t size);

    std::filesystem::path file_;
    std::string bytes_;
    std::size_t position_ = 0;
};

template <class T>
T read_baked(const std::filesystem::path& file) {
    T value{};
    BakedReader{file}(value);
    return value;
}

}  // namespace rt
