// PlayStage: what the framework, the aids, the rooms and the ending view need of the play scene, declared
// here so that they reach it without including it: the stack of views, the header and footer buttons,
// the item bar, the gingerbread counter, the play counters and the menu. GameScene implements it.
// current() is the scene manager's current scene when that is the play scene (its type tested, as every
// reach for the play scene does), else null.
// Needs: SceneManager (current() only).
#pragma once

class ObjectLayer;
class ItemListLayer;
class BonusListLayer;

class PlayStage {
public:
    static PlayStage* current();                        // the current scene as the play scene, or null

    // The views' stack.
    virtual ObjectLayer* getTopView() const = 0;        // the view on screen, or null
    virtual void addObjectLayer(ObjectLayer* view) = 0;             // push
    virtual void removeObjectLayer() = 0;                           // pop the top view (never the hub)
    virtual void removeObjectLayer(int count) = 0;                  // that many pops in a row

    // The header and the footer.
    virtual void setBtnVisble(ObjectLayer* view) = 0;               // the navigation rule for `view` on top
    virtual void setBtnVisble(bool left, bool right, bool back) = 0;
    virtual void hiddenButtons() = 0;                   // hides header and footer
    virtual void showButtons() = 0;
    virtual void setTouchBlockEnabled(bool enabled) = 0;    // false: back off, the touch blocker takes taps
    virtual void setVisibleAds() = 0;                   // the banners placed, strips hidden

    // What the header holds, and the menu it opens.
    virtual ItemListLayer* getItemList() const = 0;     // the inventory bar
    virtual BonusListLayer* getBonusList() const = 0;   // the gingerbread counter (aids/BonusListLayer.h)
    virtual bool addGinger(int location) = 0;           // the counter counts a find; false: no counter
    virtual void openMenu() = 0;                        // the menu over the play scene

    // The play counters.
    virtual void save() = 0;                            // play time and touch count stored
    virtual void setPlayTime(float seconds) = 0;
    virtual void setTouchCount(int count) = 0;

protected:
    ~PlayStage() = default;
};
