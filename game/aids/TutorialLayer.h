// TutorialLayer: the dimmed overlay of six pages that teaches the controls and the aids (tapping, press
// and hold, swiping, the music settings, the memo pad, the hint), shown once at the end of the opening.
// A tap on "touch" turns the page, "skip" ends it all. It claims every touch while it exists, and its
// creation completes TUTORIAL_SHOWN, so later play scenes start straight in the hub room.
// Needs: BaseLayer, GameManager (the tutorial-open flag, the touch block), ProgressManager, MemoManager,
// SceneManager and PlayStage (the header and footer once it goes), engine Button and ImageView.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "game/framework/BaseLayer.h"

namespace engine {
class Button;
class ImageView;
}

class TutorialLayer : public BaseLayer {
public:
    static constexpr int PAGE_COUNT = 6;               // tap, press and hold, swipe, music, memo, hint

    static TutorialLayer* create();                     // autoreleased; null when it cannot be built
    using BaseLayer::init;
    bool init() override;                               // builds the pages and starts their fade-in
    bool onTouchBegan(engine::Touch* touch) override;   // claims every touch, wherever it lands

    int getCurrentPage() const { return currentPage_; } // 0 to 5; PAGE_COUNT once the last page has gone
    engine::ImageView* getPage(int index) const { return pages_.at(index).get(); }
    engine::Button* getSkipButton() const { return skipButton_; }
    engine::Button* getTouchTarget() const { return touchTarget_; }
    static TutorialLayer* find(const engine::Node* scene);  // the tutorial among a scene's children, or null

protected:
    TutorialLayer();
    ~TutorialLayer() override;                          // clears the flag, lays out the play scene again

private:
    template <class T, class... Args>
    friend T* engine::createAndInit(Args&&... args);

    void turn();
    void skip();
    void leave();
    void fadeOutThenLeave();

    std::vector<engine::RefPtr<engine::ImageView>> pages_;
    int currentPage_ = 0;
    engine::Button* touchTarget_ = nullptr;
    engine::Button* skipButton_ = nullptr;
};
