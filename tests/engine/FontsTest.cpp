// Fonts: the fixed-width fallback metrics (exact numbers, wrapping rules), the installed face's
// measures, rendered text textures, and the system's face looked up only once a text needs it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/FaceChain.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/sdl/TtfFace.h"

using engine::Fonts;
using engine::Size;
using engine::TextAlign;

namespace {

// The metrics switch belongs to the shared Fonts instance, so it is turned back off after each
// test; left on, it would also govern the tests of the installed font.
class FallbackFontsTest : public ::testing::Test {
protected:
    void SetUp() override { Fonts::instance().useFallbackMetrics(true); }
    void TearDown() override { Fonts::instance().useFallbackMetrics(false); }
};

TEST_F(FallbackFontsTest, MeasuresFollowTheFixedWidthRules) {
    struct Case {
        const char* why;
        const char* text;
        float size;
        float wrap;
        Size expected;
    };
    // A narrow character takes half the size, a wide one the full size, and each line is 1.25
    // times the size high: "a中" at 20 is 10 + 20 = 30 by 25. "aa bb" and "cc" within 10 make three
    // lines, 37.5 high. "一二。" within 20 breaks before 二, not before the stop, so its widest line
    // is 20. Each broken UTF-8 replacement counts as narrow: two at size 10 make 10.
    const Case cases[] = {
        {"ASCII: half the size each", "abc", 20, 0, {30, 25}},
        {"CJK: the size each", "中文", 20, 0, {40, 25}},
        {"kana and full-width forms are wide", "あア！", 10, 0, {30, 12.5f}},
        {"mixed", "a中", 20, 0, {30, 25}},
        {"empty text takes no room", "", 20, 0, {0, 0}},
        {"a newline starts a line; the widest counts", "ab\ncde", 10, 0, {15, 25}},
        {"a closing newline opens an empty line", "a\n", 10, 0, {5, 25}},
        {"wraps after a space, the space dropped", "aaaa bbbb", 10, 25, {20, 25}},
        {"a word that never fits is cut", "abcdefgh", 10, 20, {20, 25}},
        {"CJK wraps between any two characters", "一二三四五", 10, 30, {30, 25}},
        {"closing punctuation never opens a line", "一二。", 10, 20, {20, 25}},
        {"wrapping and newlines together", "aa bb\ncc", 10, 10, {10, 37.5f}},
        {"a width below one character still shows everything", "中文", 10, 1, {10, 25}},
        {"broken UTF-8 measures as replacement characters", "\xff\xfe", 10, 0, {10, 12.5f}},
        {"a cut-off sequence is one replacement", "a\xe4\xb8", 10, 0, {10, 12.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Size measured = Fonts::instance().measure(c.text, c.size, c.wrap);
        EXPECT_FLOAT_EQ(measured.width, c.expected.width);
        EXPECT_FLOAT_EQ(measured.height, c.expected.height);
    }
    EXPECT_FALSE(Fonts::instance().hasRealFont());
    EXPECT_EQ(Fonts::instance().getFontFile(), "");
}

TEST_F(FallbackFontsTest, RenderedTextIsSizedByItsMeasureAndTheWrapWidth) {
    // Empty text gives no texture at all, so a caller must be ready for null.
    EXPECT_EQ(Fonts::instance().render("", 20, 0, TextAlign::Left), nullptr);
    engine::Texture* plain = Fonts::instance().render("abc", 20, 0, TextAlign::Left);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getContentSize(), Size(30, 25));
    // The same pointer shows that the texture was reused. Alignment is part of the key, even here
    // where no wrap width leaves room to shift the line.
    EXPECT_EQ(Fonts::instance().render("abc", 20, 0, TextAlign::Left), plain) << "cached by its arguments";
    EXPECT_NE(Fonts::instance().render("abc", 20, 0, TextAlign::Right), plain);

    engine::Texture* wrapped = Fonts::instance().render("abc def", 20, 40, TextAlign::Center);
    // Each word is 30 wide and both do not fit in 40, so there are two rows of 25. The width is
    // the full 40, not the 30 of the widest line, which leaves alignment its room.
    EXPECT_EQ(wrapped->getContentSize(), Size(40, 50)) << "as wide as the wrap width, one line per row";
    // A lone lead byte, an encoded surrogate, a five-byte form and bare newlines: none of them is
    // empty, so each must still give a texture.
    for (const char* broken : {"\xc3", "\xed\xa0\x80", "\xf8\x88\x80\x80\x80", "\n\n"}) {
        EXPECT_NE(Fonts::instance().render(broken, 12, 0, TextAlign::Left), nullptr);
    }
}

TEST_F(FallbackFontsTest, LinesAlignWithinTheWrapWidth) {
    // One character box, 10 wide, in a 40 wide texture: its middle column shows where it went.
    struct Case {
        TextAlign align;
        int inkColumn;
    };
    // The box is 10 wide in 40: flush left it spans 0 to 10 with its middle at 5, centred 15 to
    // 25, flush right 30 to 40.
    const Case cases[] = {{TextAlign::Left, 5}, {TextAlign::Center, 20}, {TextAlign::Right, 35}};
    auto renderer = engine::SdlRenderer::createOffscreen(40, 25);
    ASSERT_TRUE(renderer);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        engine::Texture* text = Fonts::instance().render("a", 20, 40, c.align);
        ASSERT_EQ(text->getContentSize(), Size(40, 25));
        engine::DrawList list;
        list.texture(engine::Affine::identity(), text, {0, 0, 40, 25}, {0, 0, 40, 25}, engine::Color4B::WHITE);
        renderer->render(list, {0, 0, 40, 25}, {40, 25});
        // Probes stand 5 pixels apart on the middle row, so the strict comparison expects ink at
        // just one of them, the box's middle. Its neighbours fall on the box's edges and must stay
        // dark.
        for (int x = 0; x < 40; x += 5) {
            bool ink = renderer->pixelAt(x, 12).r > 128;
            EXPECT_EQ(ink, std::abs(x - c.inkColumn) < 5) << "column " << x;
        }
    }
}

class RealFontsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so the tests below can rely on a
        // real font.
        if (!Fonts::instance().hasRealFont()) GTEST_SKIP() << "no font installed";
    }
};

TEST_F(RealFontsTest, WidthsArePositiveAndGrowWithTheText) {
    auto& fonts = Fonts::instance();
    EXPECT_FALSE(fonts.getFontFile().empty());
    float previous = 0;
    // Each text extends the one before it, so the width must grow strictly at every step. Exact
    // numbers would depend on the installed font.
    for (const char* text : {"a", "ab", "abc", "abc中", "abc中文", "abc中文かな"}) {
        Size size = fonts.measure(text, 24);
        EXPECT_GT(size.width, previous) << text;
        EXPECT_GT(size.height, 0) << text;
        previous = size.width;
    }
    EXPECT_GT(fonts.measure("中文", 48).width, fonts.measure("中文", 24).width);
    EXPECT_GT(fonts.measure("中", 24).width, fonts.measure("i", 24).width) << "CJK glyphs come from a CJK face";
}

TEST_F(RealFontsTest, WrappingTradesWidthForLines) {
    auto& fonts = Fonts::instance();
    const char* text = "ドアの鍵はどこにあるのだろう。 The key must be somewhere.";
    Size oneLine = fonts.measure(text, 24);
    Size wrapped = fonts.measure(text, 24, oneLine.width / 3);
    EXPECT_LE(wrapped.width, oneLine.width / 3);
    // Text that fills one line needs at least three lines at a third of the width, and more where
    // words break early.
    EXPECT_GE(wrapped.height, oneLine.height * 3);
    Size twoLines = fonts.measure("a\nb", 24);
    EXPECT_FLOAT_EQ(twoLines.height, fonts.measure("a", 24).height * 2);

    engine::Texture* texture = fonts.render(text, 24, oneLine.width / 3, TextAlign::Left);
    ASSERT_NE(texture, nullptr);
    // The measure may be fractional but pixels are whole, so the height is rounded up; rounding
    // down would cut the last line.
    EXPECT_EQ(texture->getPixelHeight(), static_cast<int>(std::ceil(wrapped.height)));
}

// The shipped font (cut to the game's texts) before a last resort that is looked up when first needed.
TEST(FaceChainTest, TheLastResortIsFoundOnlyForACharacterTheFacesLack) {
    const std::string shipped = (std::filesystem::path(CF_RES_PARENT) / "res" / "CandyForestKai.ttf").string();
    auto face = engine::TtfFace::open(shipped);
    if (!face) GTEST_SKIP() << "no shipped font in " << shipped;
    std::u32string covered;
    // Only characters the font really has are kept, so the test does not depend on exactly how the
    // font was cut.
    for (char32_t c : U"Candy Forest 鍵") if (face->provides(c)) covered += c;
    const char32_t lacking = U'\U0001F9F8';    // a teddy bear: no text of the game has it
    ASSERT_FALSE(covered.empty());
    ASSERT_FALSE(face->provides(lacking));

    engine::FaceChain chain;
    chain.prepend(std::move(face));
    int lookUps = 0;
    // The counter is captured by reference so the test can watch it, while the path is copied into
    // the callback.
    chain.setLastResort([&lookUps, shipped] {
        ++lookUps;
        return engine::TtfFace::open(shipped);    // stands in for the system's face
    });
    EXPECT_FALSE(chain.empty());
    EXPECT_GT(chain.width(covered, 24), 0);
    EXPECT_EQ(chain.firstMissing(covered), 0u);
    EXPECT_EQ(lookUps, 0) << "the shipped font covers it";
    // The last resort opens the same font, so it lacks the character too and firstMissing still
    // reports it. What counts is that the look-up happened, and only now.
    EXPECT_EQ(chain.firstMissing(covered + lacking), lacking);
    EXPECT_EQ(lookUps, 1);
    chain.width(covered + lacking, 24);
    EXPECT_EQ(lookUps, 1) << "looked up once";

    engine::FaceChain none;
    none.setLastResort([&lookUps] {
        ++lookUps;
        return nullptr;
    });
    // With no faces of its own, this chain must consult its last resort before calling itself
    // empty. The counter goes on from 1 and ends at 2 after both calls, so a look-up that found
    // nothing is not repeated either.
    EXPECT_TRUE(none.empty()) << "nothing to be found";
    EXPECT_EQ(none.width(covered, 24), 0);
    EXPECT_EQ(lookUps, 2);
}

}  // namespace
