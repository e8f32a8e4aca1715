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
#include "game/framework/SoundManager.h"

namespace {

constexpr float kCloseVolume = 0.5f;
constexpr const char* kNumber = "no";
constexpr const char* kCommaMark = "*";     // the table's stand-in for the first comma of a text
constexpr const char* kComma = ",";

// A node the view expects in its scene file; a missing one (or one of another kind) is logged and gives null.
template <class T>
T* findIn(engine::Node* parent, const char* name) {
    engine::Node* node = parent ? parent->getChildByName(name) : nullptr;
    T* found = dynamic_cast<T*>(node);
    if (!found) engine::log("%s: no node \"%s\" of the expected kind", Constants::HintViewLayer::NAME, name);
    return found;
}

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

    panel_ = findIn<engine::Node>(root_, Constants::HintViewLayer::TEXTURE);
    number_ = findIn<engine::Text>(root_, kNumber);
    close_ = findIn<engine::Button>(panel_, Constants::HintViewLayer::CLOSE);
    text_ = findIn<engine::Text>(panel_, Constants::HintViewLayer::TEXT);

    if (number_) number_->setString(std::to_string(hint->getHintId()));
    std::string text = hint->getHintText();
    if (text_) text_->setString(text);
    if (CsvData* table = hint->getTable()) table->output();
    // Only the first comma is stored as a mark: a later "*" is a real asterisk.
    if (size_t mark = text.find(kCommaMark); mark != std::string::npos) {
        text.replace(mark, 1, kComma);
        if (text_) text_->setString(text);
    }
    if (text_) text_->setScale(TEXT_SCALE);
    setWidgetEvent(close_, [this] { close(); });
    if (text_ && text_->getContentSize().width >= OVERFLOW_WIDTH) engine::log("はみだし%d", hint->getHintId());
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
    if (HintViewLayer* view = create(hint)) content->addChild(view, SHOWN_Z_ORDER);
}

void HintViewLayer::registerPresenter() { ProgressManager::setHintPresenter(&HintViewLayer::present); }
