#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "rehearsal/scratch_folder.hpp"
#include "walkthrough/hands.hpp"

namespace vk {

struct PlaythroughOptions {
    bool hardcore = false;
    std::uint64_t seed = 1;
    std::optional<Room> from;
    std::optional<Room> to;
    std::filesystem::path shots;
    int runs = 1;  ///< More than one shows whether memory grows.
    bool detours = false;
    bool verbose = false;
    /// Plays at a person's pace, and on after a death.
    std::optional<HumanPace> human;
    int most_deaths_in_a_room = 12;
};

/// A human run ends before the goal: it died on Hardcore, or in one room too often.
class GaveUp : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays from the main menu on, room by room, and prints how each went.
class Playthrough {
public:
    explicit Playthrough(PlaythroughOptions options);

    /// Throws `Stuck`, saying where.
    void run();

private:
    void launch();
    void start_new_game();
    void continue_game();
    void play_room();
    void play_again();
    void load_the_save();
    void await_room(int limit);
    void check_achievements() const;

    /// What the room has cost so far, from the hero's health and rounds after every step.
    struct Tally {
        int hurt = 0;
        int fired = 0;
        int kills_before = 0;
    };

    void keep_tally();
    int rounds_held() const;
    /// What a room took, in steps, deaths and the steps played again after them, and loads of its save.
    struct RoomCost {
        std::int64_t steps = 0;
        int deaths = 0;
        std::int64_t lost = 0;
        int reloads = 0;
    };

    void print_tally(const RoomInfo& room, const RoomCost& cost) const;
    /// Says where a human run ends.
    [[noreturn]] void give_up(const RoomInfo& room, const RoomCost& cost, const std::string& why) const;
    void log(const std::string& line) const;
    void take_shot(const std::string& name);
    std::string situation() const;

    PlaythroughOptions options_;
    ScratchFolder folder_;  ///< Holds the save file, for as long as the run lasts.
    std::unique_ptr<Rehearsal> play_;
    std::unique_ptr<Hands> hands_;
    int shots_taken_ = 0;
    int health_ = 0;
    int rounds_ = 0;
    Tally tally_;
};

}  // namespace vk
