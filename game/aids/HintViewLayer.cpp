/*
 * Builds a panel for one hint from its scene file and puts it on the current scene.
 * ProgressManager holds present() as a callback; present() finds the scene, create() makes the
 * view, and initWithHint() counts the showing, finds the widgets and fills in number and text. The
 * view keeps no pointer to the hint, so the hint is needed only while the view is being built.
 * From then on the view lives on its parent until close() takes it off.
 */
#include "game/aids/HintViewLayer.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/loader/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/OrlunScene.h"
#include "game/app/SceneManager.h"
#include "game/constants/Constants.h"
#include "game/data/CsvData.h"
#include "game/data/DataManager.h"
#include "game/data/Hint.h"
#include "game/data/ProgressManager.h"
#include "game/framework/NodeLookup.h"
#include "game/framework/SoundManager.h"
#include "game/framework/WayBack.h"

namespace {

constexpr float kCloseVolume = 0.5f;
constexpr const char* kNumber = "no";
constexpr const char* kCommaMark = "*";     // the table's stand-in for the first comma of a text
constexpr const char* kComma = ",";

}  // namespace

HintViewLayer* HintViewLayer::create(Hint* hint) {
    auto* view = new HintViewLayer();
    if (!view->initWithHint(hint)) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

// A null hint or a failed base layer ends here before the stored count is touched, so only a view
// that gets past both checks is counted.
bool HintViewLayer::initWithHint(Hint* hint) {
    if (!hint) return false;
    if (!BaseLayer::init(engine::Color4B::TRANSPARENT_BLACK)) return false;

    DataManager* data = DataManager::getInstance();
    data->saveHintCount(data->getHintCount() + 1);
    SoundManager::getInstance()->resumptionMusci();

    root_ = engine::SceneReader::load(Constants::HintViewLayer::NAME);
    root_->setOpacity(255);
    addChild(root_);
    setOpacity(255);

    const char* file = Constants::HintViewLayer::NAME;
    panel_ = NodeLookup::require<engine::Node>(root_, file, Constants::HintViewLayer::TEXTURE);
    number_ = NodeLookup::require<engine::Text>(root_, file, kNumber);
    close_ = WayBack::require(panel_, file, Constants::HintViewLayer::CLOSE);
    text_ = NodeLookup::require<engine::Text>(panel_, file, Constants::HintViewLayer::TEXT);

    number_->setString(std::to_string(hint->getHintId()));
    std::string text = hint->getHintText();
    text_->setString(text);
    if (CsvData* table = hint->getTable()) table->output();
    // Only the first comma is stored as a mark: a later "*" is a real asterisk.
    if (size_t mark = text.find(kCommaMark); mark != std::string::npos) {
        // With the text "A*B*C" the mark is at 1: "A", a comma and "B*C" make "A,B*C".
        text_->setString(text.substr(0, mark) + kComma + text.substr(mark + 1));
    }
    text_->setScale(TEXT_SCALE);
    setWidgetEvent(close_, [this] { close(); });
    if (text_->getContentSize().width >= OVERFLOW_WIDTH) engine::log("はみだし%d", hint->getHintId());
    return true;
}

void HintViewLayer::close() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, kCloseVolume);
    removeFromParent();
}

void HintViewLayer::present(Hint* hint) {
    Orlun::Scene* content = SceneManager::getInstance()->getCurrentScene();
    if (!content) {
        engine::log("HintViewLayer: no scene to show hint %d on", hint ? hint->getHintId() : 0);
        return;
    }
    // create() returns null for a null hint, and then nothing is added. With no scene the return
    // above comes before create(), so the hint count stays as it was.
    if (HintViewLayer* view = create(hint)) content->addChild(view, SHOWN_Z_ORDER);
}

void HintViewLayer::registerPresenter() { ProgressManager::setHintPresenter(&HintViewLayer::present); }
