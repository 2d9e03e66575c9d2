/*
 * Tests rigs through the bake, the library and the skeleton that plays them. The fixture draws an
 * arm, a hand and a fist; a test supplies the animations as JSON, steps the skeleton and compares
 * bones, pieces or counted ends. The animation called first plays without being asked for, and
 * second is mostly what a test changes to. Numbers are chosen so that a wrong curve or order gives
 * another result.
 */
#include <array>

#include "runtime/animation/skeleton.hpp"
#include "runtime/fatal_error.hpp"
#include "workshop.hpp"

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr auto arm = rt::BoneId::named("arm");
constexpr auto hand = rt::SlotId::named("hand");
constexpr auto first = rt::AnimationId::named("first");
constexpr auto second = rt::AnimationId::named("second");
constexpr auto fist = rt::AttachmentId::named("fist");

/// Rigs go the whole way: from their text through the bake into a skeleton.
class Rigs : public Workshop {
protected:
    Rigs() {
        // Only the arm has the class that the red skin paints, so the arm alone gets a second
        // picture for it.
        write_sheet("rigs/a/doll.svg", R"(<style>.skin-red .paint { fill: red }</style>
            <g id="arm"><rect class="paint" width="50" height="10"/></g>
            <g id="hand"><rect width="10" height="10"/></g>
            <g id="fist"><circle r="5"/></g>)",
                    R"(data-skins="red")");
    }

    /// The animations stand on line 3.
    void write_doll(const std::string& animations) const {
        // The hand comes before the arm and is therefore drawn behind it, though it hangs on the
        // arm. At rest it lies at 50, -100.
        write("rigs/a/doll.json", R"({"skins": {"red": {"hand": "fist"}},
            "slots": {"hand": {"parent": "arm", "at": [50, 0], "attachments": ["fist"]}, "arm": {"at": [0, -100]}},
            "animations": {)" + animations +
                                      "}}");
    }

    rt::Skeleton doll(const std::string& animations, std::string_view rig = "rig_doll") {
        write_doll(animations);
        bake();
        // Kept in the fixture so that it outlives the returned skeleton, until the next call
        // replaces it.
        library_ = rt::RigLibrary::load(folders.baked);
        return rt::Skeleton(library_[rt::RigId::named(rig)]);
    }

    static int ends_within(rt::Skeleton& skeleton, int steps, double speed = 1) {
        std::size_t ends = 0;
        // Adds up the ends that the single steps report, so several ends in one step would count
        // too.
        for (int i = 0; i < steps; ++i) ends += skeleton.advance(speed).size();
        return static_cast<int>(ends);
    }

    // Use the span before the next call, which fills the same buffer again.
    std::span<const rt::PosedPiece> pieces(const rt::Skeleton& skeleton) { return skeleton.pieces({}, buffer_); }

private:
    rt::RigLibrary library_;
    rt::Skeleton::PieceBuffer buffer_;
};

TEST_F(Rigs, ChannelsGiveTheirValues) {
    // Step 5 of 20 is a quarter of the way. Of 64, the default curve gives 10 (3t² - 2t³ =
    // 0.15625), "in" gives 4 (t²) and linear 16. A step key holds from its own step on, and before
    // the first key its value already applies. The wave has done a quarter of a cycle and stands
    // at its crest, 1 + 6. Squeezed to length 10, first is halfway, at 16; reversed, it stands at
    // step 15, at 36.
    const auto at_step_5 = std::to_array<std::pair<std::string, double>>({
        {R"("length": 20, "arm.x": 7)", 7},
        {R"("length": 20, "arm.x": [[0, 0], [20, 64]])", 10},
        {R"("length": 20, "arm.x": [[0, 0], [20, 64, "in"]])", 4},
        {R"("length": 20, "ease": "linear", "hand arm.x": [[0, 0], [20, 64]])", 16},
        {R"("length": 20, "arm.x": [[0, 1], [5, 2, "step"], [6, 3, "step"]])", 2},
        {R"("length": 20, "arm.x": [[10, 3], [20, 9]])", 3},
        {R"("length": 40, "arm.x": {"wave": 6, "cycles": 2, "about": 1})", 7},
        {R"("like": "first", "length": 10)", 16},
        {R"("reverse": "first")", 36},
        {R"("end_of": "first")", 64},
    });
    for (const auto& [body, expected] : at_step_5) {
        auto skeleton = doll(R"("first": {"length": 20, "arm.x": [[0, 0], [20, 64, "in"]]}, "second": {)" + body + "}");
        skeleton.play(second);
        ends_within(skeleton, 5);
        EXPECT_NEAR(skeleton.bone(arm).x, expected, 1e-9) << body;
    }
}

TEST_F(Rigs, EndsComeOncePerLoop) {
    auto skeleton = doll(R"("first": {}, "second": {"length": 10, "loop": 6})");
    // An animation without a length ends on every step, but not while time stands still.
    EXPECT_EQ(ends_within(skeleton, 3), 3);
    EXPECT_EQ(ends_within(skeleton, 3, 0), 0);

    skeleton.play(second);
    // 19 half steps come to 9.5, just short of the end at 10. Playing the same animation again
    // must not restart it, so one more half step ends it.
    EXPECT_EQ(ends_within(skeleton, 19, 0.5), 0);
    skeleton.play(second);
    EXPECT_EQ(ends_within(skeleton, 1, 0.5), 1);
    // The loop goes back to 6, not to 0, so each further round takes 4 steps and 8 steps hold two
    // ends.
    EXPECT_EQ(skeleton.frame(), 6);
    EXPECT_EQ(ends_within(skeleton, 8), 2);

    skeleton.play_once(second);
    EXPECT_EQ(ends_within(skeleton, 40), 1);
}

TEST_F(Rigs, TheFinalPoseShowsOnTheStepOfTheEndAndOnTheLastFrame) {
    auto skeleton = doll(R"("first": {"length": 4, "arm.x": [[0, 0], [4, 400, "linear"]]})");
    ends_within(skeleton, 4);
    // The step that ends the loop still shows 400, not the 0 it starts over with. The next one is
    // at step 1 of 4, at 100.
    EXPECT_EQ(skeleton.bone(arm).x, 400);
    skeleton.advance(1);
    EXPECT_EQ(skeleton.bone(arm).x, 100);

    skeleton.set_frame(skeleton.frame_count() - 1);
    // Advancing by 0 poses the bones for the frame just set without moving on.
    skeleton.advance(0);
    EXPECT_EQ(skeleton.bone(arm).x, 400);
}

TEST_F(Rigs, ChangesBlendAndHigherTracksOverrideOnlyWhatTheyKey) {
    auto skeleton = doll(R"("first": {"arm.x": 120, "arm.angle": 30}, "second": {"arm.angle": 90})");
    skeleton.play(second, 1);
    skeleton.advance(1);
    // second has no key for x, so the 120 from the track below shows through, while its angle of
    // 90 wins. The hand then stands 50 above the arm: -100 - 50 = -150.
    EXPECT_EQ(skeleton.bone(arm).x, 120);
    EXPECT_EQ(skeleton.bone_transform(rt::BoneId::named("hand")).origin, (rt::Vec2{120, -150}));
    skeleton.clear_track(1);

    // 0.2 seconds are 12 steps. After 3 of them a quarter is done: x has gone from 120 to 90 and
    // the angle from 30 to 45.
    skeleton.set_mix(first, second, 0.2);
    skeleton.play(second);
    ends_within(skeleton, 3);
    EXPECT_EQ(skeleton.bone(arm).x, 90);
    EXPECT_EQ(skeleton.bone(arm).angle, 45);
    ends_within(skeleton, 9);
    // What the new animation does not key returns to the rest pose.
    EXPECT_EQ(skeleton.bone(arm).x, 0);
    skeleton.play(first);
    // A mix holds for one direction only, so the way back is immediate.
    EXPECT_EQ(skeleton.bone(arm).x, 120);
}

TEST_F(Rigs, ABoneOverrideCarriesItsChildrenUntilTheNextAdvance) {
    auto skeleton = doll("");
    // Replaces the whole pose: x and y are left out and become 0, so the arm loses its -100. The
    // hand's 50 is doubled and turned round to -100.
    skeleton.set_bone(arm, {.angle = 180, .xscale = 2});
    EXPECT_EQ(pieces(skeleton)[0].transform.origin, (rt::Vec2{-100, 0}));
    skeleton.advance(1);
    EXPECT_EQ(pieces(skeleton)[0].transform.origin, (rt::Vec2{50, -100}));
}

TEST_F(Rigs, AttachmentsComeFromCodeThenKeysAndSkinsSwapTheirPictures) {
    auto skeleton = doll(R"("first": {"length": 9, "hand.show": [[0, "hand"], [2, "fist"]], "arm.colour": "#ff8000"})");
    skeleton.set_skin(rt::SkinId::named("red"));
    skeleton.set_slot_tint(rt::SlotId::named("arm"), rt::Colour::rgb(0x80ffff), 0.5);
    // The skin puts the fist's picture in place of the hand's, while the slot itself still holds
    // the hand, as the checks after the first advance show.
    EXPECT_EQ(pieces(skeleton)[0].sprite, rt::SpriteId::named("doll/fist"));
    EXPECT_EQ(pieces(skeleton)[1].sprite, rt::SpriteId::named("doll/arm@red"));
    // Tint and keyed colour multiply by channel: ff with 80, 80 with ff, and 00 with ff.
    EXPECT_EQ(pieces(skeleton)[1].colour, rt::Colour::rgb(0x808000));

    skeleton.advance(1);
    EXPECT_NE(skeleton.attachment(hand), fist);
    skeleton.advance(1);
    EXPECT_EQ(skeleton.attachment(hand), fist);
    skeleton.set_attachment(hand, {});
    EXPECT_EQ(pieces(skeleton).size(), 1);
    // The arm does not list the fist among its attachments.
    EXPECT_THROW(skeleton.set_attachment(rt::SlotId::named("arm"), fist), rt::FatalError);
}

TEST_F(Rigs, AnExtendedRigKeepsWhatItDoesNotChange) {
    // A null removes the inherited animation, so second becomes the one that plays from the start.
    write("rigs/a/giant.json", R"({"extends": "doll", "animations": {"first": null},
        "slots": {"arm": {"scale": 2}, "2.2": {"bone": "root", "show": "fist", "behind": "hand"}}})");
    auto giant = doll(R"("first": {}, "second": {"length": 9, "arm.x": [[0, 0], [9, 900]]})", "rig_giant");

    EXPECT_EQ(giant.animation(), second);
    EXPECT_EQ(pieces(giant)[0].sprite, rt::SpriteId::named("doll/fist"));
    // The doubled arm and hand reach from 0 to 120 and up to -100, and the fist at the root adds 5
    // to the left and below.
    EXPECT_EQ(giant.rig()->mask, (rt::Rect{-5, -100, 120, 5}));
    // The animation carries the arm out by 900 and the hand's far edge to 1020, so the reach must
    // cover the movement and not just the rest pose.
    EXPECT_GT(giant.rig()->reach, 1020);
    // A name that starts with a digit and has a dot is no C++ identifier, and so gets an n and an
    // underscore.
    EXPECT_THAT(rt::read_file(folders.generated / "art/a.hpp"), HasSubstr("SlotId n2_2{"));
}

TEST_F(Rigs, FaultsNameTheirFileAndLine) {
    // reverse may refer only to an animation written earlier, which is why naming second from
    // first is a fault.
    const auto faults = std::to_array<std::pair<const char*, const char*>>({
        {R"("first": {"leg.x": 1})", "no bone leg"},
        {R"("first": {"arm.size": 1})", "arm.size"},
        {R"("first": {"lenght": 1})", "lenght"},
        {R"("first": {"hand.show": "claw"})", "no piece claw"},
        {R"("first": {"length": 5, "arm.x": [[0, 0], [6, 1]]})", "outside"},
        {R"("first": {"length": 5, "arm.x": [[3, 0], [2, 1]]})", "out of order"},
        {R"("first": {"arm.x": [[0, 0, "wobbly"]]})", "wobbly"},
        {R"("first": {"reverse": "second"})", "stands above"},
        {R"("first": {}, "first": {})", "twice"},
        {R"("first": {,})", "syntax"},
    });
    for (const auto& [animations, expected] : faults) {
        write_doll(animations);
        EXPECT_THAT(complaint(), AllOf(HasSubstr("doll.json:3: "), HasSubstr(expected)));
    }
    // Parents in a ring, and a rig that extends itself, must end in a message and not in endless
    // recursion.
    for (const char* circle :
         {R"({"slots": {"arm": {"parent": "hand"}, "hand": {"parent": "arm"}}})", R"({"extends": "doll"})"}) {
        write("rigs/a/doll.json", circle);
        EXPECT_THAT(complaint(), HasSubstr("circle"));
    }
}

}  // namespace
}  // namespace bake
