// Constants: the string constants of the scenes and overlays, grouped by owner: resource folders, scene
// files and the node names the code looks up.
// Needs: nothing.
#pragma once

#include <array>
#include <string>

namespace Constants {

namespace SearchPath {
// The resource folders, appended to the engine's search path in this order at start-up.
inline constexpr std::array<const char*, 38> LIST = {
    "res",
    "res/TitleScene",
    "res/TitleScene/Images",
    "res/GameScene",
    "res/GameScene/SettingLayer",
    "res/ClearScene",
    "res/ClearScene/Images",
    "res/GameScene/Images",
    "res/GameScene/Images/menu_icon/Buttons",
    "res/GameScene/Images/menu_icon/Labels",
    "res/GameScene/Images/number",
    "res/ObjectLayers",
    "res/ObjectLayers/Game",
    "res/ObjectLayers/Game/Images",
    "res/ObjectLayers/Bonus",
    "res/ObjectLayers/Bonus/Images",
    "res/ObjectLayers/Images",
    "res/ObjectLayers/View1",
    "res/ObjectLayers/View1/Images",
    "res/ObjectLayers/View2",
    "res/ObjectLayers/View2/Images",
    "res/ObjectLayers/View3",
    "res/ObjectLayers/View3/Images",
    "res/ObjectLayers/View4",
    "res/ObjectLayers/View4/Images",
    "res/ObjectLayers/View5",
    "res/ObjectLayers/View5/Images",
    "res/ObjectLayers/View6",
    "res/ObjectLayers/View6/Images",
    "res/ObjectLayers/Expansions",
    "res/ObjectLayers/Images/fusuma",
    "res/ObjectLayers/Bonus/Button",
    "res/Items",
    "res/Items/Images",
    "res/Images",
    "res/Sound",
    "res/Particle",
    "res/CsvData",
};
}  // namespace SearchPath

// The font the game ships, in the "res" folder: LXGW WenKai cut down by the build to the characters of the
// game's texts (tools/art/font.py). The system's font draws what it lacks.
inline constexpr const char* FONT_FILE = "CandyForestKai.ttf";

namespace TitleScene {
// The name carries no folder, so loading it relies on the file lying in one of the folders of
// SearchPath::LIST; moving it to a folder outside that list means extending the list too.
inline constexpr const char* NAME = "TitleScene.csb";
// The text is that of a node called "name", while NAME above is the scene file. Both are plain C
// strings, so swapping them compiles and shows up only at run time.
inline constexpr const char* TITLE_NAME = "name";
inline constexpr const char* TITLE_CHANGE = "titleChange";
inline constexpr const char* FADE = "fade";
inline constexpr const char* CHALLENGE = "challenge";
}  // namespace TitleScene

namespace GameScene {
inline constexpr const char* NAME = "GameScene.csb";
// A node name has to equal the text stored in the scene file, letter for letter. The compiler
// cannot check this, so renaming a node means changing both places together.
inline constexpr const char* HEADER = "header";
inline constexpr const char* FOOTER = "footer";
inline constexpr const char* LAYER = "layer";
// BACK, LEFT and RIGHT hold the same texts as their namesakes in ObjectName, so the text alone
// does not tell which node is meant; the node it is looked up under decides.
inline constexpr const char* BACK = "back";
inline constexpr const char* LEFT = "left";
inline constexpr const char* RIGHT = "right";
}  // namespace GameScene

namespace ClearScene {
inline constexpr const char* NAME = "ClearScene.csb";
// The constant's name cannot be derived from the text here: BACKGROUND stands for "clear_back",
// unlike the entries below, which are their own names in lower case.
inline constexpr const char* BACKGROUND = "clear_back";
inline constexpr const char* REVIEW = "review";
inline constexpr const char* FRAME = "frame";
inline constexpr const char* GINGER = "ginger";
inline constexpr const char* SENTENCE = "sentence";
inline constexpr const char* TITLE = "title";
}  // namespace ClearScene

namespace ItemViewLayer {
inline constexpr const char* NAME = "ItemViewLayer.csb";
// It differs from the stem of the file name in its first letter: "itemViewLayer" is the node,
// "ItemViewLayer.csb" the file.
inline constexpr const char* LAYER = "itemViewLayer";
// Four layers spell out their own "close", so the node can be renamed in one of them without
// touching the other three.
inline constexpr const char* CLOSE = "close";
}  // namespace ItemViewLayer

namespace ItemListLayer {
inline constexpr const char* NAME = "ItemListLayer.csb";
// The list's slots have no constants of their own; ITEM(slot) builds their names, for example
// ITEM(3) gives "item3". It does not check the range and returns a temporary string, so keep the
// result in a variable if its c_str() is needed beyond the same expression.
inline constexpr const char* LIST = "itemList";
inline constexpr const char* IMAGE = "itemImage";
inline constexpr const char* MENU = "menu";
// The name of slot n (1 to 6): "item1" ... "item6".
inline std::string ITEM(int slot) { return "item" + std::to_string(slot); }
}  // namespace ItemListLayer

namespace FrameLayer {
// MessageConstants has a FrameLayer namespace as well, holding message texts instead of node
// names, so qualify fully where both headers are in use.
inline constexpr const char* NAME = "FrameLayer.csb";
inline constexpr const char* FRAME = "frame";
inline constexpr const char* TEXT = "text";
inline constexpr const char* IMAGE = "image";
// YES and NO begin with a capital in the text too, unlike the other nodes of this layer; "yes"
// would be a different name.
inline constexpr const char* YES = "Yes";
inline constexpr const char* NO = "No";
}  // namespace FrameLayer

namespace HintViewLayer {
inline constexpr const char* NAME = "HintViewLayer.csb";
inline constexpr const char* TEXTURE = "hintTexture";
// FrameLayer::TEXT is "text" but this one is "hintText": the same constant name does not mean the
// same node, so take it from the namespace of the layer at hand.
inline constexpr const char* TEXT = "hintText";
inline constexpr const char* CLOSE = "close";
}  // namespace HintViewLayer

namespace MenuLayer {
inline constexpr const char* NAME = "MenuLayer.csb";
inline constexpr const char* CLOSE = "close";
inline constexpr const char* BACK = "back";
inline constexpr const char* HINT = "hint";
inline constexpr const char* RETRY = "retry";
inline constexpr const char* SETTING = "setting";
inline constexpr const char* MEMO = "memo";
inline constexpr const char* HELP = "help";
inline constexpr const char* OTHER_APP = "otherApp";
inline constexpr const char* SHARE = "share";
inline constexpr const char* REVIEW = "review";
// The text must stay exactly as the node is spelled, so a change here needs the same change in the
// scene file.
inline constexpr const char* ABOUT_AS = "aboutAs";
}  // namespace MenuLayer

namespace SettingLayer {
inline constexpr const char* NAME = "SettingLayer.csb";
inline constexpr const char* SE = "se";
inline constexpr const char* BGM = "bgm";
inline constexpr const char* BLACK = "black";
inline constexpr const char* CLOSE = "close";
}  // namespace SettingLayer

namespace TutorialLayer {
inline constexpr const char* NAME = "TutorialLayer.csb";
inline constexpr const char* TAP = "tap";
// Words are joined by an underscore here, whereas "otherApp" and "titleChange" use a capital; copy
// the node's form and do not assume one style.
inline constexpr const char* PRESS_HOLD = "press_hold";
inline constexpr const char* SWIPE = "swipe";
inline constexpr const char* MUSIC = "music";
inline constexpr const char* MEMO = "memo";
inline constexpr const char* HINT = "hint";
}  // namespace TutorialLayer

namespace BonusListLayer {
inline constexpr const char* NAME = "BonusListLayer.csb";
inline constexpr const char* LAYER = "layer";
// The counter pictures are files, not nodes: NUMBER(4) gives "number_4.png", again as a temporary
// string and without a range check.
inline constexpr const char* LABEL = "label";
// The counter picture for n figures found (0 to 9): "number_<n>.png".
inline std::string NUMBER(int found) { return "number_" + std::to_string(found) + ".png"; }
}  // namespace BonusListLayer

}  // namespace Constants
