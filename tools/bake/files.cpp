#include "bake/files.hpp"

#include <algorithm>
#include <fstream>

namespace bake {

std::string SourceFile::where(std::size_t offset) const {
    const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, offset), '\n');
    return path.string() + ":" + std::to_string(line);
}

std::vector<SourceFile> read_sources(const fs::path& folder, std::string_view extension) {
    std::vector<SourceFile> sources;
    if (!fs::exists(folder)) return sources;
    for (const fs::path& file : rt::files_in(folder, extension)) sources.push_back(SourceFile::read(file));
    return sources;
}

void write_if_changed(const fs::path& file, std::string_view bytes) {
    if (fs::exists(file) && fs::file_size(file) == bytes.size() && rt::read_file(file) == bytes) return;

    // An interrupted bake must not leave half a file that the next one takes for whole.
    fs::create_directories(file.parent_path());
    const fs::path draft = file.string() + ".draft";
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(draft, file);
}

}  // namespace bake
