// GameScene: the play scene. A header (the item bar and the gingerbread counter) and a footer (back,
// left, right) frame the stack of views whose top is on screen; it counts play time and touches, opens
// the memo pad on a swipe from the right edge, and on first entry runs the opening.
// Needs: Orlun::Scene, Interface, ObjectLayer, ItemListLayer, BonusListLayer, HomeLayer, Opening,
// MemoManager, GameManager, SoundManager, DataManager, ProgressManager, CsvManager, NativeLauncher.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "game/app/OrlunScene.h"

namespace engine {
class Node;
class Button;
class Widget;
}
class ObjectLayer;
class ItemListLayer;
class BonusListLayer;

class GameScene : public Orlun::Scene {
public:
    static GameScene* create();
    bool init() override;

    ObjectLayer* getFirstRoom();                        // a new hub room
    void setupDefaultRoom();
    void addObjectLayer(ObjectLayer* view);             // push
    void removeObjectLayer();                           // pop the top view (never the hub)
    void removeObjectLayer(int count);
    void loadObjectLayers();                            // loadLayer() on every visible view, bottom to top
    void setBtnVisble(ObjectLayer* view);               // the navigation rule for `view` on top
    void setBtnVisble(bool left, bool right, bool back);
    void hiddenButtons();                               // header and footer
    void showButtons();
    void setTouchBlockEnabled(bool enabled);
    void setVisibleAds();
    void setVisibleAds(bool headerStrip, bool footerStrip);
    void save();                                        // play time (whole seconds) and touch count
    void update(float dt) override;

    void touch(float x, float y) override;
    void touchMoved(float x, float y) override;
    void touchEnded(float x, float y) override;
    void touchCancelled(float x, float y) override;
    using Orlun::Scene::touch;
    using Orlun::Scene::touchMoved;
    using Orlun::Scene::touchEnded;
    using Orlun::Scene::touchCancelled;

    void setWidgetEvent(engine::Widget* widget, std::function<void()> callback);
    void setupButtons();
    void setTouchEvent();

    const std::vector<engine::RefPtr<ObjectLayer>>& getStack() const { return stack_; }
    ObjectLayer* getTopView() const;
    ItemListLayer* getItemList() const { return itemList_; }
    BonusListLayer* getBonusList() const { return bonusList_; }
    float getPlayTime() const { return playTime_; }
    int getTouchCount() const { return touchCount_; }
    void setPlayTime(float seconds) { playTime_ = seconds; }
    void setTouchCount(int count) { touchCount_ = count; }
    engine::Node* getHeader() const { return header_; }
    engine::Node* getFooter() const { return footer_; }
    engine::Button* getBackButton() const { return backButton_; }
    engine::Button* getLeftButton() const { return leftButton_; }
    engine::Button* getRightButton() const { return rightButton_; }
    engine::Node* getViewContainer() const { return viewContainer_; }
    engine::Widget* getTouchBlocker() const { return touchBlocker_; }
    engine::Widget* getCloud(int which) const { return which == 1 ? cloud1_ : cloud2_; }   // 1 or 2
    engine::Vec2 getTouchStart() const { return touchStart_; }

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
