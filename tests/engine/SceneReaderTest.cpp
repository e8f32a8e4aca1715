// Scene files: every key on the node types that take it, the anchor defaults, names, tags, nesting and
// cascading; and bad data (unknown types and keys, wrong shapes, broken or missing files), each logged
// once with the file and the node while the rest still loads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/loader/SceneReader.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

// A node by a path of names or "#tag" from `root`.
Node* at(Node* root, const std::string& path) {
    // Walks the path one part at a time, from parent to child. "#7/lid" first takes the child
    // tagged 7, then that node's child named "lid". An empty path yields no part and gives `root`
    // back. A step that finds nothing leaves `node` null, which ends the loop, so the caller gets
    // null.
    std::stringstream parts(path);
    std::string part;
    // A part that starts with "#" must go on with a number, since std::stoi throws on anything
    // else.
    Node* node = root;
    while (node && std::getline(parts, part, '/'))
        node = part[0] == '#' ? node->getChildByTag(std::stoi(part.substr(1))) : node->getChildByName(part);
    return node;
}

std::vector<std::string> readerLines() {
    std::vector<std::string> mine;
    // Only lines that mention SceneReader are kept, so messages from other parts of the engine do
    // not upset the exact counts the tests compare.
    for (const std::string& line : LogBook::takeNew())
        if (line.find("SceneReader") != std::string::npos) mine.push_back(line);
    return mine;
}

// Gives each test a freshly loaded WidgetRoom.csb already placed in the scene, so what the tests
// expect of names, sizes and colours has to agree with that file.
class SceneReaderTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        // Must come first: the base fixture sets up the engine and `scene_`, which the lines below
        // use.
        SceneFixture::SetUp();
        room_ = SceneReader::load("WidgetRoom.csb");
        // The room has to be in the scene for the simulated touches of ButtonKeys to reach its
        // widgets.
        scene_->addChild(room_);
    }
    // A plain pointer into the scene's tree, set anew by each SetUp; this class does not delete
    // it.
    Node* room_ = nullptr;
};

TEST_F(SceneReaderTest, WellFormedFileLoadsWithoutALogLine) {
    // The load happened in SetUp, so these are the lines it left behind.
    EXPECT_EQ(readerLines(), std::vector<std::string>{});
    EXPECT_EQ(room_->getName(), "front");
    EXPECT_EQ(room_->getChildrenCount(), 6u);
}

struct AnchorCase {
    // A path for at(), or "" for the root of the room.
    const char* path;
    Vec2 anchor;
};

// Joins the loaded room with a parameter, so every case runs as its own test on its own load.
class SceneReaderAnchorTest : public SceneReaderTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(SceneReaderAnchorTest, WidgetsAndSpritesAreCentredNodesAndLayersAreNot) {
    // The first character of "" is the terminating zero, which picks the room itself.
    Node* node = GetParam().path[0] ? at(room_, GetParam().path) : room_;
    // Stops here when the path leads nowhere, before the null would be used below.
    ASSERT_NE(node, nullptr) << GetParam().path;
    EXPECT_EQ(node->getAnchorPoint(), GetParam().anchor) << GetParam().path;
}

// Widgets, the sprite and the emitter expect the middle, while the root and the layer expect (0,
// 0). The box expects (1, 1), which is neither default, so it covers an anchor that is given.
INSTANTIATE_TEST_SUITE_P(Nodes, SceneReaderAnchorTest,
                         ::testing::Values(AnchorCase{"", {0, 0}}, AnchorCase{"bg", {0.5f, 0.5f}},
                                           AnchorCase{"post", {0.5f, 0.5f}}, AnchorCase{"label", {0.5f, 0.5f}},
                                           AnchorCase{"sheet", {0.5f, 0.5f}}, AnchorCase{"cover", {0, 0}},
                                           AnchorCase{"box", {1, 1}}, AnchorCase{"box/lid", {0.5f, 0.5f}},
                                           AnchorCase{"box/sparkle", {0.5f, 0.5f}}));

TEST_F(SceneReaderTest, TypesNamesTagsAndNesting) {
    EXPECT_NE(dynamic_cast<ImageView*>(at(room_, "bg")), nullptr);
    EXPECT_NE(dynamic_cast<Button*>(at(room_, "#3")), nullptr);
    // Looking up by tag and by name must end at the same node, which ties both keys to one entry
    // of the file.
    EXPECT_EQ(at(room_, "#3"), at(room_, "post"));
    EXPECT_NE(dynamic_cast<Text*>(at(room_, "label")), nullptr);
    EXPECT_NE(dynamic_cast<Panel*>(at(room_, "sheet")), nullptr);
    EXPECT_NE(dynamic_cast<Layer*>(at(room_, "cover")), nullptr);
    EXPECT_EQ(at(room_, "#7"), at(room_, "box"));
    EXPECT_NE(dynamic_cast<Sprite*>(at(room_, "#7/lid")), nullptr);
    // Names and tags may be mixed along one path.
    EXPECT_EQ(at(room_, "box/#1"), at(room_, "box/handle"));
    EXPECT_NE(dynamic_cast<ParticleEmitter*>(at(room_, "box/sparkle")), nullptr);
    // Local z-order: the background (-1) first, the lid (2) after its later sibling.
    EXPECT_EQ(room_->getChildren().front(), at(room_, "bg"));
    EXPECT_EQ(at(room_, "box")->getChildren().back(), at(room_, "box/lid"));
}

TEST_F(SceneReaderTest, TransformVisibilityAndOrderKeys) {
    EXPECT_EQ(room_->getContentSize(), Size(640, 736));
    EXPECT_EQ(at(room_, "post")->getPosition(), Vec2(96, 210));
    Node* box = at(room_, "box");
    EXPECT_EQ(box->getPosition(), Vec2(10, 20));
    EXPECT_EQ(box->getRotation(), 30);
    // The two scales differ, so a mix-up of the axes would show; the lid below has the same value
    // on both.
    EXPECT_EQ(box->getScaleX(), 2);
    EXPECT_EQ(box->getScaleY(), 3);
    EXPECT_EQ(at(room_, "box/lid")->getScaleX(), 1.5f);
    EXPECT_EQ(at(room_, "box/lid")->getScaleY(), 1.5f);
    EXPECT_EQ(at(room_, "box/lid")->getLocalZOrder(), 2);
    EXPECT_FALSE(at(room_, "sheet")->isVisible());
    EXPECT_EQ(at(room_, "sheet")->getGlobalZOrder(), 5);
    EXPECT_EQ(at(room_, "cover")->getOpacity(), 0);
    EXPECT_EQ(at(room_, "label")->getColor(), (Color3B{0, 0, 0}));
    EXPECT_EQ(at(room_, "box/lid")->getContentSize(), Size(10, 10));    // the picture's size
}

TEST_F(SceneReaderTest, AnOpacityIsRoundedAndKeptWithinAByte) {
    // Values are rounded to the nearest whole number with halves going up: 0.5 gives 1 and 254.5
    // gives 255. Anything outside 0 to 255 then ends at the nearer limit, so 300 gives 255 and -5
    // gives 0.
    const std::pair<const char*, int> cases[] = {{"127.4", 127}, {"127.6", 128}, {"0.5", 1}, {"254.5", 255},
                                                 {"300", 255},   {"-5", 0}};
    for (const auto& [given, kept] : cases) {
        SCOPED_TRACE(given);
        // The number is pasted in as text, so the reader parses it just as a file would spell it,
        // for example {"type": "Node", "opacity": 127.4}.
        Node* node = SceneReader::loadFromText(std::string(R"({"type": "Node", "opacity": )") + given + "}", "O.csb");
        EXPECT_EQ(node->getOpacity(), kept);
    }
    // Checked once after all six loads: an opacity out of range is limited silently, unlike a tag
    // or z out of range, which is logged and dropped.
    EXPECT_EQ(readerLines(), std::vector<std::string>{});
}

TEST_F(SceneReaderTest, EveryLoadedNodeCascades) {
    // The type is spelled out because the lambda calls itself through the captured reference,
    // which an auto variable would not allow in its own initializer.
    std::function<void(Node*)> check = [&check](Node* node) {
        EXPECT_TRUE(node->isCascadeOpacityEnabled()) << node->getDescription();
        EXPECT_TRUE(node->isCascadeColorEnabled()) << node->getDescription();
        for (Node* child : node->getChildren()) check(child);
    };
    check(room_);
    Node* lid = at(room_, "box/lid");
    // Read from the displayed values, not the node's own, since that is where cascading has its
    // effect.
    EXPECT_EQ(lid->getDisplayedOpacity(), 200);
    EXPECT_EQ(lid->getDisplayedColor(), (Color3B{255, 200, 100}));
}

TEST_F(SceneReaderTest, TouchKeysOfWidgets) {
    // static_cast checks nothing at run time. It relies on the node being there and being a
    // widget, which TypesNamesTagsAndNesting checks for the button and the others.
    auto* post = static_cast<Widget*>(at(room_, "post"));
    auto* label = static_cast<Widget*>(at(room_, "label"));
    auto* bg = static_cast<Widget*>(at(room_, "bg"));
    EXPECT_TRUE(post->isTouchEnabled());            // buttons by default
    EXPECT_FALSE(post->isSwallowTouches());
    EXPECT_TRUE(label->isTouchEnabled());
    EXPECT_TRUE(label->isSwallowTouches());
    EXPECT_FALSE(bg->isTouchEnabled());
}

TEST_F(SceneReaderTest, ButtonKeys) {
    auto* post = static_cast<Button*>(at(room_, "post"));
    EXPECT_EQ(post->getTitleText(), "Post");
    EXPECT_EQ(post->getTitleFontSize(), 30);
    EXPECT_EQ(post->getTitleColor(), (Color3B{10, 20, 30}));
    EXPECT_EQ(post->getContentSize(), Size(120, 160));       // "size" wins over the picture's
    EXPECT_EQ(post->getShownPicture(), "widget_wide.png");
    // The disabled picture can only be seen while the button is disabled, so the state is
    // switched, read and switched back before the touch.
    post->setEnabled(false);
    EXPECT_EQ(post->getShownPicture(), "widget_square.png");
    post->setEnabled(true);
    // This is the button's own position. With its anchor at (0.5, 0.5) that is its middle, well
    // inside the 120 by 160 area.
    down({96, 210});
    EXPECT_EQ(post->getShownPicture(), "widget_pressed.png");
    // Ends the touch, so none is left open when the test finishes.
    up({96, 210});
}

TEST_F(SceneReaderTest, TextPanelAndParticleKeys) {
    auto* label = static_cast<Text*>(at(room_, "label"));
    EXPECT_EQ(label->getString(), "hello");
    EXPECT_EQ(label->getFontSize(), 30);
    EXPECT_EQ(label->getTextAreaSize(), Size(200, 80));
    EXPECT_EQ(label->getContentSize(), Size(200, 80));
    EXPECT_EQ(label->getTextHorizontalAlignment(), TextAlign::Right);

    auto* sheet = static_cast<Panel*>(at(room_, "sheet"));
    EXPECT_EQ(sheet->getFillColor(), (Color4B{1, 2, 3, 4}));
    EXPECT_EQ(sheet->getBackgroundPicture(), "widget_square.png");
    EXPECT_EQ(sheet->getContentSize(), Size(100, 50));

    auto* sparkle = static_cast<ParticleEmitter*>(at(room_, "box/sparkle"));
    EXPECT_FALSE(sparkle->isActive());                         // "autoStart": false
    // Started by hand because the file keeps it from starting alone; otherwise there would be no
    // particle to draw.
    sparkle->start();
    testing_support::frames(12);                               // 5 a second: one after 0.2 s
    DrawList list;
    // Drawn straight into a list of its own, so the commands counted below come from this emitter
    // and nothing else in the scene.
    sparkle->draw(list, Affine::identity());
    // Guards the access to the first command below.
    ASSERT_EQ(list.commands().size(), 1u);
    EXPECT_EQ(list.commands()[0].texture->getSource(), "widget_square.png");   // from "image"
}

TEST_F(SceneReaderTest, LoadFindsTheFileThroughTheSearchPath) {
    // The file is not on the search path yet. A load that fails still returns a node, empty and
    // never null here, and leaves one line.
    Node* missing = SceneReader::load("WidgetNested.csb");
    EXPECT_EQ(missing->getChildrenCount(), 0u);
    const auto lines = readerLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("WidgetNested.csb"), std::string::npos);

    // The same name now loads, so the earlier failure must not be remembered.
    FileSystem::instance().addSearchPath("nested");
    Node* nested = SceneReader::load("WidgetNested.csb");
    EXPECT_EQ(nested->getName(), "nestedRoot");
    EXPECT_NE(dynamic_cast<ImageView*>(nested->getChildByName("inner")), nullptr);
}

// ---- Bad data ----

struct FaultCase {
    // Becomes the last part of the test's name, so it may hold only letters and digits and must be
    // unique among the cases.
    const char* name;
    const char* json;
    // One inner list per expected line, in the order they are logged. {{}} therefore means one
    // line with no fragment to look for, while an empty outer list would mean no line at all.
    std::vector<std::vector<std::string>> lines;     // the fragments each log line must hold
    // Has to be set even when there is nothing to check, as in TwoFaultsTwoLines, because calling
    // an empty std::function throws.
    std::function<void(Node* root)> check;          // what still loaded
};

// Built on the base fixture and not on SceneReaderTest, so no room is loaded and the log holds
// only what the faulty text causes.
class SceneReaderFaultTest : public testing_support::SceneFixture,
                             public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SceneReaderFaultTest, LogsEachFaultOnceAndLoadsTheRest) {
    // The second argument is just the name that log lines give as the file; the text itself comes
    // from the case.
    Node* root = SceneReader::loadFromText(GetParam().json, "Broken.csb");
    ASSERT_NE(root, nullptr);
    const auto lines = readerLines();
    // The counts must agree before the loop, which uses one index for both lists. The lines
    // themselves are printed on failure.
    ASSERT_EQ(lines.size(), GetParam().lines.size()) << ::testing::PrintToString(lines);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NE(lines[i].find("Broken.csb"), std::string::npos) << lines[i];
        for (const std::string& fragment : GetParam().lines[i])
            EXPECT_NE(lines[i].find(fragment), std::string::npos) << lines[i] << " lacks " << fragment;
    }
    GetParam().check(root);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SceneReaderFaultTest,
    ::testing::Values(
        FaultCase{"UnknownKey",
                  R"({"type": "Node", "name": "n", "colour": [1, 2, 3], "pos": [5, 6],
                      "children": [{"type": "Image", "name": "kid"}]})",
                  {{"'n'", "'colour'"}},
                  [](Node* root) {
                      EXPECT_EQ(root->getPosition(), Vec2(5, 6));
                      EXPECT_NE(root->getChildByName("kid"), nullptr);
                  }},
        FaultCase{"UnknownType",
                  R"({"type": "Node", "children": [{"type": "Slider", "name": "s", "image": "x.png", "tag": 4,
                      "children": [{"type": "Text", "name": "t", "text": "still here"}]}]})",
                  {{"'s'", "Slider"}},
                  [](Node* root) {
                      // An unknown type still gives a plain node with its name, tag and children.
                      // Its "image" key adds no line of its own, as only one line is expected.
                      Node* s = root->getChildByName("s");
                      ASSERT_NE(s, nullptr);
                      EXPECT_EQ(dynamic_cast<Widget*>(s), nullptr);
                      EXPECT_EQ(s->getTag(), 4);
                      EXPECT_TRUE(s->isCascadeOpacityEnabled());
                      auto* t = dynamic_cast<Text*>(s->getChildByName("t"));
                      ASSERT_NE(t, nullptr);
                      EXPECT_EQ(t->getString(), "still here");
                  }},
        FaultCase{"KeyOfAnotherType", R"({"type": "Image", "name": "i", "title": "x", "tag": 2})",
                  {{"'i'", "'title'", "Image"}}, [](Node* root) { EXPECT_EQ(root->getTag(), 2); }},
        FaultCase{"WrongShape", R"({"type": "Node", "name": "n", "pos": "left", "tag": 3})", {{"'n'", "'pos'"}},
                  [](Node* root) {
                      // A value of the wrong shape is dropped whole, leaving the default position,
                      // and the keys after it are still read.
                      EXPECT_EQ(root->getPosition(), Vec2(0, 0));
                      EXPECT_EQ(root->getTag(), 3);
                  }},
        FaultCase{"WholeNumberOutOfRange", R"({"type": "Node", "name": "n", "tag": 1e20, "z": -3e9})",
                  {{"'n'", "'tag'"}, {"'n'", "'z'"}},
                  [](Node* root) {
                      EXPECT_EQ(root->getTag(), -1);     // as if not given
                      EXPECT_EQ(root->getLocalZOrder(), 0);
                  }},
        // 2^31 is the first float past an int; -2^31 is still one.
        FaultCase{"WholeNumberAtTheIntEdges", R"({"type": "Node", "name": "n", "tag": -2147483648, "z": 2147483648})",
                  {{"'n'", "'z'"}},
                  [](Node* root) {
                      EXPECT_EQ(root->getTag(), std::numeric_limits<int>::min());
                      // 2147483648 is one more than the largest int, so the key is dropped and the
                      // default stays; it is not limited to the nearest value.
                      EXPECT_EQ(root->getLocalZOrder(), 0);
                  }},
        FaultCase{"TwoFaultsTwoLines", R"({"type": "Text", "name": "t", "align": "middle", "fontsize": 3})",
                  {{"'t'", "'align'"}, {"'t'", "'fontsize'"}}, [](Node*) {}},
        FaultCase{"ChildNotAnObject",
                  R"({"type": "Node", "name": "n", "children": [1, {"type": "Node", "name": "ok"}]})", {{"'n'"}},
                  [](Node* root) { EXPECT_NE(root->getChildByName("ok"), nullptr); }},
        FaultCase{"NoType", R"({"name": "n", "children": [{"type": "Node", "name": "ok"}]})", {{"'n'"}},
                  [](Node* root) { EXPECT_NE(root->getChildByName("ok"), nullptr); }},
        FaultCase{"Unparsable", R"({"type": "Node", "name": )", {{"JSON"}},
                  [](Node* root) { EXPECT_EQ(root->getChildrenCount(), 0u); }},
        FaultCase{"TopIsNotAnObject", "[1, 2]", {{}}, [](Node* root) { EXPECT_EQ(root->getChildrenCount(), 0u); }},
        FaultCase{"Empty", "", {{}}, [](Node* root) { EXPECT_EQ(root->getChildrenCount(), 0u); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneReaderTest, ParticleSettingFaultsNameTheFileAndNode) {
    // Clears what earlier steps logged, so the count below covers this load alone.
    LogBook::takeNew();
    // The fault lies one level down, inside the "particle" object, yet the line must still name
    // the file and the node around it.
    SceneReader::loadFromText(R"({"type": "Particle", "name": "snow", "particle": {"rate": "lots"}})", "Snow.csb");
    const auto lines = readerLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Snow.csb"), std::string::npos);
    EXPECT_NE(lines[0].find("'snow'"), std::string::npos);
    EXPECT_NE(lines[0].find("'rate'"), std::string::npos);
}

TEST_F(SceneReaderTest, DeepNestingIsCutOffWithOneLine) {
    std::string json;
    // Opens ten levels more than allowed, each holding just one child. With a limit of 3 this
    // would make 13 wrappers and one innermost node, 14 in all.
    for (int i = 0; i < SceneReader::kMaxDepth + 10; ++i) json += R"({"type": "Node", "children": [)";
    json += R"({"type": "Node"})";
    // Closes as many levels as were opened; any other number would make the text unparsable and
    // test something else.
    for (int i = 0; i < SceneReader::kMaxDepth + 10; ++i) json += "]}";
    LogBook::takeNew();
    Node* root = SceneReader::loadFromText(json, "Deep.csb");
    int depth = 0;
    // Counts the steps down from the root, which is itself at depth 0. No node has more than one
    // child here, so following the first one covers the whole tree.
    for (Node* n = root; n->getChildrenCount() > 0; n = n->getChildren().front()) ++depth;
    EXPECT_EQ(depth, SceneReader::kMaxDepth);
    // One line for the whole cut, not one for each level that was lost.
    EXPECT_EQ(readerLines().size(), 1u);
}

// ---- Files read once ----

class SceneReaderKeptFileTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // mkdtemp replaces the six X's in place, so it needs a writable string and not a constant.
        // Every test gets a new directory this way.
        std::string pattern = (std::filesystem::temp_directory_path() / "cf-scene-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        path_ = dir_ + "/Kept.csb";
    }
    void TearDown() override {
        // Parsed files are kept beyond a single load, so they are dropped here, or they would stay
        // on after the directory is gone.
        SceneReader::forgetParsedFiles();
        std::filesystem::remove_all(dir_);
        SceneFixture::TearDown();
    }
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the next load looks at it. Old content is replaced, not added to.
    void write(const std::string& json) { std::ofstream(path_, std::ios::trunc) << json; }
    std::string dir_, path_;
};

TEST_F(SceneReaderKeptFileTest, EachLoadIsANewTreeAndAChangedFileIsReadAgain) {
    write(R"({"type": "Node", "name": "first", "children": [{"type": "Node", "name": "child"}]})");
    Node* one = SceneReader::load(path_);
    Node* two = SceneReader::load(path_);
    // Must hold before the rest makes sense: with one shared tree, renaming `one` would rename
    // `two` as well.
    ASSERT_NE(one, two);
    EXPECT_EQ(two->getName(), "first");
    ASSERT_NE(two->getChildByName("child"), nullptr);
    EXPECT_NE(one->getChildByName("child"), two->getChildByName("child"));
    one->setName("renamed");
    EXPECT_EQ(SceneReader::load(path_)->getName(), "first");   // the kept file is not the tree made from it

    // This text differs in length from the first, so the change shows in the file's size even if
    // both writes get the same time.
    write(R"({"type": "Layer", "name": "second, a longer name"})");
    Node* changed = SceneReader::load(path_);
    EXPECT_EQ(changed->getName(), "second, a longer name");
    EXPECT_NE(dynamic_cast<Layer*>(changed), nullptr);

    // The same size again, written later: the time tells.
    const auto written = std::filesystem::last_write_time(path_);
    // "longer" and "larger" have six letters each, so the size stays the same and cannot give the
    // change away.
    write(R"({"type": "Layer", "name": "second, a larger name"})");
    // Two writes in quick succession may get the same time on a coarse clock, so the time is set a
    // full second past the saved one.
    std::filesystem::last_write_time(path_, written + std::chrono::seconds(1));
    EXPECT_EQ(SceneReader::load(path_)->getName(), "second, a larger name");

    std::filesystem::remove(path_);
    LogBook::takeNew();
    // Once the file is gone, the kept copy must not stand in for it: the load gives an unnamed
    // node and logs one line.
    EXPECT_EQ(SceneReader::load(path_)->getName(), "");
    EXPECT_EQ(readerLines().size(), 1u);
}

TEST_F(SceneReaderKeptFileTest, BadDataIsLoggedOnEveryLoad) {
    write(R"({"type": "Node", "name": "odd", "colour": [1, 2, 3]})");
    LogBook::takeNew();
    SceneReader::load(path_);
    SceneReader::load(path_);
    // One line per load. The second load finds the file unchanged, and its fault must be reported
    // again all the same.
    EXPECT_EQ(readerLines().size(), 2u);
}

}  // namespace
