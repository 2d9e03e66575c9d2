/*
 * Runs IniStore against real files in scratch folders: what it reads from whole and damaged saves,
 * and what is on the disk after a commit works, fails or runs beside another store. A store reads
 * its file as it is made, keeps writes in memory and puts them in the file on commit, so a test
 * that wants to know what a restart would find opens a second store on the same path. Messages go
 * to standard error or to a function given to the constructor, and tests count their lines as well
 * as read them. Two helper classes make trouble for as long as they live: one caps the size of
 * files, the other holds a lock.
 */
#include "runtime/ini_store.hpp"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "rehearsal/scratch_folder.hpp"
#include "runtime/baked_file.hpp"

namespace rt {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using namespace std::string_view_literals;
using testing::HasSubstr;

TEST(IniStore, ValuesAndUnknownKeysSurviveARestart) {
    const ScratchFolder folder;
    const auto file = folder.write("save.ini", "[future]\nkey=kept\n[game]\nold=1\n");
    {
        IniStore store(file);
        // Removed before the writes, so that old is gone while the new keys of the same section
        // stay.
        store.remove_section("game");
        // Compared for equality after the restart, so the text in the file must hold enough digits
        // to give back the same double.
        store.write("game", "third", 1.0 / 3);
        store.write("game", "damage[1]", -4);
        store.write("game", "digits", "12");
        // The line break inside the value comes back as a space, while the leading space and the
        // quotes come back as they were.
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
    // \000 is one zero byte and the 2 after it an ordinary digit, as an octal escape ends after
    // three digits. The sv suffix keeps the whole length, where a plain C string would end at that
    // byte.
    const IniStore store(folder.write(
        "save.ini", "[a]\nnan=nan\ninf=-inf\nhuge=1e999\ntail=3x\nblank=\nbare\n=5\nzero=1\0002\nlast=\"7.5\""sv));
    // Each of these gives no number rather than a wrong one: 1e999 is past the range of a double,
    // and 3x is not cut down to 3.
    for (const char* key : {"nan", "inf", "huge", "tail", "blank", "bare", "zero", "absent"}) {
        EXPECT_EQ(store.number("a", key), std::nullopt) << key;
    }
    // The last line counts without a line break after it, and a number may stand in quotes.
    EXPECT_EQ(store.number("a", "last"), 7.5);
}

TEST(IniStore, KeysUnderASectionNameThatCannotBeReadAreLostNotMoved) {
    const ScratchFolder folder;
    // Three headers here name no section: one is not closed, one is empty, one holds only a space.
    // What follows them goes nowhere until [settings], so hp stays 5 instead of becoming 1, 2 or
    // 3.
    const IniStore store(
        folder.write("save.ini", "[game]\nhp=5\n[game\nhp=1\n[]\nhp=2\n [ ] \nhp=3\nlevel=4\n[settings]\nsound=1\n"));
    EXPECT_EQ(store.number("game", "hp"), 5);
    EXPECT_EQ(store.number("game", "level"), std::nullopt);
    EXPECT_EQ(store.number("", "hp"), std::nullopt);
    EXPECT_EQ(store.number("settings", "sound"), 1);
}

TEST(IniStore, EveryDamagedSaveIsKeptBesideItAndNeverLost) {
    const std::string sound = "[savegame]\ngear=5\n";
    std::string noise(std::size_t{1} << 20U, '\0');
    // The fixed seed gives the same bytes on each run.
    std::ranges::generate(noise, [random = std::mt19937(7)]() mutable { return static_cast<char>(random()); });
    // A little over 4 MiB, which is more than the store will read, so even gear at the top is not
    // found. The save with 1 MiB of noise is still read.
    const std::string too_large = sound + std::string(std::size_t{4} << 20U, '9');
    const std::string stray_header = sound + "[header\nweapons=3\n";
    /// What stands at the copies' names before the first commit.
    enum class AtCopy { nothing, earlier_copy, two_earlier_copies, folder, dead_link, link_to_the_save };
    /// What becomes of the file.
    enum class Outcome { copied, saved_over, kept_as_it_is };
    // One save to read, tried in a scratch folder of its own. An empty optional means that the key
    // must not be found.
    struct Case {
        const char* damage;
        std::string old;
        std::optional<double> gear;     // as read, and as saved back
        std::optional<double> weapons;  // as read, and whether the saved file has the key
        AtCopy at_copy;
        Outcome outcome;
    };
    for (const Case& test : {
             // The first entry names its type so that the type of the list can be deduced; the
             // rest can then be bare braces.
             Case{"a stray header",
                  sound + "[header\nweapons=3\n[save_settings]\nsound=1\n",
                  5,
                  {},
                  AtCopy::nothing,
                  Outcome::copied},
             {"a line that is not a key", sound + "weapons 3\n", 5, {}, AtCopy::nothing, Outcome::copied},
             {"text after a section's name", "[savegame] gear=5\nweapons=3\n", {}, 3, AtCopy::nothing, Outcome::copied},
             {"two keys joined", sound + "weapons=123magazine_size=3\n", 5, {}, AtCopy::nothing, Outcome::copied},
             {"random bytes", sound + noise, 5, {}, AtCopy::nothing, Outcome::copied},
             {"over the size limit", too_large, {}, {}, AtCopy::nothing, Outcome::copied},
             {"nothing lost", "\xEF\xBB\xBF; mine\n[savegame]\r\n  gear = 5\n\nhp=0\nweapons=\nweapons=3\n", 5, 3,
              AtCopy::nothing, Outcome::saved_over},
             {"a stray header, with an earlier copy", stray_header, 5, {}, AtCopy::earlier_copy, Outcome::copied},
             {"two keys joined, with two earlier copies",
              sound + "weapons=123magazine_size=3\n",
              5,
              {},
              AtCopy::two_earlier_copies,
              Outcome::copied},
             {"over the size limit, with an earlier copy", too_large, {}, {}, AtCopy::earlier_copy, Outcome::copied},
             {"a stray header, with a folder as the copy", stray_header, 5, {}, AtCopy::folder, Outcome::kept_as_it_is},
             {"over the size limit, with a link to nothing as the copy",
              too_large,
              {},
              {},
              AtCopy::dead_link,
              Outcome::kept_as_it_is},
             {"a stray header, with a link to the save as the copy",
              stray_header,
              5,
              {},
              AtCopy::link_to_the_save,
              Outcome::kept_as_it_is},
         }) {
        const ScratchFolder folder;
        const auto file = folder.write("save.ini", test.old);
        // copy("") is the first name for a copy, save.ini.damaged; copy(".2") and copy(".3") are
        // the ones that follow when it is taken.
        const auto copy = [&](const char* number) { return folder.path() / ("save.ini.damaged"s + number); };
        const std::string earlier = "earlier";
        if (test.at_copy == AtCopy::earlier_copy || test.at_copy == AtCopy::two_earlier_copies)
            folder.write(copy("").filename(), earlier);
        // A folder rather than a file at the second name: whatever stands there counts as taken,
        // and the copy must go to .3.
        if (test.at_copy == AtCopy::two_earlier_copies) fs::create_directory(copy(".2"));
        if (test.at_copy == AtCopy::folder) fs::create_directory(copy(""));
        if (test.at_copy == AtCopy::dead_link) fs::create_symlink("nowhere", copy(""));
        if (test.at_copy == AtCopy::link_to_the_save) fs::create_symlink("save.ini", copy(""));
        // symlink_status looks at the link itself; status would follow it and find nothing behind
        // the dead one.
        const auto copy_type = fs::symlink_status(copy("")).type();
        const auto things_before = std::distance(fs::directory_iterator(folder.path()), {});
        constexpr auto private_access = fs::perms::owner_read | fs::perms::owner_write;
        // Narrower than the usual access of a new file, so that a save or a copy made with default
        // access would be noticed.
        fs::permissions(file, private_access);

        // Captured from before the store is made, as the reading may speak as well as the commits.
        testing::internal::CaptureStderr();
        IniStore store(file);
        EXPECT_EQ(store.number("savegame", "gear"), test.gear) << test.damage;
        EXPECT_EQ(store.number("savegame", "weapons"), test.weapons) << test.damage;
        // Two different values, so that both commits have something to write. Where the first one
        // makes a copy, the second must not make another, which the count of things in the folder
        // would show.
        for (const int hp : {4, 3}) {
            store.write("savegame", "hp", hp);
            EXPECT_EQ(store.commit(), test.outcome != Outcome::kept_as_it_is) << test.damage;
        }
        const std::string said = testing::internal::GetCapturedStderr();
        // The name that the copy must get, which is the first one left free by the earlier copies.
        const auto kept = copy(test.at_copy == AtCopy::earlier_copy         ? ".2"
                               : test.at_copy == AtCopy::two_earlier_copies ? ".3"
                                                                            : "");

        if (test.outcome == Outcome::kept_as_it_is) {
            EXPECT_TRUE(read_file(file) == test.old) << test.damage;  // may be megabytes
            EXPECT_EQ(fs::symlink_status(copy("")).type(), copy_type) << test.damage;
            EXPECT_THAT(said, HasSubstr("Move " + copy("").string() + " away")) << test.damage;
        } else {
            IniStore saved(file);
            EXPECT_EQ(saved.number("savegame", "hp"), 3) << test.damage;
            EXPECT_EQ(saved.number("savegame", "gear"), test.gear) << test.damage;
            // What could not be read is in the copy alone, and the next start reads the save whole.
            EXPECT_EQ(saved.text("savegame", "weapons").has_value(), test.weapons.has_value()) << test.damage;
            EXPECT_EQ(fs::status(file).permissions(), private_access) << test.damage;
            const bool copied = test.outcome == Outcome::copied;
            // Both sides are empty where no copy is due, because there may be no file at that name
            // to read.
            EXPECT_TRUE((copied ? read_file(kept) : "") == (copied ? test.old : "")) << test.damage;
            // In this branch only the cases with earlier copies get here, and the first of those
            // copies must still hold its old text.
            if (test.at_copy != AtCopy::nothing) {
                EXPECT_EQ(read_file(copy("")), earlier) << test.damage;
            }
            // One thing more if a copy was made, else none, which also shows that no temporary
            // file stays behind.
            EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), things_before + (copied ? 1 : 0))
                << test.damage;
        }
        if (test.outcome == Outcome::saved_over) {
            EXPECT_EQ(said, "") << test.damage;
        } else {
            EXPECT_THAT(said, HasSubstr(test.outcome == Outcome::copied ? kept.string() : copy("").string()))
                << test.damage;
            EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;  // the second commit says nothing new
        }
        if (test.outcome == Outcome::copied && test.at_copy != AtCopy::nothing) {
            EXPECT_THAT(said, HasSubstr("from " + copy("").string() + " on, stay as they are")) << test.damage;
        }
        if (test.outcome == Outcome::copied) {
            EXPECT_EQ(fs::status(kept).permissions(), private_access) << test.damage;
        }
    }
}

/// Files written while it lives grow no larger than this: a write past it fails as on a full disk.
class FileSizeLimit {
public:
    // The limit is that of the whole process, so it holds for everything written meanwhile and not
    // just for the store's files.
    explicit FileSizeLimit(rlim_t most) {
        ::getrlimit(RLIMIT_FSIZE, &was_);
        // The signal that comes with a write past the limit would end the process. Ignored, it
        // leaves the write to fail with an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit goes down. An ordinary process could not raise the hard limit again,
        // and the destructor has to put back what it found.
        const rlimit limit{most, was_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // A copy would put the old limit back as it goes, while the first object is still meant to
    // hold it down.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &was_); }

private:
    rlimit was_{};
};

TEST(IniStore, ASaveNotReadWholeIsNotSavedOverUntilItIsKept) {
    const ScratchFolder folder;
    const std::string damaged = "[a]\nhp=3\n[b\nlevel=2\n";
    const auto file = folder.write("save.ini", damaged);
    const auto copy = folder.path() / "save.ini.damaged";
    std::string said;  // not on standard error, which is a file that the limit would stop too
    IniStore store(file, [&said](const std::string& line) { said += line + '\n'; });
    store.write("a", "hp", 4);

    // The damaged save is 20 bytes long and the limit is 19, so a copy of it cannot be written
    // whole. The optional lets the test lift the limit midway.
    std::optional<FileSizeLimit> full_disk(std::in_place, damaged.size() - 1);
    EXPECT_FALSE(store.commit());
    full_disk.reset();
    EXPECT_THAT(said, HasSubstr("cannot keep " + file.string()));
    EXPECT_THAT(said, HasSubstr("nothing is saved"));
    EXPECT_EQ(read_file(file), damaged);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);  // no copy, and nothing left half-written

    // No new write is needed: the value from before the failed commit is still waiting, and is
    // saved once the copy is made.
    EXPECT_TRUE(store.commit());
    EXPECT_EQ(read_file(copy), damaged);
    EXPECT_EQ(IniStore(file).number("a", "hp"), 4);
}

TEST(IniStore, WritesOnlyWhenSomethingChanged) {
    const ScratchFolder folder;
    const auto file = folder.path() / "save.ini";
    IniStore store(file);
    // Nothing has been written to the store, so not even an empty file is made.
    EXPECT_TRUE(store.commit());
    EXPECT_FALSE(fs::exists(file));

    store.write("a", "hp", 3);
    EXPECT_TRUE(store.commit());
    // With the file gone, a commit that writes would bring it back. That it stays away below shows
    // that writing an equal value is no change.
    ASSERT_TRUE(fs::remove(file));
    store.write("a", "hp", 3);
    EXPECT_TRUE(store.commit());
    EXPECT_FALSE(fs::exists(file));
}

TEST(IniStore, AFailedWriteKeepsTheOldFileSaysSoAndIsTriedAgain) {
    const ScratchFolder folder;
    const auto file = folder.write("save.ini", "[a]\nhp=3\n");
    std::string said;
    IniStore store(file, [&said](const std::string& line) { said += line + '\n'; });
    store.write("a", "hp", 4);

    // Four bytes are fewer than the section and its key take up, so the write is cut short
    // partway.
    std::optional<FileSizeLimit> full_disk(std::in_place, 4);
    EXPECT_FALSE(store.commit());
    full_disk.reset();
    EXPECT_THAT(said, HasSubstr("cannot save to " + file.string()));
    EXPECT_THAT(said, HasSubstr("the last save is kept. Check that " + folder.path().string() + " can be written"));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1);
    EXPECT_EQ(read_file(file), "[a]\nhp=3\n");
    // The save alone: what was half-written has been cleared away.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);

    // The failed commit did not drop the change, so this one saves it without another call of
    // write.
    EXPECT_TRUE(store.commit());
    EXPECT_EQ(IniStore(file).number("a", "hp"), 4);
}

/// Locks a file as a game does while it writes it.
class HeldByAGameThatWritesIt {
public:
    // The lock belongs to this opening of the file, so a store that opens the file for itself
    // finds it locked even within the same process.
    explicit HeldByAGameThatWritesIt(const fs::path& file) : descriptor_(::open(file.c_str(), O_RDWR | O_CLOEXEC)) {
        ::flock(descriptor_, LOCK_EX);
    }
    // A copy would close the same descriptor a second time.
    HeldByAGameThatWritesIt(const HeldByAGameThatWritesIt&) = delete;
    HeldByAGameThatWritesIt& operator=(const HeldByAGameThatWritesIt&) = delete;
    // Closing the only descriptor gives up the lock as well.
    ~HeldByAGameThatWritesIt() { ::close(descriptor_); }

private:
    int descriptor_;
};

TEST(IniStore, TwoGamesOnOneSaveNeverSeeHalfOfAWrite) {
    constexpr int keys = 300;  // more than a block of the disk, which a torn write would end at
    constexpr int commits = 150;
    const ScratchFolder folder;
    const auto file = folder.path() / "save.ini";
    // Counts the writers still at work, which tells the reading loop below when to end.
    std::atomic<int> writing = 2;
    std::array<std::string, 2> said;  // the first line of each

    // Each thread has a store of its own, as two games would, and touches only its own element of
    // said.
    const auto save_again_and_again = [&](int game) {
        IniStore store(file,
                       [&said, game](const std::string& line) { said[game] = said[game].empty() ? line : said[game]; });
        for (int commit = 0; commit < commits; ++commit) {
            // All keys of one commit get the same value, such as 1007 for game 1 at commit 7, so
            // two different values in one read mean a torn file.
            for (int key = 0; key < keys; ++key) store.write("w", fmt::format("k{}", key), game * 1000 + commit);
            EXPECT_TRUE(store.commit()) << said[game];
        }
        --writing;
    };
    std::thread first(save_again_and_again, 0);
    std::thread second(save_again_and_again, 1);

    // Each read is a game that starts meanwhile, and would take a file that is being written for a leftover.
    int reads = 0;
    int torn = 0;
    // The second condition asks for at least one good read even if both writers finish before it.
    while (writing > 0 || reads == 0) {
        // A message counts as torn too, since neither a whole file nor a missing one gives the
        // store anything to say.
        const IniStore read(file, [&torn](const std::string&) { ++torn; });
        const auto first_value = read.number("w", "k0");
        // Before the first commit lands there is no file, and so no value to compare with.
        if (!first_value) continue;
        ++reads;
        for (int key = 1; key < keys; ++key) {
            if (read.number("w", fmt::format("k{}", key)) == first_value) continue;
            ++torn;
            break;
        }
    }
    // Both threads must have ended before said is read, as nothing else guards it.
    first.join();
    second.join();
    EXPECT_GT(reads, 0);
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_EQ(said[0] + said[1], "");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

TEST(IniStore, WhatAKillLeftOfAWriteGoesAtTheStartButNothingElse) {
    const ScratchFolder folder;
    const auto file = folder.write("save.ini", "[a]\nhp=3\n");
    const auto victim = folder.write("victim", "mine");
    // Names that the store takes for an unfinished write: .tmp alone, or .tmp- and eight
    // characters.
    for (const char* leftover : {"save.ini.tmp", "save.ini.tmp-a1b2c3d4", "save.ini.tmp-zzzzzzzz"}) {
        folder.write(leftover, "[a]\nhp=");
    }
    // The first four each differ from a leftover in one way: one is locked, one is a link, one has
    // an ending of three characters instead of eight, and one belongs to another save.
    const std::vector<std::string> not_leftovers{"save.ini.tmp-written0", "save.ini.tmp-link0000", "save.ini.tmp-abc",
                                                 "other.ini.tmp-a1b2c3d4", "victim"};
    const auto written = folder.write(not_leftovers[0], "[a]\nhp=");
    // Held to the end of the test, so the lock is there both when the store is made and when it
    // commits.
    const HeldByAGameThatWritesIt held(written);
    fs::create_symlink("victim", folder.path() / not_leftovers[1]);
    folder.write(not_leftovers[2], "");
    folder.write(not_leftovers[3], "");

    // Making the store is what clears the leftovers; the folder is listed before the commit.
    IniStore store(file);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.path())) left.push_back(entry.path().filename());
    std::vector<std::string> expected = not_leftovers;
    expected.emplace_back("save.ini");
    // Compared in any order, because a directory listing has no fixed one.
    EXPECT_THAT(left, testing::UnorderedElementsAreArray(expected));

    store.write("a", "hp", 4);
    EXPECT_TRUE(store.commit());
    EXPECT_EQ(IniStore(file).number("a", "hp"), 4);
    // Nothing was written through the link that points here.
    EXPECT_EQ(read_file(victim), "mine");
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
    // The store goes on working in memory; only the file is left alone.
    EXPECT_EQ(store.number("a", "hp"), 4);
    EXPECT_TRUE(fs::is_symlink(file));
}

TEST(IniStore, ALinkStaysALinkToAFileThatKeepsItsAccess) {
    const ScratchFolder folder;
    const auto kept = folder.write("elsewhere/kept.ini", "[a]\nhp=3\n");
    const auto read_only = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(kept, read_only);
    // A relative target counts from the folder that holds the link, not from the one the tests run
    // in.
    fs::create_symlink("elsewhere/kept.ini", folder.path() / "kept.ini");
    fs::create_symlink(folder.path() / "elsewhere" / "new.ini", folder.path() / "new.ini");  // to nothing yet

    for (const char* name : {"kept.ini", "new.ini"}) {
        const auto link = folder.path() / name;
        IniStore store(link);
        store.write("a", "hp", 4);
        // This must work though kept.ini has no write permission, and the check after the loop
        // wants its access unchanged.
        ASSERT_TRUE(store.commit()) << name;
        EXPECT_TRUE(fs::is_symlink(link)) << name;
        // Read by its real path, to show that the values went to the target and not to a new file
        // in the link's place.
        EXPECT_EQ(IniStore(folder.path() / "elsewhere" / name).number("a", "hp"), 4) << name;
    }
    EXPECT_EQ(fs::status(kept).permissions(), read_only);
    // These are kept.ini and new.ini, with no temporary file beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path() / "elsewhere"), {}), 2);
}

TEST(IniStore, AnythingButAFileIsLeftAloneWithoutWaiting) {
    const ScratchFolder folder;
    const auto pipe = folder.path() / "pipe.ini";
    const auto socket_file = folder.path() / "socket.ini";
    const auto device = folder.path() / "device.ini";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // string::copy adds no ending zero. The array starts out zeroed and its last byte is left out
    // of the copy, so the path is ended.
    socket_file.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // bind is what makes the socket's file in the folder.
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    fs::create_symlink("/dev/zero", device);  // endless, were it read
    fs::create_directory(folder.path() / "folder.ini");

    ::alarm(10);  // a store that waits for a writer on the pipe ends the tests rather than hanging them
    for (const fs::path& odd : {pipe, socket_file, device, folder.path() / "folder.ini"}) {
        // status follows links, so for the device this is the type of /dev/zero itself.
        const auto type = fs::status(odd).type();
        testing::internal::CaptureStderr();
        IniStore store(odd);
        store.write("a", "hp", 4);
        EXPECT_FALSE(store.commit()) << odd;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, HasSubstr("cannot read " + odd.string())) << odd;
        // One line covers both the failed reading and the refused commit.
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << odd;
        EXPECT_EQ(fs::status(odd).type(), type) << odd;
    }
    ::alarm(0);
    ::close(listener);
}

TEST(IniStore, AFirstSaveThatFailsSaysThatNothingIsSavedOnceUntilOneWorks) {
    const ScratchFolder folder;
    const auto file = folder.path() / "missing" / "save.ini";
    IniStore store(file);
    store.write("a", "hp", 4);
    // Commits three times with hp, hp + 1 and hp + 2; each is a new value, so each commit has
    // something to write.
    const auto said_by_commits = [&store](int hp, bool saved) {
        testing::internal::CaptureStderr();
        for (int commit = 0; commit < 3; ++commit) {
            store.write("a", "hp", hp + commit);
            EXPECT_EQ(store.commit(), saved) << hp + commit;
        }
        return testing::internal::GetCapturedStderr();
    };

    // The commits of 4, 5 and 6 all fail, and one line is said for the three.
    const std::string said = said_by_commits(4, false);
    EXPECT_THAT(said, HasSubstr("nothing has been saved yet. Make the folder " + file.parent_path().string()));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1);
    fs::create_directory(file.parent_path());
    // 7, 8 and 9 are saved without a word, which leaves 9 in the file.
    EXPECT_EQ(said_by_commits(7, true), "");
    EXPECT_EQ(IniStore(file).number("a", "hp"), 9);
    fs::remove_all(file.parent_path());
    // A commit that worked makes the next failure news again, so 10, 11 and 12 bring one more line
    // between them.
    EXPECT_EQ(std::ranges::count(said_by_commits(10, false), '\n'), 1);
}

}  // namespace
}  // namespace rt
