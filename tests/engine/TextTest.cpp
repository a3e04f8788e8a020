/*
 * Checks text handling from bytes up to layout by feeding literal strings to static functions.
 * Characters must stay whole, colour tags must be parsed or left as plain text, and text must wrap
 * or shrink into its box. The markup and layout checks loop over tables, so a new case is one more
 * row.
 */
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(Utf8, WorksOnWholeCharacters) {
    EXPECT_EQ(Utf8::ToUpper("çağrı straße я"), "ÇAĞRI STRAßE Я");
    // Each Ж takes two bytes, so a limit of 4 falls inside the second one and the cut drops back
    // to 3 bytes.
    EXPECT_EQ(Utf8::CutToBytes("aЖЖ", 4), "aЖ");
    EXPECT_EQ(Utf8::CutToLength("ЖЖa", 2), "ЖЖ");
    EXPECT_EQ(Utf8::Decode("a\xff\xd0"), U"a\uFFFD\uFFFD");
    // These bytes would encode U+D800, a surrogate, which UTF-8 forbids.
    EXPECT_FALSE(Utf8::IsValid("\xed\xa0\x80"));
}

TEST(Markup, ReadsOnlyWellFormedTags) {
    const std::pair<const char*, const char*> cases[] = {
        {"[ff0000]a[-]b", "ab"},    {"[-][-]a", "a"},     {"[ff00]a", "[ff00]a"}, {"a[", "a["},
        {"[ff00zz]a", "[ff00zz]a"}, {"[[00ff00]a", "[a"},
    };
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(Markup::Strip(text), plain);
    }
    const std::vector<MarkedCharacter> nested = Markup::Parse("[ff0000][00ff00]a[-]b[-]c");
    // The inner colour wins, and each [-] uncovers the colour beneath it until none is left.
    EXPECT_EQ(nested.at(0).Rgb, 0x00ff00U);
    EXPECT_EQ(nested.at(1).Rgb, 0xff0000U);
    EXPECT_EQ(nested.at(2).Rgb, std::nullopt);
}

TEST(TextLayout, ShrinksOrWrapsUntilItFits) {
    struct Case {
        const char* Text;
        Overflow Fit;
        Vec2 Box;
        size_t Lines;
        bool Shrinks;
    };
    // The same two-line text must shrink to one line when the box is only 26 high.
    const Case cases[] = {
        {"GO", Overflow::eShrink, {200, 64}, 1, false},
        {"GESCHWINDIGKEITSBEGRENZUNG", Overflow::eShrink, {200, 64}, 1, true},
        {"ДОСТИЖЕНИЯ НОВОГО ИГРОКА", Overflow::eShrink, {200, 64}, 2, false},
        {"ДОСТИЖЕНИЯ НОВОГО ИГРОКА", Overflow::eShrink, {200, 26}, 1, true},
        {"ДОСТИЖЕНИЯ НОВОГО ИГРОКА", Overflow::eOneLine, {200, 64}, 1, true},
        {"A\n\nB", Overflow::eWrap, {200, 40}, 3, true},
        {"\xff[ff\x01", Overflow::eWrap, {0, 0}, 1, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Text);
        const TextLayout layout = TextLayout::Fit(test.Text, {.Size = 24, .Fit = test.Fit}, {.Size = test.Box});
        EXPECT_EQ(layout.Lines.size(), test.Lines);
        EXPECT_EQ(layout.FontSize < 24, test.Shrinks);
        EXPECT_LE(layout.Extent.x, test.Box.x + 0.01f);
        EXPECT_LE(layout.Extent.y, test.Box.y + 0.01f);
    }
}

} // namespace
} // namespace vx
