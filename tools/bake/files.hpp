#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/baked_file.hpp"

namespace bake {

namespace fs = std::filesystem;

/// A fault in an asset. `where` is "file:line", so that an editor can jump to it.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

struct SourceFile {
    fs::path path;
    std::string text;

    static SourceFile read(const fs::path& path) { return {path, rt::read_file(path)}; }
    /// "file:line" of the character at `offset`.
    std::string where(std::size_t offset) const;
};

/// Reads the files in `folder` that have that extension. A folder that does not exist has none.
std::vector<SourceFile> read_sources(const fs::path& folder, std::string_view extension);

/// Leaves a file that already holds `bytes` untouched, so that nothing is rebuilt on its account.
void write_if_changed(const fs::path& file, std::string_view bytes);

/// Writes a make rule by which `target` depends on every other file below `folders`. Read as a depfile, it has a build
/// run the bake again when one of the files that it made is missing, though their names are only known once it has run.
void write_depfile(const fs::path& depfile, const fs::path& target, const std::vector<fs::path>& folders);

void write_baked(const fs::path& file, const auto&... values) {
    rt::BakedWriter writer;
    writer(values...);
    write_if_changed(file, writer.bytes());
}

}  // namespace bake
