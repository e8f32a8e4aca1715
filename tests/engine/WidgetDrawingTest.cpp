// What the widgets draw and how big they are: pictures stretched over the content size, the size that
// follows the picture or the text unless set, button pictures by state and the centred title, text
// colour and alignment, panel fills; all modulated by the displayed tint and opacity.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

// Builds widgets, sets their state and reads back either their content size or the draw commands
// they put into a fresh list. Single situations are plain tests on this fixture, while tint,
// button state and text alignment run as tables through one parameterised body each. Where a
// parent's tint or a touch matters, the widget is first hung in the fixture's scene. The touch has
// to come before the drawing, because the returned commands are a snapshot of the widget at that
// moment.
class WidgetDrawingTest : public testing_support::SceneFixture {
protected:
    // Calls draw directly with the identity transform, so the rectangles come out in the widget's
    // own space: a button placed at (100, 100) still reports a destination starting at (0, 0). The
    // commands are returned by value because the list dies with this call.
    static std::vector<DrawCommand> drawn(Node* node) {
        DrawList list;
        node->draw(list, Affine::identity());
        return list.commands();
    }
};

TEST_F(WidgetDrawingTest, ImageSizeFollowsThePictureUntilSet) {
    ImageView* image = ImageView::create("widget_wide.png");
    EXPECT_EQ(image->getContentSize(), Size(40, 20));
    image->loadTexture("widget_square.png");
    EXPECT_EQ(image->getContentSize(), Size(10, 10));
    // From here the size is fixed by hand, so the wide picture loaded next must not bring the size
    // back to 40 × 20.
    image->setContentSize({200, 50});
    image->loadTexture("widget_wide.png");
    EXPECT_EQ(image->getContentSize(), Size(200, 50));

    const auto commands = drawn(image);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, DrawCommand::Kind::Texture);
    EXPECT_EQ(commands[0].dest, Rect(0, 0, 200, 50));          // stretched over the set size
    EXPECT_EQ(commands[0].source, Rect(0, 0, 40, 20));         // the whole picture
    EXPECT_EQ(image->getPicture(), "widget_wide.png");
}

TEST_F(WidgetDrawingTest, MissingPictureDrawsAVisiblePlaceholder) {
    ImageView* image = ImageView::create("no_such_picture.png");
    // The widget still needs an area when its picture is missing, otherwise the placeholder would
    // have nothing to be stretched over.
    EXPECT_GT(image->getContentSize().width, 0);
    const auto commands = drawn(image);
    ASSERT_EQ(commands.size(), 1u);
    ASSERT_TRUE(commands[0].texture);
    EXPECT_TRUE(commands[0].texture->isPlaceholder());
    // The log has to name the missing picture, since the placeholder on screen does not tell which
    // one it was.
    EXPECT_TRUE(LogBook::contains("no_such_picture.png"));
}

// ---- Modulation by tint and opacity ----

struct TintCase {
    const char* name;
    uint8_t opacity;
    Color3B color;
    // Switches the parent's opacity and colour cascades together; the parent is always half
    // transparent and tinted, so a false here proves that neither leaks into the child.
    bool parentCascades;
    // The colour of the single command: the tint in red, green and blue, the opacity in alpha.
    Color4B expected;
};

// Adds only the parameter interface that TEST_P needs; drawing and the scene come from the base
// fixture.
class WidgetTintTest : public WidgetDrawingTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(WidgetTintTest, DrawsWithTheDisplayedTintAndOpacity) {
    const TintCase& c = GetParam();
    Node* parent = Node::create();
    // These values are below 255 where they should show, so a cascade that is wrongly applied or
    // wrongly left out changes the result.
    parent->setOpacity(128);
    parent->setColor({255, 128, 255});
    parent->setCascadeOpacityEnabled(c.parentCascades);
    parent->setCascadeColorEnabled(c.parentCascades);
    scene_->addChild(parent);
    ImageView* image = ImageView::create("widget_wide.png");
    image->setOpacity(c.opacity);
    image->setColor(c.color);
    parent->addChild(image);
    const auto commands = drawn(image);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].color, c.expected);
}

// Channels multiply as fractions of 255. In CascadingParent the alpha is 128 × 128 / 255 = 64, and
// the red tint keeps its 255 because the parent's red is 255 too. In CascadingParentTint a white,
// opaque image simply takes on the parent's {255, 128, 255} and 128.
INSTANTIATE_TEST_SUITE_P(Tints, WidgetTintTest,
                         ::testing::Values(TintCase{"Plain", 255, {255, 255, 255}, false, {255, 255, 255, 255}},
                                           TintCase{"OwnTint", 128, {255, 0, 0}, false, {255, 0, 0, 128}},
                                           TintCase{"CascadingParent", 128, {255, 0, 0}, true, {255, 0, 0, 64}},
                                           TintCase{"CascadingParentTint", 255, {255, 255, 255}, true,
                                                    {255, 128, 255, 128}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetDrawingTest, FullyTransparentWidgetDrawsNothing) {
    ImageView* image = ImageView::create("widget_wide.png");
    image->setOpacity(0);
    // No command at all is expected, rather than one with an alpha of 0.
    EXPECT_TRUE(drawn(image).empty());
}

// ---- Buttons ----

struct ButtonCase {
    const char* name;
    std::string pressed, disabled;
    bool enabled;
    bool touchDown;         // a touch held inside the button
    // The picture expected on screen, checked both through the button's getter and through the
    // source of the drawn texture.
    std::string shown;
    Color4B colour;         // under the button's own {200, 100, 255} tint
};

class ButtonPictureTest : public WidgetDrawingTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonPictureTest, ShowsThePictureOfItsState) {
    const ButtonCase& c = GetParam();
    Button* button = Button::create("widget_wide.png", c.pressed, c.disabled);
    button->setPosition(100, 100);
    button->setColor({200, 100, 255});
    button->setEnabled(c.enabled);
    scene_->addChild(button);
    // The 40 × 20 button is centred on (100, 100), so this touch lands inside it. It is never
    // released here, which leaves the button held while its picture is read.
    if (c.touchDown) down({100, 100});
    EXPECT_EQ(button->getShownPicture(), c.shown);
    const auto commands = drawn(button);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].texture->getSource(), c.shown);
    EXPECT_EQ(commands[0].dest, Rect(0, 0, 40, 20));        // every picture over the normal one's size
    EXPECT_EQ(commands[0].color, c.colour);
}

// Held without a pressed picture, the normal one is drawn at about 70 % of its brightness.
constexpr Color4B kTint{200, 100, 255, 255}, kDarker{140, 70, 178, 255};

// A missing picture falls back to the normal one, but only the held, enabled button is darkened to
// make the press visible. Being disabled wins over being touched, so the disabled cases keep the
// plain tint with or without a touch. The darker colour is 0.7 of {200, 100, 255}: 140, 70 and
// 178.5, with the fraction dropped.
INSTANTIATE_TEST_SUITE_P(
    States, ButtonPictureTest,
    ::testing::Values(
        ButtonCase{"Normal", "widget_pressed.png", "widget_square.png", true, false, "widget_wide.png", kTint},
        ButtonCase{"Pressed", "widget_pressed.png", "widget_square.png", true, true, "widget_pressed.png", kTint},
        ButtonCase{"PressedWithoutPicture", "", "widget_square.png", true, true, "widget_wide.png", kDarker},
        ButtonCase{"NotHeldWithoutPicture", "", "", true, false, "widget_wide.png", kTint},
        ButtonCase{"Disabled", "widget_pressed.png", "widget_square.png", false, false, "widget_square.png", kTint},
        ButtonCase{"DisabledAndTouched", "widget_pressed.png", "widget_square.png", false, true,
                   "widget_square.png", kTint},
        ButtonCase{"DisabledWithoutPicture", "widget_pressed.png", "", false, false, "widget_wide.png", kTint},
        ButtonCase{"DisabledAndTouchedWithoutPictures", "", "", false, true, "widget_wide.png", kTint}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetDrawingTest, HeldButtonWithoutPressedPictureDrawsDarkerUntilReleased) {
    Button* button = Button::create("widget_wide.png");
    button->setPosition(100, 100);
    scene_->addChild(button);
    down({100, 100});
    EXPECT_TRUE(button->isShowingPressed());
    // An untinted button starts from 255, and 255 × 0.7 = 178.5 is cut to 178; the alpha stays at
    // 255.
    EXPECT_EQ(drawn(button).at(0).color, (Color4B{178, 178, 178, 255}));
    up({100, 100});
    EXPECT_FALSE(button->isShowingPressed());
    EXPECT_EQ(drawn(button).at(0).color, Color4B::WHITE);
}

TEST_F(WidgetDrawingTest, ButtonTitleIsDrawnCentredInItsColour) {
    Button* button = Button::create("widget_wide.png");
    button->setContentSize({200, 100});
    button->setTitleText("OK");
    button->setTitleFontSize(40);
    button->setTitleColor({0, 255, 0});
    button->setColor({255, 255, 0});
    EXPECT_EQ(button->getTitleText(), "OK");
    EXPECT_EQ(button->getTitleFontSize(), 40);
    const auto commands = drawn(button);
    ASSERT_EQ(commands.size(), 2u);
    // The picture is command 0 and the title command 1; the order matters because the title has to
    // lie on top.
    const DrawCommand& title = commands[1];
    // The middle of the 200 × 100 button; with a 40 × 50 title the text spans 80 to 120 across and
    // 25 to 75 upwards.
    EXPECT_FLOAT_EQ(title.dest.midX(), 100);
    EXPECT_FLOAT_EQ(title.dest.midY(), 50);
    // Fixed-width metrics: two Latin characters of 40 points are 40 wide, the line 50 tall.
    EXPECT_EQ(title.dest.size, Size(40, 50));
    EXPECT_EQ(title.color, (Color4B{0, 255, 0, 255}));          // green title under a yellow tint
}

TEST_F(WidgetDrawingTest, ButtonSizeFollowsTheNormalPictureUntilSet) {
    Button* button = Button::create("widget_wide.png", "widget_pressed.png");
    EXPECT_EQ(button->getContentSize(), Size(40, 20));
    button->setContentSize({120, 160});
    // Replaces the normal picture with a 10 × 10 one after the size was set, so following the
    // picture again would show up as a changed size.
    button->loadTextures("widget_square.png");
    EXPECT_EQ(button->getContentSize(), Size(120, 160));
    EXPECT_EQ(button->getNormalPicture(), "widget_square.png");
}

// ---- Texts ----

TEST_F(WidgetDrawingTest, TextSizeIsTheMeasuredTextOrItsArea) {
    Text* text = Text::create("abcd", 20);
    EXPECT_EQ(text->getContentSize(), Size(40, 25));            // fixed-width metrics
    text->setString("日本");
    // These characters are a full font size wide, so two of them at 20 points are as wide as the
    // four Latin ones above.
    EXPECT_EQ(text->getContentSize(), Size(40, 25));
    text->setFontSize(40);
    EXPECT_EQ(text->getContentSize(), Size(80, 50));
    text->setTextAreaSize({300, 100});
    text->setString("longer text");
    EXPECT_EQ(text->getContentSize(), Size(300, 100));
    // A zero area hands the size back to the measured text.
    text->setTextAreaSize({0, 0});
    EXPECT_EQ(text->getContentSize(), Fonts::instance().measure("longer text", 40));
    text->setTextAreaSize({100, 0});            // a fixed width: the height follows the wrapped lines
    EXPECT_EQ(text->getContentSize(), Size(100, Fonts::instance().measure("longer text", 40, 100).height));
    // One line at 40 points is 50 tall. Eleven characters of 20 are 220 wide and cannot fit into
    // 100, so the text must wrap and grow taller.
    EXPECT_GT(text->getContentSize().height, 50);
}

class TextAlignTest : public WidgetDrawingTest, public ::testing::WithParamInterface<TextAlign> {};

TEST_P(TextAlignTest, LinesHangFromTheTopOfTheAreaRenderedAtItsWidthAndAlignment) {
    Text* text = Text::create("abcd", 20);      // 40 × 25
    text->setTextAreaSize({200, 100});
    text->setTextHorizontalAlignment(GetParam());
    const auto commands = drawn(text);
    ASSERT_EQ(commands.size(), 1u);
    // The renderer aligns the lines inside the area's width; the label hangs its picture from the top.
    Texture* expected = Fonts::instance().render("abcd", 20, 200, GetParam());
    // Compares pointers, not pixels: it holds only because the font renderer hands out the same
    // texture again for the same text, size, width and alignment.
    EXPECT_EQ(commands[0].texture.get(), expected);
    const Rect& dest = commands[0].dest;
    // The top of the area is its largest y, so a single 25 point line sits between 75 and 100.
    EXPECT_FLOAT_EQ(dest.maxY(), 100);
    EXPECT_FLOAT_EQ(dest.minX(), 0);
    EXPECT_FLOAT_EQ(dest.size.width, 200);
}

// Without a name generator the cases are numbered 0 to 2. The rectangle must be the same for each,
// as alignment changes only the texture.
INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignTest,
                         ::testing::Values(TextAlign::Left, TextAlign::Center, TextAlign::Right));

TEST_F(WidgetDrawingTest, TextColourIsTheTextColourTimesTheTint) {
    Text* text = Text::create("abc", 20);
    text->setTextColor({255, 255, 255, 128});
    text->setColor({0, 0, 0});
    text->setOpacity(128);
    const auto commands = drawn(text);
    ASSERT_EQ(commands.size(), 1u);
    // The alpha combines the text colour's own 128 with the opacity of 128, giving 64; the black
    // tint takes the white text to 0.
    EXPECT_EQ(commands[0].color, (Color4B{0, 0, 0, 64}));
    EXPECT_TRUE(drawn(Text::create("", 20)).empty());
}

// ---- Panels ----

TEST_F(WidgetDrawingTest, PanelDrawsItsFillUnderItsPicture) {
    Panel* panel = Panel::create();
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0, 0));
    panel->setContentSize({300, 200});
    EXPECT_TRUE(drawn(panel).empty());                          // no fill, no picture
    panel->setFillColor({10, 20, 30, 200});
    panel->setBackgroundPicture("widget_square.png");
    // 51 is a fifth of 255, so the fill's alpha of 200 comes out as 200 × 51 / 255 = 40.
    panel->setOpacity(51);
    const auto commands = drawn(panel);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].kind, DrawCommand::Kind::Fill);
    EXPECT_EQ(commands[0].dest, Rect(0, 0, 300, 200));
    EXPECT_EQ(commands[0].color, (Color4B{10, 20, 30, 40}));
    EXPECT_EQ(commands[1].kind, DrawCommand::Kind::Texture);
    EXPECT_EQ(commands[1].dest, Rect(0, 0, 300, 200));
    EXPECT_EQ(panel->getContentSize(), Size(300, 200));        // the picture does not size a panel
}

TEST_F(WidgetDrawingTest, WidgetsMadeInCodeDoNotCascade) {
    for (Node* node : std::initializer_list<Node*>{ImageView::create(), Button::create(), Text::create(), Panel::create()}) {
        EXPECT_FALSE(node->isCascadeOpacityEnabled()) << node->getDescription();
        EXPECT_FALSE(node->isCascadeColorEnabled()) << node->getDescription();
        // A panel is anchored at its corner, the other three at their middle; the cast picks the
        // expected value for the node at hand.
        EXPECT_EQ(node->getAnchorPoint(), dynamic_cast<Panel*>(node) ? Vec2(0, 0) : Vec2(0.5f, 0.5f));
    }
}

}  // namespace
