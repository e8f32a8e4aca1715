// The font the game ships (the build cuts it to the characters of the game's texts): it holds every
// character of every table, scene file and notice message, the game loads it before the system's font,
// and a text with a character no loaded font has is logged once, naming the text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"
#include "engine/render/sdl/TtfFace.h"
#include "game/constants/Constants.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = CF_SOURCE_DIR;
const fs::path kShipped = fs::path(CF_RES_PARENT) / "res" / Constants::FONT_FILE;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void stringsOf(const engine::Value& value, std::string* out) {
    if (value.isString()) {
        *out += value.asString();
        *out += '\n';
    }
    for (const engine::Value& item : value.asArray()) stringsOf(item, out);
    for (const auto& [key, item] : value.asObject()) stringsOf(item, out);
}

// File -> the words in it the game can draw.
std::map<std::string, std::string> gameTexts() {
    std::map<std::string, std::string> texts;
    for (const auto& entry : fs::directory_iterator(kSource / "res" / "CsvData")) {
        if (entry.path().extension() == ".csv") texts[entry.path().filename().string()] = readFile(entry.path());
    }
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "res")) {
        if (entry.path().extension() != ".csb") continue;
        std::optional<engine::Value> scene = engine::Value::parse(readFile(entry.path()));
        if (scene) stringsOf(*scene, &texts[entry.path().filename().string()]);
    }
    const std::string messages = readFile(kSource / "game" / "constants" / "MessageConstants.h");
    const std::regex literal("\"([^\"\\\\]|\\\\.)*\"");
    for (auto it = std::sregex_iterator(messages.begin(), messages.end(), literal); it != std::sregex_iterator(); ++it) {
        texts["MessageConstants.h"] += it->str() + "\n";
    }
    return texts;
}

}  // namespace

TEST(ShippedFontTest, HoldsEveryCharacterOfTheTablesScenesAndMessages) {
    ASSERT_TRUE(fs::is_regular_file(kShipped)) << kShipped << " was not made by the build";
    std::unique_ptr<engine::TtfFace> face = engine::TtfFace::open(kShipped.string());
    ASSERT_TRUE(face);
    const auto texts = gameTexts();
    ASSERT_GT(texts.size(), 50u) << "the tables and scene files were not found under " << kSource;
    for (const auto& [file, words] : texts) {
        std::string missing;
        for (char32_t c : engine::TextLayout::decode(words)) {
            if (c >= 0x20 && c != 0xFEFF && !face->provides(c) && missing.find(engine::TextLayout::encode(std::u32string(1, c))) == std::string::npos) {
                missing += engine::TextLayout::encode(std::u32string(1, c));
            }
        }
        EXPECT_EQ(missing, "") << file << " has characters the shipped font lacks";
    }
    EXPECT_LT(fs::file_size(kShipped), 2u * 1024 * 1024) << "the font is cut to the game's characters";
}

TEST(ShippedFontTest, ComesBeforeTheSystemsFontAndLogsATextNoFontCanDraw) {
    auto& fonts = engine::Fonts::instance();
    ASSERT_TRUE(fonts.useFontFile(kShipped.string()));
    EXPECT_EQ(fonts.getFontFile(), kShipped.string());
    EXPECT_GT(fonts.measure("隐藏的小面包出现了", 24).width, 24 * 8) << "nine glyphs of the shipped face";

    engine::LogBook::takeNew();
    const std::string strange = "备忘\xef\xa3\xbf";     // U+F8FF: a private-use character no font has
    fonts.measure(strange, 24);
    fonts.measure(strange, 30);
    const auto lines = engine::LogBook::takeNew();
    ASSERT_EQ(lines.size(), 1u) << "one line per text, however often it is drawn";
    EXPECT_NE(lines[0].find("U+F8FF"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(strange), std::string::npos) << lines[0];

    fonts.measure("糖果森林", 24);
    EXPECT_TRUE(engine::LogBook::takeNew().empty());
    EXPECT_FALSE(fonts.useFontFile((kSource / "no-such-font.ttf").string()));
    EXPECT_EQ(fonts.getFontFile(), kShipped.string()) << "a font that cannot open changes nothing";
}

// Wrapping adds up glyph advances and measures a whole line only near the wrap width: every text of the
// game, and typed text that mixes in the system's face, breaks as measuring the line at every character
// breaks it, at the sizes and widths of the game's labels and notes.
TEST(ShippedFontTest, TextsWrapAsMeasuringEveryLineWholeWouldWrapThem) {
    auto& fonts = engine::Fonts::instance();
    ASSERT_TRUE(fonts.useFontFile(kShipped.string()));
    auto texts = gameTexts();
    texts["typed"] = "ドアの鍵はどこにあるのだろう？ Ünïcödé façade ドアの鍵 abc ドア def\n"
                     "Averyveryverylongwordwithoutanyspacesthatmustbecut   trailing   ";
    const std::pair<float, float> sizeAndWidth[] = {{24, 300}, {30, 610}, {40, 250}};
    for (const auto& [size, wrap] : sizeAndWidth) {
        const engine::TextLayout::Measure whole{[&fonts, size = size](std::u32string_view line) {
                                                    return fonts.measure(engine::TextLayout::encode(line), size).width;
                                                },
                                                nullptr, 0};
        for (const auto& [file, words] : texts) {
            SCOPED_TRACE(file + " at " + std::to_string(size) + " in " + std::to_string(wrap));
            const auto expected = engine::TextLayout::breakLines(engine::TextLayout::decode(words), wrap, whole);
            const auto lines = fonts.lines(words, size, wrap);
            ASSERT_EQ(lines.size(), expected.size());
            for (size_t i = 0; i < lines.size(); ++i) {
                ASSERT_EQ(lines[i].text, engine::TextLayout::encode(expected[i].text)) << "line " << i;
                EXPECT_EQ(lines[i].width, expected[i].width) << "line " << i;
            }
        }
    }
}
