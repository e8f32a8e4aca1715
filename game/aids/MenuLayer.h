// MenuLayer: the in-game menu over the play scene: back to the title, start again, the current hint, the
// settings, the memo pad, and two pages of the host (privacy policy, about). While it exists the menu
// flag is set and the memo pad is unavailable.
// Needs: BaseLayer, SceneManager, PlayStage, GameManager, MemoManager, ProgressManager, FrameLayer,
// SettingLayer, SoundManager, AdManager, NativeLauncher, engine SceneReader, Menu and widgets.
#pragma once

#include <functional>

#include "game/framework/BaseLayer.h"

namespace engine {
class Menu;
class Widget;
}
namespace Orlun {
class Scene;
}

class MenuLayer : public BaseLayer {
public:
    static constexpr uint8_t VEIL_OPACITY = 204;        // the dark veil the menu fades to
    static constexpr float VEIL_SECONDS = 0.5f;         // ... over this time
    static constexpr float HINT_X = 232;                // where the hint button is put, whatever the file says
    static constexpr float LINE_X = 408;                // and the (invisible) line button beside it
    static constexpr int HOST_PAGES_Z_ORDER = 3;        // the host's pictures over the menu's buttons
    // The host's pictures, found through the resource root.
    static constexpr const char* PRIVACY_PICTURE = "res/yszc.png";
    static constexpr const char* ABOUT_PICTURE = "res/cxx.png";
    static constexpr const char* SUPPORT_PICTURE = "res/kfqq.png";

    static MenuLayer* create();                         // not yet in a scene; sounds and starts the veil
    bool init() override;                               // the scene file, the host's pictures, the bindings
    void close();                                       // off its parent; the flags handed back at once
    void setupButtons();                                // binds every button of the scene file
    // Runs `callback` when a touch ends on the widget (ignored while the memo pad is shown).
    void setWidgetEvent(engine::Widget* widget, std::function<void()> callback);

    engine::Node* getRoot() const { return root_; }     // the loaded "MenuLayer.csb"
    engine::Menu* getHostMenu() const { return hostMenu_; }   // the two host pictures

protected:
    template <class T, class... Args>
    friend T* engine::createAndInit(Args&&... args);
    MenuLayer();
    ~MenuLayer() override;

private:
    void addHostPages();
    void back();
    void retry();
    void openSettings();
    void openMemo();
    void restoreFlags();                                // menu flag off, memo pad given back; once

    engine::Node* root_ = nullptr;
    engine::Widget* close_ = nullptr;
    engine::Widget* back_ = nullptr;
    engine::Widget* hint_ = nullptr;
    engine::Widget* retry_ = nullptr;
    engine::Widget* setting_ = nullptr;
    engine::Widget* memo_ = nullptr;
    engine::Widget* help_ = nullptr;
    engine::Widget* otherApp_ = nullptr;
    engine::Widget* share_ = nullptr;
    engine::Widget* review_ = nullptr;
    engine::Widget* aboutAs_ = nullptr;
    engine::Node* banner_ = nullptr;
    engine::Node* line_ = nullptr;
    engine::Menu* hostMenu_ = nullptr;
    Orlun::Scene* scene_ = nullptr;                     // the scene the menu opened over (not held)
    bool memoWasEnabled_ = false;
    bool flagsRestored_ = false;
};
