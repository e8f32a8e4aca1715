/*
 * Runs a drawing sheet that is parked one sheet width to the right and slides in and out. Touch
 * events become small drawing nodes on the canvas; the nodes of one stroke share a tag, the stroke
 * counter's value at the time, and undo and clear remove nodes by that tag. Typing goes through an
 * edit box whose delegate calls copy the finished text into a label. textMode_ ties the two
 * together by keeping touches from drawing while the keyboard is in use. init() finds the nodes
 * first, because the later steps work on them.
 */
#include "game/aids/MemoLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Touch.h"
#include "engine/loader/SceneReader.h"
#include "engine/scene/DrawNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/GameManager.h"
#include "game/framework/SoundManager.h"
#include "game/framework/WayBack.h"

namespace {

// Node names in "MemoLayer.csb".
constexpr const char* kCanvas = "back";
constexpr const char* kToolBar = "obj";
constexpr const char* kLabel = "label";
constexpr const char* kDone = "close";
constexpr const char* kAnimal = "animal";
// Tool bar children.
constexpr const char* kClose = "close";
constexpr const char* kBlack = "black";
constexpr const char* kWhite = "white";
// The canvas has the same name, but it is a child of the root: the parent passed to findNode()
// keeps the two apart.
constexpr const char* kUndo = "back";
constexpr const char* kTrash = "trash";
constexpr const char* kType = "label";
constexpr const char* kMarker = "image";

constexpr float kSheetWidth = 640;
constexpr float kToolBarY = -100;
constexpr engine::Size kLabelArea{630, 2272};
constexpr float kLabelY = 1116;                 // 10 below the edit box's top
constexpr engine::Size kEditBoxSize{640, 250};
constexpr float kEditBoxTop = 1126;
constexpr float kEditBoxTopWithAnimal = 1026;   // below the animal when it shows
constexpr int kEditBoxMaxLength = 1000;
constexpr int kDoneZ = 110;

constexpr float kSlide = 0.3f;
constexpr float kSlideRate = 2.0f;
constexpr float kPaperVolume = 0.7f;
constexpr float kTrashVolume = 1.0f;
constexpr float kTrashLock = 1.0f;
constexpr float kDoneFadeIn = 0.2f;
constexpr float kTextModeLinger = 0.1f;         // the tap that ends typing must not draw a dot
constexpr int kMaxNodesPerTag = 10000;

engine::FiniteTimeAction* eased(engine::FiniteTimeAction* action) {
    return engine::EaseInOut::create(action, kSlideRate);
}

}  // namespace

const engine::Color4F MemoLayer::BLACK_PEN{0, 0, 0, 1};
// 241, 238 and 233 out of 255.
const engine::Color4F MemoLayer::WHITE_PEN{0.94509804f, 0.93333334f, 0.9137255f, 1};

MemoLayer* MemoLayer::create() { return engine::createAndInit<MemoLayer>(); }

MemoLayer::~MemoLayer() {
    // The edit box does not retain its delegate and may outlive this layer for a moment.
    if (editBox_) editBox_->setDelegate(nullptr);
    // A sheet that goes with its scene in the middle of sliding in never reaches the step that gives the
    // taps back; the next scene must not inherit a pad that blocks every tap.
    if (sliding_) GameManager::isTouch = false;
}

// Takes a null parent as well as an unknown name: both are logged and give null, so lookups under
// a missing tool bar simply come back empty.
engine::Node* MemoLayer::findNode(engine::Node* parent, const char* name) const {
    engine::Node* node = parent ? parent->getChildByName(name) : nullptr;
    if (!node) engine::log("%s: missing node '%s'", LAYER_NAME, name);
    return node;
}

bool MemoLayer::init() {
    if (!BaseLayer::init(engine::Color4B::TRANSPARENT_BLACK)) return false;

    root_ = engine::SceneReader::load(LAYER_NAME);
    canvas_ = findNode(root_, kCanvas);
    toolBar_ = findNode(root_, kToolBar);
    label_ = dynamic_cast<engine::Text*>(findNode(root_, kLabel));
    done_ = dynamic_cast<engine::Button*>(findNode(root_, kDone));
    animal_ = findNode(root_, kAnimal);
    // A sheet without a canvas still takes the edit box and the strokes, on the root.
    if (!canvas_) canvas_ = root_;
    if (animal_) animal_->setVisible(false);

    if (toolBar_) toolBar_->setPositionY(kToolBarY);
    if (label_) label_->setTextAreaSize(kLabelArea);

    setName(NAME);
    // Needs canvas_ settled and the animal already hidden: with it hidden the box's top goes to
    // 1126 rather than 1026.
    createEditBox();
    bindTools();

    setPosition(kSheetWidth, 0);
    // show() returns at once on a visible layer, so the sheet has to be hidden here for its first
    // slide to run.
    setVisible(false);
    addChild(root_);
    show();
    return true;
}

void MemoLayer::createEditBox() {
    editBox_ = engine::EditBox::create(kEditBoxSize, EDIT_BOX_PICTURE);
    // Anchored at the top left, so y is the top edge: at 1126 and 250 high the box reaches down to
    // 876.
    editBox_->setAnchorPoint({0, 1});
    const bool animalShown = animal_ && animal_->isVisible();
    editBox_->setPosition(0, animalShown ? kEditBoxTopWithAnimal : kEditBoxTop);
    editBox_->setMaxLength(kEditBoxMaxLength);
    editBox_->setFontSize(NOTE_FONT_SIZE);
    editBox_->setFontColor(engine::Color3B::BLACK);
    editBox_->setPlaceholderFontColor(engine::Color3B::BLACK);
    editBox_->setDelegate(this);
    editBox_->setTag(EDIT_BOX_TAG);
    editBox_->setVisible(false);
    canvas_->addChild(editBox_);

    if (label_) label_->setPositionY(kLabelY);
    if (done_) {
        done_->setLocalZOrder(kDoneZ);
        done_->setGlobalZOrder(kDoneZ);
    }
}

void MemoLayer::bindTools() {
    auto tool = [this](const char* name) { return dynamic_cast<engine::Widget*>(findNode(toolBar_, name)); };
    engine::Widget* black = tool(kBlack);
    engine::Widget* white = tool(kWhite);
    trash_ = dynamic_cast<engine::Button*>(tool(kTrash));
    marker_ = findNode(toolBar_, kMarker);
    // Without its tool bar the pad closes on a tap anywhere (the root's own "close" is the done button).
    engine::Widget* closeTool = toolBar_ ? WayBack::require<engine::Widget>(toolBar_, LAYER_NAME, kClose)
                                         : WayBack::add(root_, LAYER_NAME, kToolBar);
    setWidgetEvent(closeTool, [this] { close(); });
    setWidgetEvent(black, [this, black] { selectPen(black, BLACK_PEN, BLACK_PEN_WIDTH); });
    setWidgetEvent(white, [this, white] { selectPen(white, WHITE_PEN, WHITE_PEN_WIDTH); });
    setWidgetEvent(tool(kUndo), [this] { remove(); });
    setWidgetEvent(trash_, [this] { removeAll(); });
    setWidgetEvent(tool(kType), [this] { openKeyboard(); });
    // The done button ends typing where the device has no keyboard of its own to close.
    setWidgetEvent(done_, [this] { editBox_->endEditing(); });
}

// The flags are set before the actions start and given back by the last step of the slide, 0.3 s
// later. sliding_ records that the block is this sheet's own, which is what lets the destructor
// release it.
void MemoLayer::show() {
    if (isVisible()) return;
    GameManager::getInstance()->createTouchBlockLayer(kSlide);
    GameManager::isTouch = true;
    sliding_ = true;
    root_->runAction(eased(engine::FadeIn::create(kSlide)));
    setVisible(true);
    runAction(engine::Sequence::create(eased(engine::MoveTo::create(kSlide, {0, 0})), engine::CallFunc::create([this] {
        sliding_ = false;
        GameManager::isTouch = false;
    })));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PAPER, kPaperVolume);
}

void MemoLayer::close() {
    // A note being typed is kept as it stands: the keyboard goes with the sheet.
    editBox_->endEditing();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PAPER, kPaperVolume);
    GameManager::getInstance()->createTouchBlockLayer(kSlide);
    root_->runAction(eased(engine::FadeOut::create(kSlide)));
    // Hiding comes last, so the slide is seen and isVisible() stays true until it ends; a show()
    // before then does nothing. Once hidden, the sheet refuses new touches and show() can work
    // again.
    runAction(engine::Sequence::create(eased(engine::MoveTo::create(kSlide, {kSheetWidth, 0})), engine::Hide::create()));
}

void MemoLayer::selectPen(engine::Node* pen, const engine::Color4F& color, float width) {
    penColor_ = color;
    penWidth_ = width;
    if (marker_ && pen) marker_->setPosition(pen->getPosition());
}

void MemoLayer::openKeyboard() { editBox_->openKeyboard(); }

void MemoLayer::removeStrokeNodes(int tag) {
    // A stroke can be many nodes with one tag, so removal repeats until none is found, up to the
    // fixed limit.
    for (int i = 0; i < kMaxNodesPerTag && canvas_->getChildByTag(tag); ++i) canvas_->removeChildByTag(tag);
}

void MemoLayer::remove() {
    // The counter is the next free tag, so the last stroke has the tag below it. With three
    // strokes the tags are 0, 1 and 2: tag 2 goes, the counter falls to 2 and the next stroke uses
    // tag 2 again.
    removeStrokeNodes(strokeCount_ - 1);
    if (strokeCount_ > 0) --strokeCount_;
}

void MemoLayer::removeAll() {
    if (label_) label_->setString("");
    editBox_->setText("");
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::TRASH, kTrashVolume);
    if (trash_) {
        trash_->setTouchEnabled(false);
        engine::Button* trash = trash_;
        // Taps on the button count again after 1 s. The action runs on the button itself, so the
        // captured pointer is not used once the button is gone.
        trash_->runAction(engine::Sequence::create(engine::Delay::create(kTrashLock),
                                                   engine::CallFunc::create([trash] { trash->setTouchEnabled(true); })));
    }
    // Goes tag by tag instead of emptying the canvas, which also holds the edit box under tag -2.
    for (int tag = 0; tag < strokeCount_; ++tag) removeStrokeNodes(tag);
    strokeCount_ = 0;
}

// --- Drawing -------------------------------------------------------------------------------------------

bool MemoLayer::onTouchBegan(engine::Touch* touch) {
    if (!isVisible() || !BaseLayer::onTouchBegan(touch)) return false;
    touchDown_ = touch->getLocation();
    return true;
}

void MemoLayer::addStrokeNode(engine::DrawNode* node) {
    node->setTag(strokeCount_);
    canvas_->addChild(node, STROKE_Z);
}

void MemoLayer::onTouchMoved(engine::Touch* touch) {
    const engine::Vec2 point = touch->getLocation();
    const bool hasPrevious = previous_ != engine::Vec2{};
    // The first move of a stroke only stores its point; drawing starts with the second. Down at
    // (100, 100), then moves to (110, 100) and (120, 100): one segment, from (110, 100) to (120,
    // 100). While typing, points are still followed but nothing is drawn.
    if (hasPrevious && point != touchDown_ && !textMode_) {
        engine::DrawNode* node = engine::DrawNode::create();
        node->setOpacity(STROKE_OPACITY);
        // Touch points are converted to the canvas's own space, so the ink moves with the sheet
        // when it slides.
        node->drawSegment(canvas_->convertToNodeSpace(previous_), canvas_->convertToNodeSpace(point), penWidth_,
                          penColor_);
        addStrokeNode(node);
        // Only zero or not matters: a value above zero tells onTouchEnded() to leave out the dot
        // and onTouchCancelled() to close the stroke.
        drawnLength_ += static_cast<int>(node->getLineWidth());
    }
    previous_ = point;
}

void MemoLayer::onTouchEnded(engine::Touch* touch) {
    // No segment was drawn: a tap, or a touch with a single move, leaves a dot instead.
    if (drawnLength_ == 0 && !textMode_) {
        engine::DrawNode* node = engine::DrawNode::create();
        node->drawDot(canvas_->convertToNodeSpace(touch->getLocation()), penWidth_, penColor_);
        addStrokeNode(node);
    }
    endStroke();
}

void MemoLayer::onTouchCancelled(engine::Touch*) {
    // A cancelled stroke keeps what it drew, under its own tag, so that one undo still removes it whole.
    if (drawnLength_ > 0) ++strokeCount_;
    drawnLength_ = 0;
    previous_ = {};
}

void MemoLayer::endStroke() {
    ++strokeCount_;
    drawnLength_ = 0;
    previous_ = {};
}

// --- Typing --------------------------------------------------------------------------------------------

void MemoLayer::editBoxEditingDidBegin(engine::EditBox* box) {
    if (done_) {
        // A fade still running from an earlier start would go on changing the opacity set below.
        done_->stopAllActions();
        done_->setVisible(true);
        done_->setOpacity(0);
        done_->runAction(engine::FadeIn::create(kDoneFadeIn));
    }
    box->setVisible(true);
    if (label_) label_->setVisible(false);
    textMode_ = true;
}

void MemoLayer::editBoxEditingDidEnd(engine::EditBox* box) {
    const std::string& text = box->getText();
    const float height = measureNote(text);
    box->setVisible(false);
    if (label_) {
        label_->setVisible(true);
        label_->setString(text);
        label_->setScale(noteScale(height));
    }
    if (done_) {
        done_->stopAllActions();
        done_->setVisible(false);
    }
    runAction(engine::Sequence::create(engine::Delay::create(kTextModeLinger),
                                       engine::CallFunc::create([this] { textMode_ = false; })));
}

float MemoLayer::measureNote(const std::string& text) {
    // A label of the note's font size, wrapped in the width the note is shown in; its height follows the text.
    engine::Text* measure = engine::Text::create(text, NOTE_FONT_SIZE);
    measure->setTextAreaSize({kLabelArea.width, 0});
    return measure->getContentSize().height;
}

// A height of 936 or less, 0 included, gives 1 without dividing; 1872 gives 936 / 1872 = 0.5.
float MemoLayer::noteScale(float height) { return height > NOTE_HEIGHT ? NOTE_HEIGHT / height : 1.0f; }
