/*
 * Checks sprites, the shipped font, labels and horizontal layouts against a real asset loader, and
 * UTF-8 decoding on its own. Sprites are read from files written to the temp folder, the font from
 * the default asset root. Label and layout expectations are computed from the box size and the
 * font's own metrics, so they hold without fixed glyph sizes. Positions are measured from the
 * centre of the rectangle with y pointing up, so a box 400 wide runs from -200 to 200.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"
#include "engine/core/World.h"
#include "engine/ui/Font.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/core/Utf8.h"

namespace hf::test {
namespace {

constexpr const char* CjkFont = "fonts/UiFont.json";  // names the shipped CJK font

// A 2 x 1 RGBA PNG: one opaque red pixel, one half-transparent green one.
const unsigned char TwoPixelPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
    0x0f, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x08, 0x1b, 0x00, 0x10, 0x79,
    0x03, 0x7e, 0x7d, 0x63, 0xce, 0xd7, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// The name on disk gains the prefix hiltfall_ui_, so what is written as "two.png" must be loaded
// as "hiltfall_ui_two.png". The unnamed stream is destroyed at the end of its statement, which
// flushes and closes the file before a caller can load it.
std::filesystem::path WriteFile(const std::string& name, const void* data, std::size_t size) {
    const auto path = std::filesystem::temp_directory_path() / ("hiltfall_ui_" + name);
    std::ofstream(path, std::ios::binary).write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

TEST(UiAssets, SpritesDecodeToRgbaAndBadFilesAreRefusedByName) {
    World world;
    Assets& assets = world.GetSystem<Assets>();
    assets.SetRoot(std::filesystem::temp_directory_path());
    WriteFile("two.png", TwoPixelPng, sizeof TwoPixelPng);
    const auto sprite = assets.Load<Sprite>("hiltfall_ui_two.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->PixelSize(), Vec2(2, 1));
    // The green channel stays 255 beside an alpha of 128, so colours are not multiplied by their
    // alpha.
    EXPECT_EQ(sprite->Pixels(), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 128}));
    EXPECT_EQ(assets.Load<Sprite>("hiltfall_ui_two.png"), sprite);

    EXPECT_EQ(assets.Load<Sprite>("hiltfall_ui_missing.png"), nullptr);
    // A missing file gives null, but one that exists and cannot be decoded throws. The 12 is the
    // length of the text without its terminator.
    WriteFile("bad.png", "not an image", 12);
    try {
        assets.Load<Sprite>("hiltfall_ui_bad.png");
        ADD_FAILURE() << "a text file loaded as a sprite";
    } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("hiltfall_ui_bad.png"), std::string::npos);
    }
}

TEST(UiAssets, TheShippedCjkFontMeasuresTextAndLabelsAlignIt) {
    World world;
    const auto font = world.GetSystem<Assets>().Load<Font>(CjkFont);
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->HasGlyph(U'关'));
    // A full-width glyph advances by more than half the font size, and two of them by twice one.
    const float one = font->TextWidth(U"关", 40);
    EXPECT_GT(one, 20);
    EXPECT_NEAR(font->TextWidth(U"关卡", 40), 2 * one, 0.5f);

    Object& object = world.CreateObject("label");
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.sizeDelta = {400, 200};
    Label& label = object.AddComponent<Label>();
    label.font = font;
    label.fontSize = 40;
    label.text = "关卡 7\n+ 90";
    // The lambda returns the lines by value, so topLeft stays usable after later calls change the
    // alignment.
    const auto lines = [&](TextAlignment alignment) {
        label.alignment = alignment;
        return label.LayoutLines();
    };
    const auto topLeft = lines(TextAlignment::TopLeft);
    ASSERT_EQ(topLeft.size(), 2u);
    const float w = topLeft[0].width;
    EXPECT_FLOAT_EQ(topLeft[0].origin.x, -200);
    // An origin's y is the baseline: the box top at 100 less the ascent.
    EXPECT_NEAR(topLeft[0].origin.y, 100 - font->Ascent(40), 1e-3f);
    EXPECT_NEAR(topLeft[1].origin.y, topLeft[0].origin.y - font->LineHeight(40), 1e-3f);
    EXPECT_NEAR(lines(TextAlignment::Right)[0].origin.x, 200 - w, 1e-3f);
    const auto centre = lines(TextAlignment::Center);
    EXPECT_NEAR(centre[0].origin.x, -w / 2, 1e-3f);
    // Two lines make a block two line heights tall, so centring puts its top one line height above
    // the middle, and the first baseline lies an ascent below that.
    EXPECT_NEAR(centre[0].origin.y, font->LineHeight(40) - font->Ascent(40), 1e-3f);
    // The last line's box rests on the bottom edge at -100; its baseline is one line height up,
    // less the ascent.
    EXPECT_NEAR(lines(TextAlignment::BottomLeft)[1].origin.y, -100 + font->LineHeight(40) - font->Ascent(40), 1e-3f);

    label.font = nullptr;
    EXPECT_TRUE(label.LayoutLines().empty());
}

TEST(UiAssets, ALabelThatShrinksToFitDrawsALongLineSmallerAndAShortOneAsItIs) {
    World world;
    Object& object = world.CreateObject("label");
    object.AddComponent<RectTransform>().sizeDelta = {174, 100};
    Label& label = object.AddComponent<Label>();
    label.font = world.GetSystem<Assets>().Load<Font>(CjkFont);
    label.fontSize = 64;
    label.alignment = TextAlignment::Right;
    label.text = "2147483647";
    ASSERT_GT(label.LayoutLines()[0].width, 174) << "ten digits overflow the box at full size";
    label.shrinkToFit = true;
    EXPECT_LT(label.DrawnFontSize(), 64);
    const Label::Line line = label.LayoutLines()[0];
    EXPECT_NEAR(line.width, 174, 0.5f);
    // Right-aligned text 174 wide ends at 87 and so starts at -87.
    EXPECT_GE(line.origin.x, -87 - 0.5f) << "it starts inside the box";
    // The drawn size follows the current text: the earlier shrinking must not stick.
    label.text = "42";
    EXPECT_EQ(label.DrawnFontSize(), 64);
}

TEST(UiAssets, AHorizontalLayoutCentresItsRowAndMakesLabelsAsWideAsTheirText) {
    World world;
    Object& row = world.CreateObject("row");
    row.AddComponent<RectTransform>().sizeDelta = {820, 160};
    HorizontalLayout& layout = row.AddComponent<HorizontalLayout>();
    layout.spacing = 24;
    RectTransform& coin = world.CreateObject("coin", &row).AddComponent<RectTransform>();
    coin.sizeDelta = {120, 120};
    Object& hidden = world.CreateObject("hidden", &row);
    RectTransform& skipped = hidden.AddComponent<RectTransform>();
    // At 500 wide, this child would visibly shift the row if the layout counted it.
    skipped.sizeDelta = {500, 10};
    hidden.SetActive(false);
    Object& textObject = world.CreateObject("total", &row);
    RectTransform& total = textObject.AddComponent<RectTransform>();
    total.sizeDelta = {380, 150};
    Label& label = textObject.AddComponent<Label>();
    label.font = world.GetSystem<Assets>().Load<Font>(CjkFont);
    label.fontSize = 110;
    for (const char* text : {"+ 0", "+ 30", "+ 12500"}) {
        label.text = text;
        // The layout runs within the frame, so sizes and positions are read after it. With a text
        // 200 wide the row is 120 + 24 + 200 = 344, from -172 to 172, which puts the coin's centre
        // at -112 and the label's at 72.
        world.Frame(0.02f);
        EXPECT_FLOAT_EQ(total.sizeDelta.x, label.TextWidth()) << text;
        const float left = coin.anchoredPosition.x - 60;
        const float right = total.anchoredPosition.x + total.sizeDelta.x / 2;
        EXPECT_NEAR(left + right, 0, 1e-3f) << text << ": the row is off centre";
        EXPECT_NEAR(total.anchoredPosition.x - total.sizeDelta.x / 2 - (coin.anchoredPosition.x + 60), 24, 1e-3f) << text;
    }
    EXPECT_EQ(skipped.anchoredPosition.x, 0) << "an inactive child takes no place";
}

TEST(UiAssets, Utf8DecodingReplacesMalformedSequences) {
    EXPECT_EQ(Utf8::Decode("a关"), U"a关");
    // These are the first two bytes of the three that encode 关; the cut-off sequence gives one
    // replacement, not one per byte.
    EXPECT_EQ(Utf8::Decode("\xE5\x85"), std::u32string(1, Utf8::Replacement));
    // 0xC0 can never start a sequence and 0xAF is then a stray continuation byte, so each is
    // replaced separately. The literal is split because "b" would otherwise be read as another hex
    // digit of the escape.
    EXPECT_EQ(Utf8::Decode("\xC0\xAF" "b"), (std::u32string{Utf8::Replacement, Utf8::Replacement, U'b'}));
    EXPECT_EQ(Utf8::Decode("\xFF" "c"), (std::u32string{Utf8::Replacement, U'c'}));
    // The byte that breaks a sequence is not swallowed with it.
    EXPECT_EQ(Utf8::Decode("\xE5" "d"), (std::u32string{Utf8::Replacement, U'd'}));
}

} // namespace
} // namespace hf::test
