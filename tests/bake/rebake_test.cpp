#include <array>
#include <cstdlib>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>

#include "bake_sounds/bake.hpp"
#include "workshop.hpp"

extern char** environ;

namespace bake {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// Tell a copy of the test that it only bakes, and from where to where.
constexpr const char* sources_variable = "VK_REBAKE_SOURCES";
constexpr const char* target_variable = "VK_REBAKE_TARGET";

/// Bakes the art and the sounds into folders of their own below `root`, caches included.
void bake_into(const fs::path& assets, const fs::path& root) {
    bake_all({assets, root / "baked", root / "generated", root / "cache"}, 1);
    sound_bake::bake_all({assets, root / "baked", root / "generated", root / "sounds"});
}

/// The same in a process of its own, as a build runs the bake, whose malloc hands out memory filled with `fill`. What
/// the bake never set then shows: it holds addresses, which differ from one process to the next, or other fill. Returns
/// the child's exit status.
int bake_in_child(const fs::path& assets, const fs::path& root, int fill) {
    const std::string sources = fmt::format("{}={}", sources_variable, assets.string());
    const std::string target = fmt::format("{}={}", target_variable, root.string());
    const std::string perturb = fmt::format("MALLOC_PERTURB_={}", fill);
    std::vector<char*> environment{const_cast<char*>(sources.c_str()), const_cast<char*>(target.c_str()),
                                   const_cast<char*>(perturb.c_str())};
    for (char** variable = environ; *variable != nullptr; ++variable) environment.push_back(*variable);
    environment.push_back(nullptr);

    const std::string self = fs::read_symlink("/proc/self/exe");
    const std::string filter = "--gtest_filter=Rebake.*";
    std::array<char*, 3> arguments{const_cast<char*>(self.c_str()), const_cast<char*>(filter.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, arguments.data(), environment.data()) != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

std::vector<std::string> names_of(const std::map<std::string, std::string>& files) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files) names.push_back(name);
    return names;
}

/// The files that only one side has, or that the two hold different bytes under.
std::vector<std::string> differing(const std::map<std::string, std::string>& one,
                                   const std::map<std::string, std::string>& other) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : one) {
        if (!other.contains(name) || other.at(name) != bytes) names.push_back(name);
    }
    for (const auto& [name, bytes] : other) {
        if (!one.contains(name)) names.push_back(name);
    }
    return names;
}

using Rebake = Workshop;

TEST_F(Rebake, TheSameSourcesGiveTheSameBytes) {
    if (const char* target = std::getenv(target_variable)) {
        bake_into(std::getenv(sources_variable), target);
        return;
    }
    // Frames, slots and keys are plain structs with gaps between their members.
    write_sheet("art/a/lamp.svg", R"(<g id="sp_lamp" data-fps="30">
        <g class="frame"><rect width="8" height="8" fill="#ff0000"/></g><g class="frame"><circle r="4"/></g></g>)");
    write_sheet("rigs/a/doll.svg", R"(<g id="arm"><rect width="50" height="10"/></g><g id="hand"><circle r="5"/></g>)");
    write("rigs/a/doll.json", R"({"slots": {"hand": {"parent": "arm", "at": [50, 0]}, "arm": {"at": [0, -100]}},
        "animations": {"wave": {"length": 20, "arm.angle": [[0, 0], [10, 30, "in"], [20, 0, "step"]],
                                "hand.alpha": [[0, 1], [20, 0.5]]}}})");
    write("sounds/tone.orc", "ksmps = 10\ninstr Tone\naTone oscili p4, p5\nouts aTone, aTone\nendin\n");
    write("sounds/test/snd_beep.sco", "; A test tone.\n; loudness -20\ni \"Tone\" 0 0.3 0.5 440\n");

    const fs::path root = folders.assets.parent_path();
    ASSERT_EQ(bake_in_child(folders.assets, root / "first", 0x11), 0);
    ASSERT_EQ(bake_in_child(folders.assets, root / "second", 0x22), 0);

    const auto first = files_below(root / "first");
    EXPECT_THAT(names_of(first), IsSupersetOf({"baked/art/a.atlas", "baked/art/a.rigs", "baked/art/a.0.page",
                                               "baked/sounds/index.txt", "generated/art/a.hpp"}));
    EXPECT_THAT(names_of(first), Contains(EndsWith(".ogg")));
    EXPECT_THAT(differing(first, files_below(root / "second")), IsEmpty());
}

using Depfile = Workshop;

TEST_F(Depfile, NamesEveryFileButItsTargetAsMakeReadsThem) {
    const fs::path folder = folders.baked / "sounds";
    for (const char* file : {"index.txt", "a b.ogg", "deeper/#1$.ogg"}) write_if_changed(folder / file, "");
    const fs::path depfile = folders.generated / "sounds.d";
    write_depfile(depfile, folder / "index.txt", {folder});

    const std::string prefix = folder.string() + "/";
    EXPECT_EQ(rt::read_file(depfile),
              fmt::format("{0}index.txt: \\\n  {0}a\\ b.ogg \\\n  {0}deeper/\\#1$$.ogg\n", prefix));
}

}  // namespace
}  // namespace bake
