/*
 * Checks the baked typeface through take_line, which takes one line off the front of a text and
 * says how wide it is. One helper measures a text as a single line, the other gathers the lines
 * that a wrap width makes.
 */
#include "runtime/graphics/typeface.hpp"

#include <gmock/gmock.h>

#include "rehearsal/scratch_folder.hpp"
#include "runtime/baked_file.hpp"
#include "runtime/fatal_error.hpp"

namespace rt {
namespace {

class TypefaceTest : public testing::Test {
protected:
    double width(std::string_view text) const { return typeface.take_line(text, 0).width; }

    std::vector<std::string_view> lines(std::string_view text, double wrap) const {
        std::vector<std::string_view> taken;
        // take_line shortens text itself. The push comes before the condition is tested again, so
        // the line marked last is gathered too.
        for (Typeface::Line line; !line.last; taken.push_back(line.text)) line = typeface.take_line(text, wrap);
        return taken;
    }

    const Typeface typeface = Typeface::load(VK_BAKED_DIR);
};

TEST_F(TypefaceTest, HasBothAlphabetsAndKernsThem) {
    for (std::string_view text = "AzЁёАя«»—…№%’"; !text.empty();) {
        const char32_t code = take_character(text);
        EXPECT_NE(code, U'?');
        EXPECT_EQ(typeface.letter(code).code, code);
    }
    EXPECT_LT(width("AV"), width("A") + width("V"));
}

TEST_F(TypefaceTest, UnknownLettersAndBrokenBytesShowAsQuestionMarks) {
    EXPECT_EQ(width("漢"), width("?"));
    // A stray middle byte, a first byte with a space after it and a first byte at the end cost one
    // question mark each, and the spaces stay.
    EXPECT_EQ(width("\x80 \xD0 \xD0"), width("? ? ?"));
}

TEST_F(TypefaceTest, WrapsBetweenWords) {
    using testing::ElementsAre;
    const double two_words = width("раз два");
    EXPECT_THAT(lines("раз два три", 0), ElementsAre("раз два три"));
    // A line exactly as wide as the limit still fits, and the spaces at the break belong to
    // neither line.
    EXPECT_THAT(lines("раз два  три", two_words), ElementsAre("раз два", "три"));
    EXPECT_THAT(lines("раз два", two_words - 0.01), ElementsAre("раз", "два"));
    EXPECT_THAT(lines("unbreakableword a", two_words), ElementsAre("unbreakableword", "a"));
    EXPECT_THAT(lines("a\n\nb\n", two_words), ElementsAre("a", "", "b", ""));
}

TEST_F(TypefaceTest, AMissingOrCutFileIsFatal) {
    const ScratchFolder folder;
    EXPECT_THROW(Typeface::load(folder.path()), FatalError);
    folder.write("font/typeface.bin", read_file(VK_BAKED_DIR "/font/typeface.bin").substr(0, 100000));
    EXPECT_THROW(Typeface::load(folder.path()), FatalError);
}

}  // namespace
}  // namespace rt
