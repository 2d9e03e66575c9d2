#include "runtime/ini_store.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

// Compiled in here: the ready-built library brings tens of megabytes of character tables that UTF-8 has no need of.
#define SI_IMPLEMENTATION
#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <fcntl.h>
#include <fmt/format.h>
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

/// Throws `std::system_error`. Never waits: a pipe or a device where the save should be would hold up the game.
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

/// The new content is on the disk before it takes the old one's name, so a crash leaves one or the other, whole. It
/// takes the access of the file named by `access_of`, where there is one.
void write_in_one_move(const fs::path& target, std::string_view content, const fs::path& access_of) {
    const fs::path temporary = target.string() + ".tmp";
    try {
        const File copy(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        copy.take_access_of(access_of);
        copy.write_through(content);
        fs::rename(temporary, target);
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    sync_folder(target.parent_path());
}

/// Where a save that could not be read whole is kept, beside the file that it was.
fs::path aside(const fs::path& target) {
    return target.string() + ".damaged";
}

/// Anything by that name, even a link that leads nowhere.
bool is_there(const fs::path& path) {
    struct stat found {};
    if (::lstat(path.c_str(), &found) == 0) return true;
    if (errno != ENOENT) fail();
    return false;
}

/// What stands at the copy's name, in words, where it is anything but a file, which is an earlier copy. Empty where
/// that is a file or nothing.
std::string in_the_way_of_a_copy(const fs::path& copy) {
    if (!is_there(copy)) return {};
    struct stat found {};
    if (::stat(copy.c_str(), &found) != 0)
        return errno == ENOENT ? "a link that leads nowhere" : "a link that is broken";
    if (S_ISREG(found.st_mode)) return {};
    return S_ISDIR(found.st_mode) ? "a folder" : "neither a file nor a folder";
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

IniStore::IniStore(std::filesystem::path file, Report report)
    : file_(std::move(file)),
      report_(report ? std::move(report) : report_on_standard_error),
      entries_(std::make_unique<Entries>()) {
    entries_->ini.SetSpaces(false);
    if (!file_.empty()) load();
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
    // reader, though not yet to the file.
    if (found_ == Found::whole && !damage_kept_) found_ = Found::in_part;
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
}

void IniStore::remove_section(std::string_view section) {
    entries_->ini.Delete(std::string(section).c_str(), nullptr);
}

std::optional<std::filesystem::path> IniStore::set_aside(const std::filesystem::path& target) {
    const fs::path copy = aside(target);
    const std::string_view fault_found =
        found_ == Found::too_large ? "is too large to be a save" : "could not be read whole";
    // Until the first commit the file holds what was read; after it, what was committed, which keeps every value that
    // the game never asked for as it stood.
    const std::string& on_disk = as_read_ ? *as_read_ : committed_;
    fs::path access_of = target;
    try {
        if (const std::string thing = in_the_way_of_a_copy(copy); !thing.empty()) {
            fault(
                fmt::format("{} {}, but {} is {} and not an earlier copy, so no copy can be kept there: the save is "
                            "left as it is, and nothing is saved. Move {} away, {}.",
                            file_.string(), fault_found, copy.string(), thing, copy.string(), saves_again));
            return std::nullopt;
        }
        if (is_there(copy)) {
            report_(fmt::format("{} {}, and it is saved over: an earlier damaged save is kept as {}, and not replaced",
                                file_.string(), fault_found, copy.string()));
        } else if (found_ == Found::in_part) {
            write_in_one_move(copy, on_disk, target);
            report_(fmt::format("{} {}: a copy of it is kept as {} before it is saved over", file_.string(),
                                fault_found, copy.string()));
        } else if (is_there(target)) {
            // Moved, not copied: it could be any size, and the disk may have no room for a second one.
            fs::rename(target, copy);
            access_of = copy;
            report_(fmt::format("{} {}: it is moved to {}, so that the game can save again", file_.string(),
                                fault_found, copy.string()));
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
    if (file_.empty()) return true;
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
