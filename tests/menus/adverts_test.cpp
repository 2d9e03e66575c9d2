/*
 * Uses the advert points of the game with the E key and compares the videos shown, the item given
 * and the videos counted. Rooms are built from object lines, a video is waited out in steps, and
 * the count is read back from the progress of an achievement. One test swaps the advert service
 * for one that shows nothing.
 */
#include <gmock/gmock.h>

#include "menus/adverts/points.hpp"
#include "menus/adverts/service.hpp"
#include "menus/adverts/video.hpp"
#include "support/test_room.hpp"

namespace vk {
namespace {

// The numbers tie the three objects together: the screen names box 100001, and that box names the
// item trigger 100002.
const RoomPlan showcase{.objects = {"o_screen 2000 1580 anim=4 box=100001",
                                    "o_reward_box 2050 2000 id=100001 reward=11 coll=100002",
                                    "o_coll_item 1950 1920 width=200 height=40 id=100002"}};

class SoldOut : public AdvertService {
    void initialise(int /*publisher*/) override {}
    void prepare_rewarded(std::string_view /*unit*/) override {}
    void prepare_interstitial(std::string_view /*unit*/) override {}
    int show_rewarded() override { return 0; }
    void show_interstitial() override {}
};

int videos_counted(const TestRoom& room) {
    return room.game.achievements.progress[static_cast<int>(Achievement::well_done)];
}

void watch(TestRoom& room) {
    room.tap(Key::E);
    // The four seconds cover what follows the video: the item is still not there 50 steps after
    // it.
    room.step(o_advert_video::duration + seconds(4));
}

TEST(AdvertScreen, PlayWaitsForTheVideoAndThenTheBoxGivesItsItem) {
    TestRoom room(showcase);
    room.step(seconds(2));
    room.tap(Key::E);
    EXPECT_EQ(room.game.hero(), nullptr);
    room.step(o_advert_video::duration + 50);
    EXPECT_FALSE(room.game.belongings.inventory.has(Item::bolt));

    room.step(seconds(3));
    EXPECT_TRUE(room.game.belongings.inventory.has(Item::bolt));
    watch(room);
    // The second watch leaves the count at one.
    EXPECT_EQ(videos_counted(room), 1);
}

TEST(AdvertScreen, OffersAgainWhenNothingWasShown) {
    TestRoom room(showcase);
    room.game.first<o_advert_init>()->service = std::make_unique<SoldOut>();
    room.tap(Key::E);
    EXPECT_FALSE(room.game.exists(Kind::o_textbox));

    room.step(70);
    EXPECT_TRUE(room.game.exists(Kind::o_textbox));
    EXPECT_FALSE(room.game.first<o_reward_box>()->open);
    EXPECT_EQ(videos_counted(room), 0);
}

TEST(AdvertPoints, CountAsManyVideosAsTheyOffer) {
    for (const auto& [point, videos] :
         {std::pair{"o_tv 2000 2000", 3}, {"o_screen 2000 1580 anim=4", 1}, {"o_screen 2000 1580 anim=1", 0}}) {
        TestRoom room({.objects = {point}});
        // Three uses tell a point that counts again from one that counts once: o_tv reaches 3, the
        // screen with anim=4 stops at 1.
        for (int use = 0; use < 3; ++use) watch(room);
        EXPECT_EQ(videos_counted(room), videos) << point;
    }
}

}  // namespace
}  // namespace vk
