/*
 * Checks where the save file is placed under different settings of HOME and XDG_DATA_HOME, and
 * what is said on stderr when no place can be found. The tests change the real environment of the
 * process through a guard that puts it back. Each captures stderr around the call, because the
 * text, or its absence, is part of the result. Folders are made in a scratch folder, apart from
 * the cases that need a place where none can be made.
 */
#include "platform/folders.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "rehearsal/scratch_folder.hpp"
#include "runtime/baked_file.hpp"
#include "runtime/ini_store.hpp"

namespace platform {
namespace {

using testing::HasSubstr;

/// Sets a variable of the environment, or unsets it, for as long as it lives.
class Setting {
public:
    // The name is kept as a pointer and used again by the destructor, so it must live as long as
    // this object; the callers pass literals.
    Setting(const char* name, const std::optional<std::string>& value) : name_(name) {
        // Copied into a string before the change, since the memory that getenv points to may not
        // survive setenv.
        if (const char* was = std::getenv(name)) was_ = was;
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    // A copy would put the old value back a second time, perhaps over a later setting.
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;
    // A variable that was not set before is unset again, not left as an empty one.
    ~Setting() { was_ ? ::setenv(name_, was_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> was_;
};

TEST(Folders, ARelativeXdgDataHomeIsNoPlaceAndTheHomeFolderIsUsed) {
    const ScratchFolder folder;
    const Setting home("HOME", folder.path().string());
    const Setting data_home("XDG_DATA_HOME", "relative/data");

    testing::internal::CaptureStderr();
    const auto save = save_file_path("savedata.ini");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(save);
    EXPECT_EQ(*save, folder.path() / ".local/share/vorn-kelmara-2/savedata.ini");
    EXPECT_TRUE(std::filesystem::is_directory(save->parent_path()));
    // The relative path must not have been created under the working folder either.
    EXPECT_FALSE(std::filesystem::exists("relative"));
}

TEST(Folders, ARelativeHomeIsNoPlaceAndTheAccountsHomeIsUsed) {
    const Setting data_home("XDG_DATA_HOME", std::nullopt);
    // Gives the message and the path together, so that two runs can be compared in one check.
    const auto said_and_saved = [] {
        testing::internal::CaptureStderr();
        const auto save = save_file_path("savedata.ini");
        return std::pair{testing::internal::GetCapturedStderr(), save};
    };
    // Called on the spot, so the inner setting ends here and HOME is back before it is set again
    // below. Where the account's home lies depends on the machine, so this result serves as the
    // expected one.
    const auto unset = [&] {
        const Setting home("HOME", std::nullopt);
        return said_and_saved();
    }();
    const Setting home("HOME", "relative-home");
    EXPECT_EQ(said_and_saved(), unset);
    EXPECT_FALSE(std::filesystem::exists("relative-home"));
}

TEST(Folders, WhereNoSaveFolderCanBeMadeOneLineSaysWhatToSetAndNothingIsTriedAgain) {
    const ScratchFolder folder;
    // A plain file, which the first case names as the data folder.
    const auto file = folder.write("data", "");
    // Here the data folder itself is good, but a file has the name of the folder to be made in it.
    // Its text shows at the end whether it was touched.
    const auto in_the_way = folder.write("data-home/vorn-kelmara-2", "mine");
    // Not even the system's administrator may make a folder there.
    const std::string nowhere = "/sys/no-such-folder";
    struct Case {
        std::optional<std::string> home, data_home;
        std::string says;
    };
    for (const Case& test : {
             // An empty home stands for the scratch folder, filled in by value_or below, while an
             // empty data_home leaves the variable unset.
             Case{{}, file.string(), "XDG_DATA_HOME is " + file.string() + ", which is a file and not a folder"},
             {{}, in_the_way.parent_path().string(), in_the_way.string() + " is a file and not a folder"},
             {nowhere, {}, "the home folder " + nowhere + " is not there and cannot be made (Operation not permitted)"},
             {{}, nowhere, "XDG_DATA_HOME is " + nowhere + ", which is not there and cannot be made"},
         }) {
        const bool in_the_system = test.home == nowhere || test.data_home == nowhere;
        // The two cases under /sys rely on a system folder in which nothing can be made, so they
        // are passed over where there is none.
        if (in_the_system && !std::filesystem::is_directory("/sys/kernel")) continue;
        const Setting home("HOME", test.home.value_or(folder.path().string()));
        const Setting data_home("XDG_DATA_HOME", test.data_home);

        testing::internal::CaptureStderr();
        const auto save = save_file_path("savedata.ini");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, testing::StartsWith("Vorn Kelmara 2: " + test.says)) << said;
        EXPECT_THAT(said, HasSubstr("XDG_DATA_HOME to a folder that you can write")) << said;
        // The line must speak of the folder and not of the file within it.
        EXPECT_THAT(said, testing::Not(HasSubstr("savedata.ini"))) << said;
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
        EXPECT_EQ(save, std::nullopt) << said;

        testing::internal::CaptureStderr();
        // A store without a path still takes values, but commit reports failure and adds no second
        // message.
        rt::IniStore store(save);
        store.write("a", "hp", 4);
        EXPECT_FALSE(store.commit()) << said;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << said;
    }
    EXPECT_EQ(rt::read_file(in_the_way), "mine");
}

}  // namespace
}  // namespace platform
