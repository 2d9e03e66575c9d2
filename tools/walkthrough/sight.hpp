#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "enemies/enemy.hpp"

namespace vk {

/// One thing as the eye took it in on one step: enough to fight it or to keep clear of it, and nothing that cannot be
/// seen, such as its timers.
struct Seen {
    int id = 0;
    Kind kind{};
    std::optional<Kind> parent;
    double x = 0;
    double y = 0;
    Rect box;
    int face = 1;
    EnemyState state{};
    double hp = 0;
    double h_speed = 0;
    double v_speed = 0;
    std::optional<double> life;
    double image_alpha = 1;
    Vec2 motion;  ///< Since the step before, as far as the eye can tell.

    bool is(Kind other) const { return kind == other || parent == other; }
    Vec2 position() const { return {x, y}; }
    Rect bbox() const { return box; }
    int facing() const { return face; }
    std::optional<double> health() const { return life; }
};

/// Everything that moves and matters to a fight, in creation order, as it stood on one step.
struct Glimpse {
    std::vector<Seen> enemies;
    std::vector<Seen> barrels;
    std::vector<Seen> bombs;   ///< What the first boss lobs.
    std::vector<Seen> spikes;  ///< What the spitters lob.
    std::optional<Seen> dashing_horn;
    std::optional<Seen> dying_poison_boss;

    const Seen* enemy(Kind kind) const;
    const Seen* enemy_with_id(int id) const;
};

/// How the walkthrough sees the room. At once and everything, in the ordinary way; with a human's eyes, only what was
/// on screen a reaction time ago, and now and then nothing new for a while, when the player glances away.
class Sight {
public:
    struct Eyes {
        int reaction = 0;      ///< Steps between a sight and what can be done about it.
        int glance_every = 0;  ///< About as many steps between glances away; none if 0.
        int glance_length = 0;
        std::uint64_t seed = 1;
    };

    explicit Sight(const Game& game) : game_(game) {}
    Sight(const Game& game, Eyes eyes) : game_(game), eyes_(eyes), random_(eyes.seed), human_(true) {}

    /// Takes in the step that has just been run.
    void look();
    /// What decisions may be taken on.
    const Glimpse& recalled();
    /// How many steps old that is. A player leads a moving target by about as much.
    int lag() const { return human_ ? eyes_.reaction : 0; }

private:
    Glimpse take_in(bool on_screen_only) const;
    /// What was on screen a reaction time ago; nothing in the first moments of a room.
    Glimpse recalled_now() const;

    const Game& game_;
    Eyes eyes_;
    rt::Random random_;
    bool human_ = false;
    std::deque<Glimpse> memory_;  ///< The latest at the back.
    Room room_{};
    std::int64_t looked_at_ = -1;
    int away_for_ = 0;  ///< Steps of the glance away still to come.
    Glimpse held_;      ///< What the last decision was taken on.
};

}  // namespace vk
