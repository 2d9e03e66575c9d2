/*
 * Chooses a command by the first argument and the number of arguments: a full bake, a contact
 * sheet or a strip of poses. The folders are fixed when the program is compiled. A standard
 * exception from a command ends in `main` as a message and exit code 1, while a command line that
 * fits none prints the usage and gives 2.
 */
#include <cstdio>
#include <span>

#include <fmt/core.h>

#include "bake/bakery.hpp"
#include "bake/contact_sheet.hpp"
#include "bake/strip.hpp"

namespace bake {
namespace {

constexpr std::string_view usage = R"(bake [--depfile FILE TARGET]
    Brings the baked art, rigs and shaders up to date. FILE gets a make rule by which TARGET depends on every file
    that the bake wrote, so that a build bakes again when one of them is missing.
bake sheet AREA|FILE.svg [SCALE] OUT.png
    Draws sprites with their names, origins, boxes and masks.
bake strip RIG [OPTION ...] OUT.png
    Draws a rig's animations as rows of poses. Options:
)";

using Arguments = std::span<const std::string>;

void show_sheet(const Folders& folders, Arguments arguments) {
    const fs::path subject = arguments.front();
    // A bare file name has no parent folders, which the test for a rig below needs, so the path is
    // made absolute.
    const auto sheets = subject.extension() == ".svg" ? std::vector{SourceFile::read(fs::absolute(subject))}
                                                      : read_sources(folders.assets / "art" / subject, ".svg");
    if (sheets.empty()) throw std::runtime_error("no sheets in the area " + subject.string());

    std::vector<CutSprite> sprites;
    for (const SourceFile& sheet : sheets) {
        // A sheet at `rigs/AREA/FILE.svg` is cut into pieces.
        const bool of_rig = sheet.path.parent_path().parent_path().filename() == "rigs";
        std::ranges::move(cut_sheet(sheet, of_rig ? SheetKind::pieces : SheetKind::sprites),
                          std::back_inserter(sprites));
    }
    draw_contact_sheet(sprites, arguments.size() > 2 ? std::stod(arguments[1]) : 0.67, arguments.back());
}

// A `.json` name is taken as a path. Otherwise a leading `rig_` is dropped and the first area that
// holds the file wins, in whatever order the folder lists them.
fs::path find_rig(const Folders& folders, std::string name) {
    if (name.ends_with(".json")) return fs::absolute(name);
    if (name.starts_with("rig_")) name.erase(0, 4);
    for (const auto& area : fs::directory_iterator(folders.assets / "rigs")) {
        if (fs::path file = area.path() / (name + ".json"); fs::exists(file)) return file;
    }
    throw std::runtime_error("there is no rig " + name);
}

int run(const fs::path& program, Arguments arguments) {
    const Folders folders{VK_ASSETS_DIR, VK_BAKED_DIR, VK_GENERATED_DIR, VK_CACHE_DIR};
    if (arguments.empty() || (arguments.size() == 3 && arguments.front() == "--depfile")) {
        // Hashing the program's own bytes gives a changed program another version, which keeps it
        // from using the old cache.
        bake_all(folders, std::hash<std::string>{}(rt::read_file(program)));
        if (!arguments.empty()) {
            // Comes after the bake, since the rule lists the files that exist by then.
            write_depfile(arguments[1], arguments[2], {folders.baked / "art", folders.baked / "shaders"});
        }
    } else if (arguments.size() >= 3 && arguments.front() == "sheet") {
        show_sheet(folders, arguments.subspan(1));
    } else if (arguments.size() >= 3 && arguments.front() == "strip") {
        draw_strip(find_rig(folders, arguments[1]), arguments.subspan(2, arguments.size() - 3), arguments.back());
    } else {
        fmt::print(stderr, "{}{}", usage, strip_options);
        return 2;
    }
    return 0;
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    try {
        // The vector is a temporary, but it lives until `run` returns, so the span stays valid.
        return bake::run(argv[0], std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
