#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "hero/player.hpp"
#include "rehearsal/rehearsal.hpp"
#include "walkthrough/human.hpp"
#include "walkthrough/sight.hpp"

namespace vk {

/// What was tried did not work. It may on another try.
class Stuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The hero has died, or is on the way to another room: whatever the route was doing is over.
struct RoomOver {};

/// The walkthrough's only way to touch the game: keys and fingers. It sees the world only as const, and what moves in
/// it through `seen`. With a human pace that is what was on screen a while ago, and the fingers are a little sloppy.
class Hands {
public:
    explicit Hands(Rehearsal& play) : game(play.game), play_(play), sight_(play.game) {}
    Hands(Rehearsal& play, const HumanPace& pace);

    /// Throws `RoomOver` when there is none.
    const o_player& hero() const;

    // Each of these holds for the next step only.
    void walk(int direction) {
        walk_ = direction;
        in_a_fight_ = false;
    }
    /// Walking in a fight, where a person's keys are at their sloppiest; on the way a route's moves are rehearsed.
    void dodge(int direction) {
        walk_ = direction;
        in_a_fight_ = true;
    }
    void aim(double direction) { aim_ = direction; }
    void press(Key key) { presses_.push_back(key); }

    /// One step in a play room. Throws `RoomOver`, and `Stuck` when a pit has thrown the hero back.
    void step();
    void wait(int steps);
    /// Steps until `done`. Throws `Stuck`, saying `what`, after `limit` steps.
    void wait_until(const std::function<bool()>& done, int limit, const char* what);

    // These take steps of their own, and work on any screen.
    void tap(Key key);
    void tap(Vec2 gui_point);
    void idle(int steps = 1);

    /// The creatures, shots and barrels to decide on.
    const Glimpse& seen() { return sight_.recalled(); }
    int sight_lag() const { return sight_.lag(); }

    /// How far the platform under that handle moved in the last step.
    Vec2 velocity_of(const Instance& platform) const;
    /// Steps since that laser or wall turret last fired.
    std::int64_t dark_for(const Instance& beam) const;

    const Game& game;
    std::function<void()> after_step;

private:
    /// A key or the stick as a hand works it: each change reaches the finger a few steps late, a different few each
    /// time, so that it is held a little too long or too short.
    class Finger {
    public:
        int follow(int wanted, std::int64_t now, int slack, rt::Random& random);
        void hold(int wanted) { held_ = wanted_ = wanted; }

    private:
        int held_ = 0;
        int wanted_ = 0;
        std::int64_t due_ = 0;
    };

    void apply();
    void walk_by_stick(Input& input, int walk);
    void remember();
    int walk_as_held();
    std::optional<double> aim_as_held();

    struct Sighting {
        Vec2 position;
        Vec2 velocity;
        std::int64_t last_firing = 0;
    };

    Rehearsal& play_;
    int walk_ = 0;
    bool in_a_fight_ = false;
    std::optional<double> aim_;
    std::vector<Key> presses_;
    std::optional<Vec2> move_centre_;  ///< Where the thumb on the movement stick came down.
    std::optional<Vec2> aim_centre_;   ///< Where the finger on the aim stick came down.
    std::map<const Instance*, Sighting> sightings_;
    Sight sight_;

    std::optional<HumanPace> human_;
    rt::Random sloppiness_;
    Finger walking_;
    Finger aiming_;
    double last_aim_ = 0;
    double aim_error_ = 0;
};

inline constexpr std::array moving_platform_kinds{
    Kind::o_elevator,    Kind::o_elevator_large, Kind::o_elevator_huge,     Kind::o_cargo,
    Kind::o_cargo_large, Kind::o_elevator_move,  Kind::o_elevator_move_hor, Kind::o_coll_oneway2};

}  // namespace vk
