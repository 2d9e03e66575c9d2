/*
 * Checks that loading damaged game content fails with one readable line that names the file. Each
 * case builds a scratch copy of the baked folder out of links, spoils one entry in it, and expects
 * the constructor of Content to throw a FatalError.
 */
#include "frame/content.hpp"

#include <array>

#include <gmock/gmock.h>

#include "rehearsal/rehearsal.hpp"
#include "rehearsal/scratch_folder.hpp"
#include "runtime/baked_file.hpp"
#include "runtime/fatal_error.hpp"

namespace vk {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

enum class Damage { gone, emptied, cut, garbled };

/// The baked files, linked from `scratch`, with `spoilt` damaged: the folder that holds it is made of links one by one.
fs::path baked_with(const ScratchFolder& scratch, const fs::path& spoilt, Damage damage) {
    const fs::path baked = baked_content().assets.folder;
    // The first part of the path; for a bare folder such as "art" it is the whole path.
    const fs::path folder = *spoilt.begin();
    for (const auto& entry : fs::directory_iterator(baked)) {
        if (entry.path().filename() != folder)
            fs::create_directory_symlink(entry.path(), scratch.path() / entry.path().filename());
    }
    // When the folder itself is the spoilt entry nothing is made in its place, so it is missing
    // altogether.
    if (spoilt != folder) {
        // A real folder, not a link, so that the spoilt file is written in the scratch folder and
        // not among the baked ones.
        fs::create_directory(scratch.path() / folder);
        for (const auto& entry : fs::directory_iterator(baked / folder)) {
            if (entry.path().filename() != spoilt.filename()) {
                fs::create_symlink(entry.path(), scratch.path() / folder / entry.path().filename());
            }
        }
    }
    // Not read when the entry is to be gone, since that entry may be a folder.
    const std::string whole = damage == Damage::gone ? "" : rt::read_file(baked / spoilt);
    switch (damage) {
        case Damage::gone: break;
        case Damage::emptied: scratch.write(spoilt, ""); break;
        case Damage::cut: scratch.write(spoilt, whole.substr(0, whole.size() / 2)); break;
        case Damage::garbled: scratch.write(spoilt, "{\n\x7f\xc3\x28"); break;
    }
    return scratch.path();
}

TEST(Content, ADamagedOrMissingFileIsNamedInPlainWords) {
    struct Case {
        const char* file;
        Damage damage;
        const char* said;  ///< Right after the file's name.
    };
    const auto cases = std::to_array<Case>({
        {"text/english.txt", Damage::gone, " is missing"},
        {"text/english.txt", Damage::emptied, " is damaged: text 0 is missing or broken"},
        {"text/russian.txt", Damage::cut, " is damaged: text "},
        {"themes/common.json", Damage::gone, " is missing"},
        {"themes/common.json", Damage::emptied, " is empty"},
        {"themes/common.json", Damage::cut, " is cut short at line "},
        {"themes/hive.json", Damage::gone, " is missing"},
        {"themes/hive.json", Damage::garbled, " is damaged at line 2"},
        {"sounds/index.txt", Damage::gone, " is missing"},
        {"art", Damage::gone, " is missing"},
    });
    for (const auto& [file, damage, said] : cases) {
        const ScratchFolder scratch;
        const fs::path baked = baked_with(scratch, file, damage);
        EXPECT_THAT([&] { Content{baked}; },
                    testing::ThrowsMessage<FatalError>(testing::AllOf(
                        HasSubstr((baked / file).string() + said), Not(HasSubstr("exception")), Not(HasSubstr("\n")))))
            << file << " " << static_cast<int>(damage);
    }
}

}  // namespace
}  // namespace vk
