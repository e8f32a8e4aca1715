// Node: the element of the scene tree. Everything on screen is a node: it has a name and a tag, children,
// a transform (position, anchor, content size, scale, rotation), visibility, opacity and a tint, a local
// and a global z-order, and it runs actions and timers.
// Needs: Ref, Geometry; the director (for actions, timers and touch listeners).
//
// Order: children are drawn by local z-order (negative ones before the parent, the rest after it), equal
// values in order of adding. A global z-order other than 0 moves a node (and its subtree's drawing order
// among equals) across the whole tree: drawing and touch dispatch sort by global z-order first, stable in
// tree order.
//
// Running: a node is running while it is in the tree of the running scene (of both scenes during a
// fade). Actions and timers added to a node that is not running wait, paused, until it runs; removing a
// node from its parent (with cleanup, the default) stops them and drops its touch listeners.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Action;
class TouchListener;
class DrawList;

class Node : public Ref {
public:
    static Node* create();                                  // an empty node, autoreleased
    virtual bool init();                                    // true; subclasses chain to it

    // Identity
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    virtual std::string getDescription() const;             // class and name, for log lines ("Node 'front'")

    // Children (looked up among the direct children only; the first match in child order wins)
    void addChild(Node* child);                             // at the child's own local z (0 unless set)
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getParent() const { return parent_; }
    const std::vector<Node*>& getChildren() const;         // sorted by local z-order, stable
    size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByName(std::string_view name) const { return dynamic_cast<T*>(getChildByName(name)); }
    void removeFromParent();                                // with cleanup
    void removeFromParentAndCleanup(bool cleanup);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);    // the first child with that tag
    void removeChildByName(std::string_view name, bool cleanup = true);
    void removeAllChildren();                               // with cleanup
    bool isAncestorOf(const Node* node) const;

    // Visibility, opacity and colour
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    bool isVisibleInTree() const;                           // this node and every ancestor visible
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const;                    // own opacity times cascading ancestors'
    virtual void setColor(const Color3B& color) { color_ = color; }
    const Color3B& getColor() const { return color_; }
    Color3B getDisplayedColor() const;                      // own tint times cascading ancestors'
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }   // children inherit opacity
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }       // children inherit the tint
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // Transform
    void setPosition(const Vec2& position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setAnchorPoint(const Vec2& anchor) { anchor_ = anchor; }      // (0,0) lower left, (1,1) upper right
    const Vec2& getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(const Size& size) { contentSize_ = size; }
    const Size& getContentSize() const { return contentSize_; }
    void setScale(float scale) { scaleX_ = scaleY_ = scale; }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
    void setScaleX(float sx) { scaleX_ = sx; }
    void setScaleY(float sy) { scaleY_ = sy; }
    float getScale() const { return scaleX_; }              // the x scale (scenes never scale unevenly)
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degreesClockwise) { rotation_ = degreesClockwise; }
    float getRotation() const { return rotation_; }
    Affine getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Affine getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Rect getBoundingBox() const;                            // the content box in the parent's space

    // Z-order
    void setLocalZOrder(int z);                             // re-sorts among siblings (stable)
    int getLocalZOrder() const { return localZ_; }
    void setGlobalZOrder(float z) { globalZ_ = z; }
    float getGlobalZOrder() const { return globalZ_; }

    // Running
    bool isRunning() const { return running_; }
    virtual void onEnter();                                 // entered the running scene (recursive)
    virtual void onExit();                                  // left it (recursive)
    void cleanup();                                         // stops actions and timers, drops listeners (recursive)

    // Actions (see actions/Action.h)
    Action* runAction(Action* action);                      // starts at once if running, else when it enters
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Timers
    void scheduleUpdate();                                  // update(dt) every frame while running
    void scheduleClockUpdate();                             // the same for an update that only counts time
    void unscheduleUpdate();
    virtual void update(float dt) {}
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAll();                                   // the update and every keyed timer
    bool isScheduled(const std::string& key) const;

    // Touch listeners attached to this node (scene-graph priority; see input/TouchListener.h)
    void addTouchListener(TouchListener* listener);         // retained while attached
    void removeTouchListener(TouchListener* listener);
    void removeAllTouchListeners();
    const std::vector<TouchListener*>& getTouchListeners() const { return listeners_; }

    // Drawing: called by the director's visit with the node's world transform; the base draws nothing.
    virtual void draw(DrawList& list, const Affine& world);
    // Walks the visible subtree in drawing order (children of negative local z, this node, the other
    // children) with each node's world transform; drawing and touch dispatch share this one order.
    using Visitor = std::function<void(Node& node, const Affine& world)>;
    void visitVisible(const Visitor& visitor, const Affine& parentWorld = Affine::identity());

protected:
    Node();
    ~Node() override;

    // Called when the child list changes order (subclasses that cache layout may listen).
    virtual void onChildrenChanged() {}
    // The description of getDescription(): "Kind 'name'", or the kind alone for a node without a name.
    std::string describeAs(const char* kind) const;

private:
    template <class T, class... Args>
    friend T* createAndInit(Args&&... args);
    friend class Director;
    friend class DrawList;
    void insertChild(Node* child, int localZ);
    void sortChildrenIfNeeded() const;
    void detachChild(Node* child, bool cleanup);

    std::string name_;
    int tag_ = -1;
    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool childrenDirty_ = false;
    unsigned arrival_ = 0;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    int localZ_ = 0;
    float globalZ_ = 0;

    bool running_ = false;
    std::vector<TouchListener*> listeners_;
};

}  // namespace engine
