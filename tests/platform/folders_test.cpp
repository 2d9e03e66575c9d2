#include "platform/folders.hpp"

#include <algorithm>
#include <cstdlib>

#include <gmock/gmock.h>

#include "rehearsal/scratch_folder.hpp"
#include "runtime/ini_store.hpp"

namespace platform {
namespace {

using testing::HasSubstr;

TEST(Folders, AnXdgDataHomeThatIsAFileIsSaidToBeNoFolder) {
    const ScratchFolder folder;
    const auto file = folder.write("data", "");
    const char* was = std::getenv("XDG_DATA_HOME");
    const std::string kept = was ? was : "";
    ::setenv("XDG_DATA_HOME", file.c_str(), 1);

    testing::internal::CaptureStderr();
    const auto save = save_file_path("savedata.ini");
    const std::string said = testing::internal::GetCapturedStderr();
    was ? ::setenv("XDG_DATA_HOME", kept.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");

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
