#pragma once

#include <optional>
#include <string>

#include "frame/object.hpp"

namespace vk {

/// `o_tip`, which holds the game until it is tapped away, and `o_tip_joystick`, which lets play go on.
class TipPanel : public Object {
public:
    using Object::Object;

    void draw_gui(Canvas& canvas) override;
    void room_end() override;

    std::string text = " ";

private:
    void close();

    int timer = 0;
};

/// Watches for the moment of a tip.
class TipTrigger : public Object {
public:
    using Object::Object;

    void read_settings(Settings& settings) override { settings.ignore("hatch"); }

protected:
    /// Freezes the hero, hides the HUD and turns the camera to `subject` until the panel is closed.
    void explain(Text text, std::optional<Kind> subject = {});
    void open_panel(Kind panel, Text text);
};

/// How to equip the wrench, once it is picked up, and then that it breaks boxes.
class o_coll_tip_1 : public TipTrigger {
public:
    static constexpr Kind object_index = Kind::o_coll_tip_1;
    using TipTrigger::TipTrigger;

    void step() override;
    void collision(Instance& hero) override;

private:
    bool wrench_check = false;
};

/// The first skill point.
class o_coll_tip_2 : public TipTrigger {
public:
    static constexpr Kind object_index = Kind::o_coll_tip_2;
    using TipTrigger::TipTrigger;

    void step() override;

private:
    bool exp_check = false;
};

/// The first weapon module.
class o_coll_tip_3 : public TipTrigger {
public:
    static constexpr Kind object_index = Kind::o_coll_tip_3;
    using TipTrigger::TipTrigger;

    void step() override;

private:
    bool module_check = false;
};

/// `o_coll_tip_4` by the chest and `o_coll_tip_5` by the upgrade bench.
class FurnitureTip : public TipTrigger {
public:
    using TipTrigger::TipTrigger;

    void collision(Instance& hero) override;
};

}  // namespace vk
