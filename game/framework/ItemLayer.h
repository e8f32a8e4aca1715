// ItemLayer: the base of the interactive item close-ups (MagicHand, Match, Mixer, Water, Pizza,
// Chocolate): a touchable picture of the item, optionally with the nodes of its own scene file on top,
// that reacts to taps by changing the item or by combining it with the item selected in the bar.
// Needs: engine ImageView and SceneReader, ItemManager, GameManager, SoundManager, NodeLookup.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/ImageView.h"

class ItemLayer : public engine::ImageView {
public:
    // Every close-up picture is drawn at this size, so a missing picture still fills the panel and the
    // scene-file nodes on top keep their places.
    static constexpr engine::Size SIZE{440, 440};
    static constexpr float FADE = 0.5f;                 // each half of changeTexture's swap
    static constexpr float CHANGE_SECONDS = 1.0f;       // changeTexture's callback comes after this

    // Shows `item`'s picture; loads `sceneFile` on top unless it is empty.
    bool initWithItemType(int item, const std::string& sceneFile);
    int getItemType() const { return item_; }           // the item shown now
    void setItemType(int item) { item_ = item; }
    engine::Node* getRoot() const { return root_; }     // the scene file's tree, or null

    // Runs `callback` when a touch ends on `widget` (no debounce, whatever the memo pad does).
    static void setWidgetEvent(engine::Widget* widget, std::function<void()> callback);
    // Swaps the picture with a fade out and in; 1 s after the start runs `callback` and plays the
    // success sound. Input is ignored and the navigation buttons hidden meanwhile.
    void changeTexture(const std::string& file, std::function<void()> callback = nullptr);

protected:
    // The create pattern of the close-ups: constructs T, runs its initWithItemType(item), returns it
    // autoreleased; null when the init fails.
    template <class T>
    static T* make(int item) {
        T* layer = new T();
        if (!layer->initWithItemType(item)) {
            layer->release();
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }
    // A named node of the scene file, under `parent` (default: the file's root). A missing one is logged
    // with the file and the name and replaced by an empty node, so the close-up still works.
    engine::Node* node(const std::string& name, engine::Node* parent = nullptr);
    virtual void onTap() {}                             // a touch ended on the picture
    static int selectedItem();                          // the bar's selection, 0 when none
    static void playEffect(const char* file, float volume);

    int item_ = 0;
    engine::Node* root_ = nullptr;
    std::string sceneFile_;
};
