#include "platform/folders.hpp"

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

    EXPECT_EQ(said, "XDG_DATA_HOME is " + file.string() +
                        ", which is not a folder: the save folder cannot be made in it, and nothing will be saved "
                        "until it is one\n");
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
