/*
 * Gives bake tests a temporary project to write sources into, bake and inspect. A test writes
 * assets, then calls bake for its result or complaint for the error text, and can compare
 * files_below before and after. The whole tree is removed when the test ends.
 */
#pragma once

#include <map>

#include <gmock/gmock.h>
#include <unistd.h>

#include "bake/bakery.hpp"

namespace bake {

/// Every file below `folder`, by its path from there, with its bytes.
inline std::map<std::string, std::string> files_below(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Directories are skipped, so an empty folder leaves no trace in the result.
        if (entry.is_regular_file()) files[fs::relative(entry.path(), folder)] = rt::read_file(entry.path());
    }
    return files;
}

/// A temporary assets folder and what is baked from it.
class Workshop : public testing::Test {
public:
    ~Workshop() override { fs::remove_all(root_); }

protected:
    void write(const fs::path& file, const std::string& text) const { write_if_changed(folders.assets / file, text); }
    /// `content` begins on line 2.
    void write_sheet(const fs::path& file, const std::string& content, const std::string& attributes = "") const {
        write(file,
              R"(<svg xmlns="http://www.w3.org/2000/svg" data-density="1" )" + attributes + ">\n" + content + "</svg>");
    }

    int bake() const { return bake_all(folders, 1); }
    std::string complaint() const {
        try {
            bake();
        } catch (const SourceError& error) {
            return error.what();
        }
        // Only a SourceError becomes text; other exceptions pass through and fail the test.
        return "none";
    }

private:
    // This must stay declared above folders, whose initializer reads it. The process id keeps test
    // processes running side by side out of each other's files.
    fs::path root_ = fs::temp_directory_path() / ("vorn-kelmara-bake-" + std::to_string(getpid()));

protected:
    Folders folders{root_ / "assets", root_ / "baked", root_ / "generated", root_ / "cache"};
};

}  // namespace bake
