// GameScene: the play scene. A header (the item bar and the gingerbread counter) and a footer (back,
// left, right) frame the stack of views whose top is on screen; it counts play time and touches, opens
// the memo pad on a swipe from the right edge, and on first entry runs the opening. The framework, the
// aids and the rooms reach it as a PlayStage.
// Needs: Orlun::Scene, PlayStage, Interface, ObjectLayer, ItemListLayer, BonusListLayer, MenuLayer,
// HomeLayer, Opening, MemoManager, GameManager, SoundManager, DataManager, ProgressManager, CsvManager,
// NativeLauncher.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "game/app/OrlunScene.h"
#include "game/framework/PlayStage.h"

namespace engine {
class Node;
class Button;
class Widget;
}
class ObjectLayer;
class ItemListLayer;
class BonusListLayer;

class GameScene : public Orlun::Scene, public PlayStage {
public:
    static GameScene* create();                         // a built scene, autoreleased; null when init fails
    bool init() override;                               // the scene file, bar, counter, hub room, start timers

    ObjectLayer* getFirstRoom();                        // a new hub room
    void setupDefaultRoom();                            // the hub room becomes the only view
    void addObjectLayer(ObjectLayer* view) override;    // push: on screen, the view below hidden, switch sound
    void removeObjectLayer() override;                  // pop the top view (never the hub): save, refresh below
    void removeObjectLayer(int count) override;         // that many pops in a row
    void loadObjectLayers();                            // loadLayer() on every visible view, bottom to top
    void setBtnVisble(ObjectLayer* view) override;      // the navigation rule for `view` on top
    void setBtnVisble(bool left, bool right, bool back) override;   // the three buttons directly, in that order
    void hiddenButtons() override;                      // hides header and footer
    void showButtons() override;                        // shows header and footer
    void setTouchBlockEnabled(bool enabled) override;   // false: back button off, the touch blocker takes taps
    void setVisibleAds() override;                      // places them, strips hidden; shown after the tutorial
    void setVisibleAds(bool headerStrip, bool footerStrip);    // places them; strips as given, visibility kept
    void save() override;                               // play time (whole seconds) and touch count
    bool addGinger(int location) override;              // the counter in the header counts a find
    void openMenu() override;                           // the menu over this scene
    void update(float dt) override;                     // play time grows

    // The touch hooks fed by the forwarder (Interface); the first three go on to the top view.
    void touch(float x, float y) override;              // counts the touch (not under the menu or tutorial)
    void touchMoved(float x, float y) override;         // the memo swipe
    void touchEnded(float x, float y) override;         // forgets where the touch began
    void touchCancelled(float x, float y) override;     // the same, not passed on
    using Orlun::Scene::touch;
    using Orlun::Scene::touchMoved;
    using Orlun::Scene::touchEnded;
    using Orlun::Scene::touchCancelled;

    void setWidgetEvent(engine::Widget* widget, std::function<void()> callback);   // as BaseLayer's
    void setupButtons();                                // wires back, left and right
    void setTouchEvent();                               // the forwarder at global z 255

    const std::vector<engine::RefPtr<ObjectLayer>>& getStack() const { return stack_; }   // bottom to top
    ObjectLayer* getTopView() const override;           // the view on screen, or null
    ItemListLayer* getItemList() const override { return itemList_; }       // the inventory bar (in the header)
    BonusListLayer* getBonusList() const override { return bonusList_; }    // the gingerbread counter (in the header)
    float getPlayTime() const { return playTime_; }     // seconds, the stored ones included
    int getTouchCount() const { return touchCount_; }   // counted touches, the stored ones included
    void setPlayTime(float seconds) override { playTime_ = seconds; }       // the menu's new game, tests, tools
    void setTouchCount(int count) override { touchCount_ = count; }         // the same
    engine::Node* getHeader() const { return header_; }             // the scene file's "header"
    engine::Node* getFooter() const { return footer_; }             // the scene file's "footer"
    engine::Button* getBackButton() const { return backButton_; }   // footer "back"
    engine::Button* getLeftButton() const { return leftButton_; }   // footer "left"
    engine::Button* getRightButton() const { return rightButton_; } // footer "right"
    engine::Node* getViewContainer() const { return viewContainer_; }   // the scene file's "layer"
    engine::Widget* getTouchBlocker() const { return touchBlocker_; }   // the scene file's child with tag 0
    engine::Widget* getCloud(int which) const { return which == 1 ? cloud1_ : cloud2_; }   // "cloud1" or "cloud2"
    engine::Vec2 getTouchStart() const { return touchStart_; }      // (0, 0) while no touch is down

protected:
    ~GameScene() override;

private:
    void loadSceneFile();                               // the nodes of "GameScene.csb"
    void dropView(ObjectLayer* view);                   // the end of a pop: out of the container and the stack

    engine::Node* header_ = nullptr;
    engine::Node* footer_ = nullptr;
    engine::Node* viewContainer_ = nullptr;
    engine::Widget* touchBlocker_ = nullptr;
    engine::Button* backButton_ = nullptr;
    engine::Button* leftButton_ = nullptr;
    engine::Button* rightButton_ = nullptr;
    engine::Node* decoration1_ = nullptr;
    engine::Node* decoration2_ = nullptr;
    engine::Widget* cloud1_ = nullptr;
    engine::Widget* cloud2_ = nullptr;
    ItemListLayer* itemList_ = nullptr;
    BonusListLayer* bonusList_ = nullptr;
    std::vector<engine::RefPtr<ObjectLayer>> stack_;
    float playTime_ = 0;
    int touchCount_ = 0;
    engine::Vec2 touchStart_;
};
