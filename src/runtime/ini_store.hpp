#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

/// Numbers and texts by section and key, kept in one ini file. Keys that nobody asks for are kept as they are, and keys
/// under a section's name that cannot be read are lost, but for the copy of the file that the first commit keeps. No
/// fault of the file stops or holds up the game: each is reported in one line that ends with what the player can do,
/// by default on standard error, and a fault that comes back unchanged is not reported again until a commit works.
class IniStore {
public:
    using Report = std::function<void(const std::string& line)>;

    /// Reads the file, if there is one, after removing what writes cut short by a kill left beside it. Anything else in
    /// its place counts as a file that could not be read. With the empty path everything stays in memory. With none the
    /// save has nowhere to go: the values stay in memory, and each commit of a change fails without a word, since the
    /// player has been told why as the game started.
    explicit IniStore(std::optional<std::filesystem::path> file = std::filesystem::path(), Report report = {});
    IniStore(IniStore&&) noexcept;
    IniStore& operator=(IniStore&&) noexcept;
    ~IniStore();

    /// Empty where the key is missing or holds no finite number. A key that holds something else makes the file one
    /// that was not read whole: the copy of the file keeps its value, and the file that the game saves has no such key.
    std::optional<double> number(std::string_view section, std::string_view key) const;
    std::optional<std::string> text(std::string_view section, std::string_view key) const;

    void write(std::string_view section, std::string_view key, double value);
    /// Line breaks become blanks.
    void write(std::string_view section, std::string_view key, std::string_view value);
    void remove_section(std::string_view section);

    /// Replaces the file in one move, if anything has changed, keeping its access; where it is a link, the file that
    /// the link leads to. Each write goes through a new file of its own, so that two games on one save never see
    /// each other's half-written file: the last to commit wins. On failure the old file stays whole, the values stay
    /// in memory and the next commit tries again. A file that is there but could not be read is never replaced. One
    /// that was read in part is first copied beside itself, with `.damaged` added to its name, and one too large to
    /// read is moved there; where earlier copies stand, the name takes the next free number, `.damaged.2` and on.
    /// Anything at the first copy's name that is not an earlier copy (a folder, a link that leads nowhere or to the
    /// save itself) keeps the file from being saved over, and so does a copy that cannot be made.
    bool commit();

private:
    struct Entries;

    /// How the file stood when it was read. Whole, every line of it was a blank, a comment, a section's name or a key.
    enum class Found { whole, in_part, too_large, unreadable };

    void load();
    /// Forgets the keys that held no number, once the file that had them is kept: the next start reads what the
    /// game saves whole.
    void drop_unreadable_keys();
    /// Reports the line unless it was the last one reported and no commit has worked since.
    void fault(const std::string& line);
    /// Where the access of the save is now: empty where the file could not be kept.
    std::optional<std::filesystem::path> set_aside(const std::filesystem::path& target);

    std::filesystem::path file_;
    bool nowhere_ = false;
    Report report_;
    std::unique_ptr<Entries> entries_;
    std::string committed_;
    mutable Found found_ = Found::whole;  ///< Reading a value may find more damage.
    std::optional<std::string> as_read_;  ///< What the file held, until the first commit replaces it.
    bool damage_kept_ = false;            ///< A copy was kept in this run.
    /// Keys asked for as numbers that held none, by section, until they are written or dropped.
    mutable std::vector<std::pair<std::string, std::string>> unreadable_;
    std::string last_fault_;
};

}  // namespace rt
