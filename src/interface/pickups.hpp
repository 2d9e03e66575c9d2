#pragma once

#include "hero/actor.hpp"

namespace vk {

/// How hard something is thrown: up at `slowest` to `fastest` pixels a step, and up to `sideways` to either side.
struct Toss {
    int slowest = 0;
    int fastest = 0;
    int sideways = 0;
};

constexpr Toss locker_toss{20, 25, 5};
constexpr Toss loot_box_toss{15, 20, 5};
constexpr Toss shop_toss{30, 35, 2};

/// Loot in the world. It falls, bounces once and settles; then it flies to a hero who comes near.
class Pickup : public Actor {
public:
    using Actor::Actor;

    void create() override;
    void on_alarm(int number) override;
    void step() override;
    void draw(Canvas& canvas) override;

    void toss(const Toss& toss);

    bool drop = false;  ///< It has settled and can be collected.

protected:
    enum Alarm { settles, shines, bounce_ends, may_complain };

    virtual bool fits() const { return true; }
    /// The hero is near and has no room for it.
    virtual void refuse() {}
    /// Hands itself over and says so.
    virtual void give() = 0;
    /// Which frame of its sprite shows it.
    virtual int icon() const { return 0; }

private:
    bool fall();
    bool stop_short_of(Kind ground);
    void land();
    bool path_open(const Instance& hero) const;
    void seek(const Instance& hero);

    bool check = false;  ///< The bounce is over: the next landing stops it.
    double percent_scale = 0;
};

class o_item final : public Pickup {
public:
    static constexpr Kind object_index = Kind::o_item;
    using Pickup::Pickup;

    Item item_index = Item::unset;
    int item_amount = 0;

private:
    bool fits() const override;
    void refuse() override;
    void give() override;
    int icon() const override;
};

class o_modules final : public Pickup {
public:
    static constexpr Kind object_index = Kind::o_modules;
    using Pickup::Pickup;

    int item_index = -1;  ///< The module's id.
    int item_amount = 0;

private:
    bool fits() const override { return item_index >= 1 && item_index <= module_count; }
    void give() override;
    int icon() const override { return std::max(item_index - 1, 0); }
};

class o_nut final : public Pickup {
public:
    static constexpr Kind object_index = Kind::o_nut;
    using Pickup::Pickup;

private:
    void give() override;
};

/// The flash on the hero who has collected something.
class o_fx_pickup : public Object {
public:
    static constexpr Kind object_index = Kind::o_fx_pickup;
    using Object::Object;

    void animation_end(const AnimationEnd& /*end*/) override { destroy(); }
};

// Each starts at rest: `drop_nut(game, at).toss(locker_toss)`.
o_item& drop_item(Game& game, Vec2 at, Item item, int amount);
o_modules& drop_module(Game& game, Vec2 at, int id);
o_nut& drop_nut(Game& game, Vec2 at);

}  // namespace vk
