/*
 * Loads files whole, lists folders, and moves BakedReader's cursor through its bytes. Each take
 * checks the bytes left through expect before it copies and moves on.
 */
#include "runtime/baked_file.hpp"

#include <algorithm>
#include <fstream>

#include "runtime/fatal_error.hpp"

namespace rt {
namespace {

/// A file that is gone is said to be so, since that is what a player can check.
[[noreturn]] void unreadable(const std::filesystem::path& path) {
    std::error_code unknown;
    // The link itself is examined, so one that points nowhere is reported as unreadable, not as
    // missing.
    const bool gone = std::filesystem::symlink_status(path, unknown).type() == std::filesystem::file_type::not_found;
    throw FatalError(gone ? path.string() + " is missing" : "cannot read " + path.string());
}

}  // namespace

std::string read_file(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // After an error the size is no real length, so nothing is allocated for it.
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (error || !stream.read(bytes.data(), std::ssize(bytes))) unreadable(file);
    return bytes;
}

std::vector<std::filesystem::path> files_in(const std::filesystem::path& folder, std::string_view extension) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    if (error) unreadable(folder);
    std::ranges::sort(files);
    return files;
}

void BakedReader::expect(std::size_t size) const {
    // position_ never passes the end, so this subtraction cannot wrap, whereas adding a huge size
    // to position_ could.
    if (size > bytes_.size() - position_) throw FatalError(file_.string() + " is damaged");
}

void BakedReader::take(void* into, std::size_t size) {
    expect(size);
    if (size > 0) std::memcpy(into, bytes_.data() + position_, size);
    position_ += size;
}

}  // namespace rt
