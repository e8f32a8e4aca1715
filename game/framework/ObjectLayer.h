// ObjectLayer: the base of every view (the hub room and every close-up). A view is built from its scene
// file (X::LAYER_NAME = "X.csb"), shows one face (the hub four: front, right, back, left), refreshes every
// widget from the saved progress in loadLayer(), and offers the services views share: turning between
// faces, blocking input briefly, pushing the next view, item and bonus pick-up widgets.
// Needs: BaseLayer, PlayStage (the play scene), ItemManager, FrameLayer, GameManager, NodeLookup, the
// data records.
//
// A new view class X: derive from ObjectLayer, give it `static constexpr const char* LAYER_NAME =
// "X.csb"`, a create() through engine::createAndInit<X>(), an init() that calls initWithFile(LAYER_NAME),
// looks up its widgets with find<T>() and ends with loadLayer(); then add one line for it to
// game/rooms/ViewCatalog.cpp (docs/game.md, "Adding a view").
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/framework/BaseLayer.h"
#include "game/framework/NodeLookup.h"

namespace engine {
class Node;
class Widget;
}

class ObjectLayer : public BaseLayer {
public:
    enum Direction { RIGHT = 1, LEFT = 3 };

    static constexpr float VIEW_WIDTH = 640;            // every view's box; the hub's is four walls wide
    static constexpr float VIEW_HEIGHT = 736;

    using BaseLayer::init;
    virtual bool init(const engine::Rect& rect);        // transparent, placed and sized by `rect`
    // The usual first steps of a view's init(): init(rect), load `fileName`, face 0 = its child "front".
    bool initWithFile(const std::string& fileName, const engine::Rect& rect = {0, 0, VIEW_WIDTH, VIEW_HEIGHT});

    virtual void switchThePoint(Direction direction);   // turn to the neighbouring face
    virtual void loadLayer();                           // refresh from the saved progress (base: logs "test")
    virtual void close(std::function<void()> callback); // inputTimer −1000, isTouch false, callback at once

    void touchBlock(float seconds);                     // block all input for `seconds` (dies with the view)
    void showNextLayer(ObjectLayer* view);              // push `view` on the play scene's stack
    void setItemEvent(int item, engine::Widget* widget);          // a pick-up for an inventory item
    void setBonusGameItem(int location, engine::Widget* widget);  // a gingerbread pick-up

    // Shared steps of the rooms' scripted actions:
    static void block(float seconds);                   // input ignored and scene buttons hidden for `seconds`
    static void giveGinger(int location);               // a find, reported to the play scene's counter
    void removeSelfAfter(float seconds);                // pops this view (the top one) after `seconds`
    bool isTopView() const;                             // this view is the play scene's topmost one
    static bool isHunt();                               // the game is cleared: the gingerbread hunt is on
    // A gift about to come with nothing spent for it and the bar full: shows the full-bar notice and
    // says true, so the caller stops (the item would be recorded and shown nowhere, lost for good).
    static bool refuseWhenBarFull();

    // Looks up a named node under `parent` (default: the view's scene file root); a missing node logs one
    // line "<scene file>: missing node '<name>'" and gives null.
    engine::Node* findNode(const std::string& name, engine::Node* parent = nullptr) const;
    // The same for a node of kind T, never null: a missing node (or one of another kind) is logged the
    // same way and an empty T of that name stands in for it, so the view still builds and shows.
    template <class T>
    T* find(const std::string& name, engine::Node* parent = nullptr) const {
        return NodeLookup::require<T>(lookupParent(parent), sceneFile_, name);
    }
    // A widget of any kind (image, button, panel, text), never null: an empty image stands in.
    engine::Widget* findWidget(const std::string& name, engine::Node* parent = nullptr) const;
    // Loads `fileName` as this view's scene file, adds it, and remembers it for the look-ups.
    engine::Node* loadSceneFile(const std::string& fileName);
    // Appends the scene file's child `name` to faces (a stand-in node when it is missing) and returns it.
    engine::Node* addFace(const std::string& name);
    engine::Node* getSceneRoot() const { return root_; }
    const std::string& getSceneFileName() const { return sceneFile_; }
    size_t getTouchBlockCount() const { return blocks_.size(); }   // input blocks of this view still up

    void onExit() override;                             // takes down the blocks this view still holds

    std::vector<engine::RefPtr<engine::Node>> faces;    // front, right, back, left (a close-up: one)
    int currentFace = 0;
    float switchDuration = 0.2f;
    float inputTimer = 0;

protected:
    ~ObjectLayer() override;

private:
    engine::Node* lookupParent(engine::Node* parent) const;
    void dropBlock(BaseLayer* block);
    void dropAllBlocks();

    engine::Node* root_ = nullptr;
    std::string sceneFile_;
    // The blocking layers of touchBlock, on the scene's content layer; their timed removal is an action of
    // this view, which stops when the view leaves, so the view takes them down itself then.
    std::vector<engine::RefPtr<BaseLayer>> blocks_;
};
