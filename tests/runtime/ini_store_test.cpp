#include "runtime/ini_store.hpp"

#include <algorithm>

#include <gmock/gmock.h>

#include "rehearsal/scratch_folder.hpp"
#include "runtime/baked_file.hpp"

namespace rt {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;
using testing::HasSubstr;

TEST(IniStore, ValuesAndUnknownKeysSurviveARestart) {
    const ScratchFolder folder;
    const auto file = folder.write("save.ini", "[future]\nkey=kept\n[game]\nold=1\n");
    {
        IniStore store(file);
        store.remove_section("game");
        store.write("game", "third", 1.0 / 3);
        store.write("game", "damage[1]", -4);
        store.write("game", "digits", "12");
        store.write("game", "name", " \"Шлем\"\n[x]");
        ASSERT_TRUE(store.commit());
    }
    const IniStore store(file);
    EXPECT_EQ(store.number("game", "third"), 1.0 / 3);
    EXPECT_EQ(store.number("game", "damage[1]"), -4);
    EXPECT_EQ(store.number("game", "digits"), 12);
    EXPECT_EQ(store.text("game", "name"), " \"Шлем\" [x]");
    EXPECT_EQ(store.text("game", "old"), std::nullopt);
    EXPECT_EQ(store.text("future", "key"), "kept");
}

TEST(IniStore, DamageCostsOnlyTheLinesItTouches) {
    const ScratchFolder folder;
    const IniStore store(folder.write(
        "save.ini",
        "[a]\nnan=nan\ninf=-inf\nhuge=1e999\ntail=3x\nblank=\nbare\n=5\n[open\nzero=1\0002\nlast=\"7.5\""sv));
    for (const char* key : {"nan", "inf", "huge", "tail", "blank", "bare", "zero", "absent"}) {
        EXPECT_EQ(store.number("a", key), std::nullopt) << key;
    }
    EXPECT_EQ(store.number("a", "last"), 7.5);
}

TEST(IniStore, WritesOnlyWhenSomethingChanged) {
    const ScratchFolder folder;
    const auto file = folder.path() / "save.ini";
    IniStore store(file);
    EXPECT_TRUE(store.commit());
    EXPECT_FALSE(fs::exists(file));

    store.write("a", "hp", 3);
    EXPECT_TRUE(store.commit());
    ASSERT_TRUE(fs::remove(file));
    store.write("a", "hp", 3);
    EXPECT_TRUE(store.commit());
    EXPECT_FALSE(fs::exists(file));
}

TEST(IniStore, AFullDiskKeepsTheOldFileSaysSoAndIsTriedAgain) {
    const ScratchFolder folder;
    const auto file = folder.write("save.ini", "[a]\nhp=3\n");
    fs::create_symlink("/dev/full", folder.path() / "save.ini.tmp");
    IniStore store(file);
    store.write("a", "hp", 4);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.commit());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said, HasSubstr(file.string()));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1);
    EXPECT_EQ(read_file(file), "[a]\nhp=3\n");

    EXPECT_TRUE(store.commit());
    EXPECT_EQ(IniStore(file).number("a", "hp"), 4);
}

TEST(IniStore, NeverReplacesAFileThatItCouldNotRead) {
    const ScratchFolder folder;
    const auto file = folder.path() / "save.ini";
    fs::create_symlink(file, file);  // unreadable even for root

    testing::internal::CaptureStderr();
    IniStore store(file);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("cannot read"));
    store.write("a", "hp", 4);
    EXPECT_FALSE(store.commit());
    EXPECT_EQ(store.number("a", "hp"), 4);
    EXPECT_TRUE(fs::is_symlink(file));
}

}  // namespace
}  // namespace rt
