#include "bake/files.hpp"

#include <algorithm>
#include <fstream>

namespace bake {
namespace {

/// A path as make reads it, where a space would end it, `#` begin a comment and `$` a variable.
std::string escaped(const fs::path& path) {
    std::string text;
    for (const char c : path.string()) {
        if (c == ' ' || c == '#') text += '\\';
        if (c == '$') text += '$';
        text += c;
    }
    return text;
}

}  // namespace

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
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const fs::path draft = file.string() + ".draft";
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(draft, file);
}

void write_depfile(const fs::path& depfile, const fs::path& target, const std::vector<fs::path>& folders) {
    // The target may be one of the files, and a build tool refuses a step that depends on itself.
    const fs::path self = fs::absolute(target).lexically_normal();
    std::vector<fs::path> files;
    for (const fs::path& folder : folders) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && fs::absolute(entry.path()).lexically_normal() != self) {
                files.push_back(entry.path());
            }
        }
    }
    std::ranges::sort(files);
    std::string rule = escaped(target) + ":";
    for (const fs::path& file : files) rule += " \\\n  " + escaped(file);
    write_if_changed(depfile, rule + "\n");
}

}  // namespace bake
