/*
 * Loads the settings scene and keeps its three switches in step with the stored data. setupButton
 * draws a switch from getFlg and binds its tap to toggle; a tap then goes through setFlg, which
 * writes to DataManager, and reads the result back through getFlg to place the knob. The layer
 * caches no switch state: the node's name is the key that picks the setting, so the names in the
 * scene file must match the ones tested here.
 */
#include "game/aids/SettingLayer.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/loader/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "game/constants/Constants.h"
#include "game/data/DataManager.h"
#include "game/framework/NodeLookup.h"
#include "game/framework/SoundManager.h"
#include "game/framework/WayBack.h"
#include "game/host/NativeLauncher.h"

namespace Names = Constants::SettingLayer;

namespace {

constexpr float kButtonVolume = 0.5f;
constexpr float kKnobEaseRate = 2;
constexpr const char* kKnob = "button";
constexpr const char* kImage = "image";
constexpr const char* kLabel = "label";
constexpr const char* kOnMark = "on";

engine::Node* part(engine::Node* parent, const char* name) {
    return NodeLookup::require<engine::Node>(parent, Names::NAME, name);
}

engine::Widget* findWidget(engine::Node* parent, const char* name) {
    return NodeLookup::require<engine::Widget, engine::Button>(parent, Names::NAME, name);
}

}  // namespace

SettingLayer* SettingLayer::create() { return engine::createAndInit<SettingLayer>(); }

bool SettingLayer::init() {
    if (!BaseLayer::init(engine::Color4B::TRANSPARENT_BLACK)) return false;
    root_ = engine::SceneReader::load(Names::NAME);
    root_->setOpacity(255);
    addChild(root_);

    engine::Widget* close = WayBack::require<engine::Widget>(root_, Names::NAME, Names::CLOSE);
    setWidgetEvent(close, [this, close] {
        // Touch goes off before the sound and the removal, so a second tap cannot run the close
        // again.
        close->setTouchEnabled(false);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, kButtonVolume);
        engine::RefPtr<SettingLayer> self(this);    // the parent may hold the last reference
        removeFromParent();
    });
    part(root_, Names::BLACK);
    for (const char* name : {Names::SE, Names::BGM, VIB}) setupButton(findWidget(root_, name));
    return true;
}

bool SettingLayer::getFlg(const std::string& name) {
    DataManager* data = DataManager::getInstance();
    if (name == Names::BGM) return data->getBgmVolume() == ON_VOLUME;
    if (name == Names::SE) return data->getSeVolume() == ON_VOLUME;
    if (name == VIB) return data->isVib();
    engine::log("%s: no setting for the switch \"%s\"", Names::NAME, name.c_str());
    return false;
}

void SettingLayer::setFlg(const std::string& name) {
    DataManager* data = DataManager::getInstance();
    // A volume turns on only from silence: a level in between (shown as off) is first set to 0, so the
    // switch never jumps to full from a state the player did not see as on.
    if (name == Names::BGM) {
        // With 40 stored, the first tap saves 0 and the switch still shows off; the next tap saves
        // 100 and it shows on.
        const bool on = data->getBgmVolume() == 0;
        data->saveBgmVolume(on ? ON_VOLUME : 0);
        // The track goes on where it is; only its loudness changes.
        engine::Audio::get().setMusicVolume(on ? SoundManager::getInstance()->getMusicFactor() : 0.0f);
    } else if (name == Names::SE) {
        data->saveSeVolume(data->getSeVolume() == 0 ? ON_VOLUME : 0);
    } else if (name == VIB) {
        data->saveVibFlg(!data->isVib());
    } else {
        engine::log("%s: no setting for the switch \"%s\"", Names::NAME, name.c_str());
    }
}

// A null widget is passed over, and the loop in init goes on to the next switch. The knob is put
// in place at once here, by x alone; only a tap makes it travel.
void SettingLayer::setupButton(engine::Widget* widget) {
    if (!widget) return;
    const bool on = getFlg(widget->getName());
    part(widget, kOnMark)->setVisible(on);
    part(widget, kKnob)->setPositionX(on ? KNOB_ON_X : KNOB_OFF_X);
    part(widget, kImage)->setVisible(true);
    part(widget, kLabel)->setVisible(false);
    setWidgetEvent(widget, [this, widget] { toggle(widget); });
}

void SettingLayer::toggle(engine::Widget* widget) {
    const std::string& name = widget->getName();
    setFlg(name);
    NativeLauncher::vibration();
    // Read back rather than inverted, because a tap at an in-between volume stores 0 and leaves
    // the switch off. The sound, the mark and the knob all follow this value.
    const bool on = getFlg(name);
    SoundManager::getInstance()->soundEffect(on ? SoundManager::fileName::SE_ON : SoundManager::fileName::SE_OFF,
                                             kButtonVolume);
    // A second tap while the knob travels would toggle back unseen.
    widget->setTouchEnabled(false);
    // The switch runs its own unlock, timed by the same 0.2 seconds as the knob's travel, so touch
    // returns as the knob arrives.
    widget->runAction(engine::Sequence::create(engine::Delay::create(SWITCH_SECONDS),
                                               engine::CallFunc::create([widget] { widget->setTouchEnabled(true); })));
    part(widget, kOnMark)->setVisible(on);
    // MoveTo takes a whole position, so the y is given too, although only x differs between on and
    // off.
    part(widget, kKnob)->runAction(engine::EaseInOut::create(
        engine::MoveTo::create(SWITCH_SECONDS, {on ? KNOB_ON_X : KNOB_OFF_X, KNOB_Y}), kKnobEaseRate));
}
