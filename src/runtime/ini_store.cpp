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
#include <unistd.h>

namespace rt {
namespace {

/// Hundreds of times the size of a real save. Anything larger would only stall the start.
constexpr std::size_t largest_file = std::size_t{4} << 20U;

[[noreturn]] void fail(int error = errno) {
    throw std::system_error(error, std::generic_category());
}

/// Throws `std::system_error`.
class File {
public:
    File(const std::filesystem::path& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (descriptor_ < 0) fail();
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { ::close(descriptor_); }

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
};

/// The new content is on the disk before it takes the old one's name, so a crash leaves one or the other, whole.
void replace_file(const std::filesystem::path& path, std::string_view content) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    try {
        File(temporary, O_WRONLY | O_CREAT | O_TRUNC).write_through(content);
        std::filesystem::rename(temporary, path);
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
}

/// A zero byte, or a section's name without its closing bracket, would make the parser lose the lines after it too.
std::string without_broken_lines(std::string_view content) {
    std::string kept;
    while (!content.empty()) {
        const auto line = content.substr(0, content.find_first_of("\r\n"));
        content.remove_prefix(std::min(line.size() + 1, content.size()));
        const auto holds = [line](char letter) { return line.find(letter) != std::string_view::npos; };
        const bool opens_section = line.substr(std::min(line.find_first_not_of(" \t"), line.size())).starts_with('[');
        if (line.empty() || holds('\0') || (opens_section && !holds(']'))) continue;
        (kept += line) += '\n';
    }
    return kept;
}

void report(const std::string& line) {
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

IniStore::IniStore(std::filesystem::path file) : file_(std::move(file)), entries_(std::make_unique<Entries>()) {
    entries_->ini.SetSpaces(false);
    if (!file_.empty()) load();
}

IniStore::IniStore(IniStore&&) noexcept = default;
IniStore& IniStore::operator=(IniStore&&) noexcept = default;
IniStore::~IniStore() = default;

void IniStore::load() {
    try {
        if (entries_->ini.LoadData(without_broken_lines(File(file_, O_RDONLY).read())) < 0) fail(EILSEQ);
        committed_ = entries_->printed();
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory) return;
        unreadable_ = true;
        report(fmt::format("cannot read {} ({}): it is left as it is, and nothing will be saved", file_.string(),
                           error.code().message()));
    }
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
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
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

bool IniStore::commit() {
    if (file_.empty()) return true;
    std::string content = entries_->printed();
    if (content == committed_) return true;
    if (unreadable_) return false;
    try {
        replace_file(file_, content);
    } catch (const std::system_error& error) {
        report(fmt::format("cannot save to {} ({}): the last save is kept", file_.string(), error.code().message()));
        return false;
    }
    committed_ = std::move(content);
    return true;
}

}  // namespace rt
