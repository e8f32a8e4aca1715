// ObjectLayer: the base of every view (the hub room and every close-up). A view is built from its scene
// file (X::LAYER_NAME = "X.csb"), shows one face (the hub four: front, right, back, left), refreshes every
// widget from the saved progress in loadLayer(), and offers the services views share: turning between
// faces, blocking input briefly, pushing the next view, item and bonus pick-up widgets.
// Needs: BaseLayer, GameScene (through SceneManager), ItemManager, BonusListLayer, FrameLayer,
// GameManager, the data records.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/framework/BaseLayer.h"

namespace engine {
class Node;
class Widget;
}

class ObjectLayer : public BaseLayer {
public:
    enum Direction { RIGHT = 1, LEFT = 3 };

    using BaseLayer::init;
    virtual bool init(const engine::Rect& rect);        // transparent, placed and sized by `rect`

    virtual void switchThePoint(Direction direction);   // turn to the neighbouring face
    virtual void loadLayer();                           // refresh from the saved progress (base: logs "test")
    virtual void close(std::function<void()> callback); // inputTimer −1000, isTouch false, callback at once

    void touchBlock(float seconds);                     // block all input for `seconds` (dies with the view)
    void showNextLayer(ObjectLayer* view);              // push `view` on the play scene's stack
    void setItemEvent(int item, engine::Widget* widget);          // a pick-up for an inventory item
    void setBonusGameItem(int location, engine::Widget* widget);  // a gingerbread pick-up

    // Looks up a named node under `parent` (default: the view's scene file root); a missing node logs one
    // line naming the view's scene file and the node, and gives null.
    engine::Node* findNode(const std::string& name, engine::Node* parent = nullptr) const;
    template <class T>
    T* find(const std::string& name, engine::Node* parent = nullptr) const {
        return dynamic_cast<T*>(findNode(name, parent));
    }
    // Loads `fileName` as this view's scene file, adds it, and remembers it for findNode.
    engine::Node* loadSceneFile(const std::string& fileName);
    engine::Node* getSceneRoot() const { return root_; }
    const std::string& getSceneFileName() const { return sceneFile_; }

    std::vector<engine::RefPtr<engine::Node>> faces;    // front, right, back, left (a close-up: one)
    int currentFace = 0;
    float switchDuration = 0.2f;
    float inputTimer = 0;

protected:
    ~ObjectLayer() override;

private:
    engine::Node* root_ = nullptr;
    std::string sceneFile_;
};
