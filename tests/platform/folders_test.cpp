#include "platform/folders.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "rehearsal/scratch_folder.hpp"
#include "runtime/ini_store.hpp"

namespace platform {
namespace {

using testing::HasSubstr;

/// Sets a variable of the environment for as long as it lives.
class Setting {
public:
    Setting(const char* name, const std::string& value) : name_(name) {
        if (const char* was = std::getenv(name)) was_ = was;
        ::setenv(name, value.c_str(), 1);
    }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;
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
    EXPECT_EQ(save, folder.path() / ".local/share/vorn-kelmara-2/savedata.ini");
    EXPECT_TRUE(std::filesystem::is_directory(save.parent_path()));
    EXPECT_FALSE(std::filesystem::exists("relative"));
}

TEST(Folders, AnXdgDataHomeThatIsAFileIsSaidToBeNoFolder) {
    const ScratchFolder folder;
    const auto file = folder.write("data", "");
    const Setting data_home("XDG_DATA_HOME", file.string());

    testing::internal::CaptureStderr();
    const auto save = save_file_path("savedata.ini");
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_THAT(said, testing::StartsWith("Vorn Kelmara 2: XDG_DATA_HOME is " + file.string() + ", which is a file"));
    EXPECT_THAT(said, testing::Not(HasSubstr("savedata.ini")));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1);
    testing::internal::CaptureStderr();
    rt::IniStore store(save);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    store.write("a", "hp", 4);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.commit());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("nothing has been saved yet"));
}

}  // namespace
}  // namespace platform
