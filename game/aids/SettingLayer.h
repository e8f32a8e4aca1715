// SettingLayer: the settings screen over the menu: three switches (music, sound effects, vibration),
// each stored at once, and a close button.
// Needs: BaseLayer, DataManager, SoundManager, NativeLauncher, engine SceneReader, widgets and actions.
#pragma once

#include <string>

#include "game/framework/BaseLayer.h"

namespace engine {
class Widget;
}

class SettingLayer : public BaseLayer {
public:
    static constexpr const char* VIB = "vib";           // the vibration switch (the others: Constants::SettingLayer)
    static constexpr int ON_VOLUME = 100;               // what a switch stores for a volume turned on
    static constexpr float KNOB_ON_X = 124;             // the knob's x in its switch, on
    static constexpr float KNOB_OFF_X = 68;             // ... off
    static constexpr float KNOB_Y = 61.8f;              // the knob's y after a tap
    static constexpr float SWITCH_SECONDS = 0.2f;       // the knob's travel, and the switch's lock after a tap

    static SettingLayer* create();                      // not yet in a scene
    bool init() override;                               // the scene file, close and the three switches

    // A switch's state by its node name ("bgm", "se", "vib"): a volume is on only at exactly 100.
    static bool getFlg(const std::string& name);
    // Toggles and stores it (a volume goes to 100 from 0, else to 0); music takes its new volume at once.
    static void setFlg(const std::string& name);
    void setupButton(engine::Widget* widget);           // shows a switch's state and wires its tap

    engine::Node* getRoot() const { return root_; }     // the loaded "SettingLayer.csb"

protected:
    template <class T, class... Args>
    friend T* engine::createAndInit(Args&&... args);
    SettingLayer() = default;

private:
    void toggle(engine::Widget* widget);

    engine::Node* root_ = nullptr;
};
