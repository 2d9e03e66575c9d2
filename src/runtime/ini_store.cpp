#include "runtime/ini_store.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <system_error>

// Compiled in here: the ready-built library brings tens of megabytes of character tables that UTF-8 has no need of.
#define SI_IMPLEMENTATION
#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {
namespace {

/// Hundreds of times the size of a real save. Anything larger would only stall the start.
constexpr std::size_t largest_file = std::size_t{4} << 20U;

[[noreturn]] void fail(int error = errno) {
    throw std::system_error(error, std::generic_category());
}

namespace fs = std::filesystem;

/// Hops that a chain of links may take before it counts as a loop, as the system counts them.
constexpr int longest_link_chain = 40;

/// The save's own bits of access, which a new copy takes over.
constexpr mode_t access_bits = 07777;

/// Throws `std::system_error`. Opening never waits: a pipe or a device where the save should be would hold up the game.
class File {
public:
    File(const fs::path& path, int flags)
        : descriptor_(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644)) {
        if (descriptor_ < 0) fail();
        if (::fstat(descriptor_, &status_) != 0) fail();
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { ::close(descriptor_); }

    bool is_regular() const { return S_ISREG(status_.st_mode); }

    /// Whether the name still leads to this very file, and not to nothing or to another put there since.
    bool is_at(const fs::path& path) const {
        struct stat there {};
        return ::lstat(path.c_str(), &there) == 0 && there.st_dev == status_.st_dev && there.st_ino == status_.st_ino;
    }

    /// False where another holds the lock. A file system without locks never gives it.
    bool try_lock() const { return ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0; }
    /// Waits for whoever holds the lock, which is only ever a game that starts and looks at the file for a moment.
    void lock() const {
        while (::flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }

    std::string read() const {
        std::string content;
        std::array<char, 16384> block{};
        while (const auto count = ::read(descriptor_, block.data(), block.size())) {
            if (count < 0 && errno != EINTR) fail();
            if (count > 0) content.append(block.data(), count);
            if (content.size() > largest_file) fail(EFBIG);
        }
        return content;
    }

    void take_access_of(const fs::path& original) const {
        struct stat kept {};
        if (!is_regular() || ::stat(original.c_str(), &kept) != 0 || !S_ISREG(kept.st_mode)) return;
        if (::fchmod(descriptor_, kept.st_mode & access_bits) != 0) fail();
    }

    void write_through(std::string_view content) const {
        while (!content.empty()) {
            const auto count = ::write(descriptor_, content.data(), content.size());
            if (count < 0 && errno != EINTR) fail();
            if (count > 0) content.remove_prefix(count);
        }
        if (::fsync(descriptor_) != 0) fail();
    }

private:
    int descriptor_;
    struct stat status_ {};
};

/// Where a link, or a chain of them, leads, even to a file that is not there yet; anything else is itself.
fs::path followed(fs::path path) {
    for (int hop = 0; hop < longest_link_chain; ++hop) {
        std::error_code no_link;
        const fs::path target = fs::read_symlink(path, no_link);
        if (no_link) return path;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    fail(ELOOP);
}

/// Once the new name is in the folder's own record, a power cut keeps the new file and not the old. Nothing is lost
/// where the folder cannot be synced: the file itself already is.
void sync_folder(const fs::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

/// Anything by that name, even a link that leads nowhere.
bool is_there(const fs::path& path) {
    struct stat found {};
    if (::lstat(path.c_str(), &found) == 0) return true;
    if (errno != ENOENT) fail();
    return false;
}

/// False where anything stands at `to`, even a link that leads nowhere, which is left as it is.
bool moved_without_replacing(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) fail();
    // A file system that cannot be asked not to replace: only another game in the same moment could lose its copy.
    if (is_there(to)) return false;
    fs::rename(from, to);
    return true;
}

/// What the names of the temporary files of a save begin with. The oldest games used this name alone.
std::string temporary_stem(const fs::path& target) {
    return target.filename().string() + ".tmp";
}

constexpr std::string_view name_letters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t name_length = 8;

bool is_temporary_name(std::string_view name, std::string_view stem) {
    if (name == stem) return true;
    if (!name.starts_with(stem) || name.size() != stem.size() + 1 + name_length || name[stem.size()] != '-')
        return false;
    return name.substr(stem.size() + 1).find_first_not_of(name_letters) == std::string_view::npos;
}

fs::path new_temporary_name(const fs::path& target) {
    std::random_device noise;
    std::string name = temporary_stem(target) + '-';
    for (std::size_t i = 0; i < name_length; ++i) name += name_letters[noise() % name_letters.size()];
    return target.parent_path() / name;
}

/// A new file beside `target`, made for one write and under a name of its own, so that two games that save at once
/// never write into one file. It is locked while it lives, which tells a game that starts meanwhile that it is no
/// leftover, and it is removed unless it takes another name.
class Temporary {
public:
    explicit Temporary(const fs::path& target) {
        constexpr int most_tries = 20;
        for (int tries = 1; tries <= most_tries; ++tries) {
            path_ = new_temporary_name(target);
            try {
                // Made new: never opened through a link or over whatever stands at that name.
                file_.emplace(path_, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
            } catch (const std::system_error& error) {
                if (error.code().value() == EEXIST) continue;
                throw;
            }
            file_->lock();
            // A game that started in the moment before the lock may have taken the file for a leftover, and removed it.
            if (file_->is_at(path_)) return;
            file_.reset();
        }
        fail(EEXIST);
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary() {
        if (!placed_) ::unlink(path_.c_str());
    }

    /// On the disk, with the access of the file named by `access_of`, where there is one.
    void fill(std::string_view content, const fs::path& access_of) const {
        file_->take_access_of(access_of);
        file_->write_through(content);
    }

    void move_over(const fs::path& name) {
        fs::rename(path_, name);
        placed_ = true;
    }

    /// False where something stands at that name.
    bool move_to_free(const fs::path& name) {
        placed_ = moved_without_replacing(path_, name);
        return placed_;
    }

private:
    fs::path path_;
    std::optional<File> file_;
    bool placed_ = false;
};

/// What writes that a kill cut short left beside the save. A file that another game still writes is locked, and left
/// to it; anything that is not a file is no temporary of the game's.
void remove_leftovers(const fs::path& target) {
    const std::string stem = temporary_stem(target);
    std::error_code unreadable;
    fs::directory_iterator entry(target.parent_path().empty() ? "." : target.parent_path(), unreadable);
    for (; !unreadable && entry != fs::directory_iterator(); entry.increment(unreadable)) {
        const fs::path& path = entry->path();
        if (!is_temporary_name(path.filename().string(), stem)) continue;
        try {
            const File leftover(path, O_RDONLY | O_NOFOLLOW);
            if (leftover.is_regular() && leftover.try_lock() && leftover.is_at(path)) ::unlink(path.c_str());
        } catch (const std::system_error&) {
            // Gone already, or a link: not ours to remove.
        }
    }
}

/// The new content is on the disk before it takes the old one's name, so a crash leaves one or the other, whole.
void write_in_one_move(const fs::path& target, std::string_view content, const fs::path& access_of) {
    Temporary temporary(target);
    temporary.fill(content, access_of);
    temporary.move_over(target);
    sync_folder(target.parent_path());
}

/// Where a save that could not be read whole is kept, beside the file that it was: the first copy, then the later ones
/// numbered from 2 on.
fs::path copy_name(const fs::path& target, int number) {
    return target.string() + ".damaged" + (number > 1 ? fmt::format(".{}", number) : "");
}

/// Names the first free name for a copy for which `move` puts one there; never one over anything.
template <class Move>
fs::path at_a_free_copy_name(const fs::path& target, Move move) {
    constexpr int most_copies = 999;
    for (int number = 1; number <= most_copies; ++number) {
        const fs::path copy = copy_name(target, number);
        if (move(copy)) return copy;
    }
    fail(EEXIST);
}

/// The copy, with the save's access.
fs::path keep_copy(const fs::path& target, std::string_view content) {
    Temporary temporary(target);
    temporary.fill(content, target);
    const fs::path copy =
        at_a_free_copy_name(target, [&](const fs::path& name) { return temporary.move_to_free(name); });
    sync_folder(target.parent_path());
    return copy;
}

/// What stands at the first copy's name, in words, where it is not an earlier copy: anything but a file, and a link to
/// the save itself, which would lead to the new save once it is written. Empty where that is an earlier copy or
/// nothing.
std::string in_the_way_of_a_copy(const fs::path& copy, const fs::path& target) {
    if (!is_there(copy)) return {};
    struct stat found {};
    if (::stat(copy.c_str(), &found) != 0)
        return errno == ENOENT ? "a link that leads nowhere" : "a link that is broken";
    if (!S_ISREG(found.st_mode)) return S_ISDIR(found.st_mode) ? "a folder" : "neither a file nor a folder";
    struct stat save {};
    const bool to_the_save = ::stat(target.c_str(), &save) == 0 && save.st_dev == found.st_dev &&
                             save.st_ino == found.st_ino && fs::is_symlink(copy);
    return to_the_save ? "a link to the save itself" : "";
}

/// Where there are earlier copies than this one.
std::string earlier_copies_beside(const fs::path& copy, const fs::path& target) {
    const fs::path first = copy_name(target, 1);
    return copy == first
               ? ""
               : fmt::format(", and the damaged saves kept before it, from {} on, stay as they are", first.string());
}

/// Where the game saves again by itself once the player has done what the line asks.
constexpr std::string_view saves_again = "and the game saves at the next room";

/// What the player can do about a save that could not be written into `folder`.
std::string remedy_for(int error, const fs::path& folder) {
    const std::string where = folder.empty() ? std::string("the current folder") : folder.string();
    switch (error) {
        case ENOSPC:
        case EDQUOT: return fmt::format("Free some space on the disk that holds {}, {}.", where, saves_again);
        case EACCES:
        case EPERM: return fmt::format("Make {} writable for you, {}.", where, saves_again);
        case EROFS: return fmt::format("Make the disk that holds {} writable, {}.", where, saves_again);
        case ENOENT: return fmt::format("Make the folder {}, {}.", where, saves_again);
        case ENOTDIR: return fmt::format("Move away the file that stands on the way to {}, {}.", where, saves_again);
        default: return fmt::format("Check that {} can be written, {}.", where, saves_again);
    }
}

/// What the player can do about a save that could not be read at all: the game tries only as it starts.
std::string remedy_for_reading(int error) {
    switch (error) {
        case EACCES:
        case EPERM: return "Make it readable and writable for you, then start the game again.";
        case ELOOP: return "Mend or remove the link, then start the game again.";
        default: return "Move it out of the way, then start the game again.";
    }
}

/// How a line stands to the sections: it may open one, or try to and fail.
enum class Opens { nothing, section, unnamed_section };

Opens what_opens(std::string_view line) {
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos || line[start] != '[') return Opens::nothing;
    const auto end = line.find(']', start);
    if (end == std::string_view::npos) return Opens::unnamed_section;
    const bool blank = line.substr(start + 1, end - start - 1).find_first_not_of(" \t") == std::string_view::npos;
    return blank ? Opens::unnamed_section : Opens::section;
}

/// Whether the parser takes the whole line: a blank, a comment, a section's name with nothing after it, or a key with a
/// name and a value, which may be empty or make no sense.
bool parses_whole(std::string_view line, Opens opens) {
    constexpr std::string_view blanks = " \t";
    const auto start = line.find_first_not_of(blanks);
    if (start == std::string_view::npos || line[start] == ';' || line[start] == '#') return true;
    if (opens == Opens::section) return line.find_first_not_of(blanks, line.find(']') + 1) == std::string_view::npos;
    const auto equals = line.find('=');
    return opens == Opens::nothing && equals != std::string_view::npos && equals > start;
}

struct Parsed {
    std::string lines;
    bool whole = true;
};

/// A zero byte would make the parser lose the lines after it too. The lines under a section's name that cannot be read
/// belong to no section: the parser would put them in the one above, over values that are sound. The file is whole
/// when no line is lost, to this or to the parser.
Parsed without_broken_lines(std::string_view content) {
    constexpr std::string_view utf8_mark = "\xEF\xBB\xBF";  // some editors start a file with it; the parser drops it
    if (content.starts_with(utf8_mark)) content.remove_prefix(utf8_mark.size());
    Parsed parsed;
    bool in_unnamed_section = false;
    while (!content.empty()) {
        const auto line = content.substr(0, content.find_first_of("\r\n"));
        content.remove_prefix(std::min(line.size() + 1, content.size()));
        const Opens opens = what_opens(line);
        if (opens != Opens::nothing) in_unnamed_section = opens == Opens::unnamed_section;
        const bool broken = line.find('\0') != std::string_view::npos || in_unnamed_section;
        if (broken || !parses_whole(line, opens)) parsed.whole = false;
        if (line.empty() || broken) continue;
        (parsed.lines += line) += '\n';
    }
    return parsed;
}

void report_on_standard_error(const std::string& line) {
    std::fputs((line + '\n').c_str(), stderr);
}

}  // namespace

struct IniStore::Entries {
    CSimpleIniCaseA ini{true};

    std::string printed() const {
        std::string content;
        ini.Save(content);
        return content;
    }
};

IniStore::IniStore(std::optional<std::filesystem::path> file, Report report)
    : file_(file.value_or(fs::path())),
      nowhere_(!file),
      report_(report ? std::move(report) : report_on_standard_error),
      entries_(std::make_unique<Entries>()) {
    entries_->ini.SetSpaces(false);
    if (file_.empty()) return;
    try {
        remove_leftovers(followed(file_));
    } catch (const std::system_error&) {
        // A loop of links: reading says so.
    }
    load();
}

IniStore::IniStore(IniStore&&) noexcept = default;
IniStore& IniStore::operator=(IniStore&&) noexcept = default;
IniStore::~IniStore() = default;

void IniStore::load() {
    const auto unreadable = [this](const std::string& why, int error) {
        found_ = Found::unreadable;
        fault(fmt::format("cannot read {} ({}): it is left as it is, and nothing will be saved. {}", file_.string(),
                          why, remedy_for_reading(error)));
    };
    // Only a file is opened: a folder, a pipe, a device or a socket in its place is left alone.
    constexpr const char* not_a_file = "it is not a regular file";
    struct stat found {};
    if (::stat(file_.c_str(), &found) != 0) {
        // On a way through something that is no folder there is no file either, and nothing to leave alone.
        if (errno != ENOENT && errno != ENOTDIR) unreadable(std::generic_category().message(errno), errno);
        return;
    }
    if (!S_ISREG(found.st_mode)) return unreadable(not_a_file, 0);
    try {
        const File file(file_, O_RDONLY);
        if (!file.is_regular()) return unreadable(not_a_file, 0);
        std::string content = file.read();
        const Parsed parsed = without_broken_lines(content);
        if (entries_->ini.LoadData(parsed.lines) < 0) fail(EILSEQ);
        committed_ = entries_->printed();
        if (!parsed.whole) found_ = Found::in_part;
        as_read_ = std::move(content);
    } catch (const std::system_error& error) {
        if (error.code().value() == EFBIG) {
            found_ = Found::too_large;
        } else {
            unreadable(error.code().message(), error.code().value());
        }
    }
}

void IniStore::fault(const std::string& line) {
    if (line == last_fault_) return;
    last_fault_ = line;
    report_(line);
}

std::optional<std::string> IniStore::text(std::string_view section, std::string_view key) const {
    const char* found = entries_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str());
    if (!found) return std::nullopt;
    const std::string_view value = found;
    const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return std::string(quoted ? value.substr(1, value.size() - 2) : value);
}

std::optional<double> IniStore::number(std::string_view section, std::string_view key) const {
    const auto digits = text(section, key);
    if (!digits) return std::nullopt;
    double value = 0;
    const char* end = digits->data() + digits->size();
    const auto [stop, error] = std::from_chars(digits->data(), end, value);
    if (error == std::errc{} && stop == end && std::isfinite(value)) return value;
    // A line that lost its end, such as two keys joined where a line break went missing: what it held is lost to the
    // reader, though not yet to the file. Found after the copy of this run, it waits for the next.
    if (!damage_kept_) {
        if (found_ == Found::whole) found_ = Found::in_part;
        if (std::ranges::count(unreadable_, std::pair{std::string(section), std::string(key)}) == 0)
            unreadable_.emplace_back(section, key);
    }
    return std::nullopt;
}

void IniStore::write(std::string_view section, std::string_view key, double value) {
    write(section, key, fmt::format("{}", value));
}

void IniStore::write(std::string_view section, std::string_view key, std::string_view value) {
    std::string line(value);
    std::ranges::replace_if(
        line, [](char letter) { return letter == '\n' || letter == '\r'; }, ' ');
    // Reading strips blanks and one pair of quotes from the ends.
    if (line.starts_with(' ') || line.ends_with(' ') || line.starts_with('"')) line = '"' + line + '"';
    entries_->ini.SetValue(std::string(section).c_str(), std::string(key).c_str(), line.c_str());
    std::erase(unreadable_, std::pair{std::string(section), std::string(key)});
}

void IniStore::remove_section(std::string_view section) {
    entries_->ini.Delete(std::string(section).c_str(), nullptr);
}

void IniStore::drop_unreadable_keys() {
    for (const auto& [section, key] : unreadable_) entries_->ini.Delete(section.c_str(), key.c_str(), true);
    unreadable_.clear();
}

std::optional<std::filesystem::path> IniStore::set_aside(const std::filesystem::path& target) {
    const fs::path copy = copy_name(target, 1);
    const std::string_view fault_found =
        found_ == Found::too_large ? "is too large to be a save" : "could not be read whole";
    // Until the first commit the file holds what was read; after it, what was committed, which keeps every value that
    // the game never asked for as it stood.
    const std::string& on_disk = as_read_ ? *as_read_ : committed_;
    fs::path access_of = target;
    try {
        if (const std::string thing = in_the_way_of_a_copy(copy, target); !thing.empty()) {
            fault(
                fmt::format("{} {}, but {} is {} and not an earlier copy, so no copy can be kept there: the save is "
                            "left as it is, and nothing is saved. Move {} away, {}.",
                            file_.string(), fault_found, copy.string(), thing, copy.string(), saves_again));
            return std::nullopt;
        }
        if (found_ == Found::in_part) {
            const fs::path kept = keep_copy(target, on_disk);
            report_(fmt::format("{} {}: a copy of it is kept as {} before it is saved over{}", file_.string(),
                                fault_found, kept.string(), earlier_copies_beside(kept, target)));
        } else if (is_there(target)) {
            // Moved, not copied: it could be any size, and the disk may have no room for a second one.
            const fs::path kept = at_a_free_copy_name(
                target, [&](const fs::path& name) { return moved_without_replacing(target, name); });
            access_of = kept;
            report_(fmt::format("{} {}: it is moved to {}, so that the game can save again{}", file_.string(),
                                fault_found, kept.string(), earlier_copies_beside(kept, target)));
        }
    } catch (const std::system_error& error) {
        // Only this save is lost. Written over, the file would lose for good what could not be read of it.
        fault(fmt::format("cannot keep {}, which {}, as {} ({}): it is left as it is, and nothing is saved. {}",
                          file_.string(), fault_found, copy.string(), error.code().message(),
                          remedy_for(error.code().value(), copy.parent_path())));
        return std::nullopt;
    }
    found_ = Found::whole;
    damage_kept_ = true;
    return access_of;
}

bool IniStore::commit() {
    drop_unreadable_keys();
    if (file_.empty()) return !nowhere_ || entries_->printed() == committed_;
    std::string content = entries_->printed();
    if (content == committed_) return true;
    if (found_ == Found::unreadable) return false;
    fs::path folder = file_.parent_path();
    try {
        // A link stays a link: the file that it leads to is the one replaced, beside itself, with the access it had.
        const fs::path target = followed(file_);
        folder = target.parent_path();
        const auto access_of = found_ == Found::whole ? target : set_aside(target);
        if (!access_of) return false;
        write_in_one_move(target, content, *access_of);
    } catch (const std::system_error& error) {
        std::error_code unknown;
        const bool kept = fs::is_regular_file(file_, unknown);
        fault(fmt::format("cannot save to {} ({}): {}. {}", file_.string(), error.code().message(),
                          kept ? "the last save is kept" : "nothing has been saved yet",
                          remedy_for(error.code().value(), folder)));
        return false;
    }
    committed_ = std::move(content);
    as_read_.reset();
    last_fault_.clear();
    return true;
}

}  // namespace rt
