#pragma once

#include "frame/state/item.hpp"
#include "hero/usable.hpp"

namespace vk {

/// A showcase with one item in it, which a wall screen opens.
class o_reward_box : public Object {
public:
    static constexpr Kind object_index = Kind::o_reward_box;
    using Object::Object;

    void read_settings(Settings& settings) override;
    void create() override;
    void step() override;

    bool hatch_open = false;  ///< It has been told to open.
    bool open = false;

private:
    Item reward = Item::scrap;
    Handle<> coll;  ///< Keeps the item from the hero.
};

/// Something on which the hero can watch a video.
class AdvertPoint : public Usable {
public:
    using Usable::Usable;

    bool reward_get = false;  ///< In use, or used up.

protected:
    static constexpr int busy_time = 60;

    /// Takes the hero's use, if there is one to take.
    bool switched_on();
    void offer_video(double prompt_height);
    void light_up(double size, Vec2 offset);

private:
    bool available() const;
};

/// A wall screen. With the picture "4" it shows one video, and pays for that if it has a box.
class o_screen final : public AdvertPoint {
public:
    static constexpr Kind object_index = Kind::o_screen;
    using AdvertPoint::AdvertPoint;

    void read_settings(Settings& settings) override;
    void create() override;
    void on_alarm(int number) override;
    void step() override;
    void draw(Canvas& canvas) override;

private:
    enum Alarm { nothing_shown, video_watched };

    bool offers_videos() const;
    void turn_green();

    AttachmentId anim;
    Handle<o_reward_box> box;
    bool crack = false;
};

/// Shows a video every time that it is used.
class o_tv final : public AdvertPoint {
public:
    static constexpr Kind object_index = Kind::o_tv;
    using AdvertPoint::AdvertPoint;

    void create() override;
    void on_alarm(int /*number*/) override { reward_get = false; }
    void step() override;
    void draw(Canvas& canvas) override;
    void room_end() override;
};

}  // namespace vk
