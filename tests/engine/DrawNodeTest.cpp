// The drawing node: segments and dots in node space, pen colours under the node's tint and opacity.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Director.h"
#include "engine/render/DrawList.h"
#include "engine/scene/DrawNode.h"
#include "support/SceneFixture.h"

using namespace engine;

namespace {

// Set pen_ before calling frameCommands: that method builds the draw list of the whole scene and
// keeps only the commands whose node is pen_, so whatever else the scene draws cannot upset the
// counts.
class DrawNodeTest : public testing_support::SceneFixture {
protected:
    std::vector<DrawCommand> frameCommands() const {
        DrawList list;
        Director::instance().buildDrawList(list);
        std::vector<DrawCommand> mine;
        for (const DrawCommand& c : list.commands())
            if (c.node == pen_) mine.push_back(c);
        return mine;
    }
    DrawNode* pen_ = nullptr;
};

TEST_F(DrawNodeTest, DrawsSegmentsAndDotsInNodeSpaceInOrder) {
    pen_ = DrawNode::create();
    pen_->setPosition(10, 20);
    pen_->setScale(2);
    scene_->addChild(pen_);
    EXPECT_EQ(pen_->getLineWidth(), 1);
    pen_->drawSegment({0, 0}, {30, 40}, 3, {1, 0, 0, 1});
    pen_->drawDot({5, 5}, 4, {0, 0, 1, 0.5f});
    EXPECT_EQ(pen_->getShapeCount(), 2u);

    const auto commands = frameCommands();
    ASSERT_EQ(commands.size(), 2u);
    const DrawCommand& segment = commands[0];
    EXPECT_EQ(segment.kind, DrawCommand::Kind::Segment);
    EXPECT_EQ(segment.from, Vec2(0, 0));
    EXPECT_EQ(segment.to, Vec2(30, 40));
    // The thickness 3 given to drawSegment stays 3 under the node's scale of 2. The end point is
    // unscaled too, and only the transform maps it: 30 * 2 + 10 = 70 and 40 * 2 + 20 = 100.
    EXPECT_EQ(segment.radius, 3);
    EXPECT_EQ(segment.color, (Color4B{255, 0, 0, 255}));
    // Node space: the node's transform travels with the command.
    EXPECT_EQ(segment.world.apply({30, 40}), Vec2(70, 100));
    const DrawCommand& dot = commands[1];
    EXPECT_EQ(dot.kind, DrawCommand::Kind::Dot);
    EXPECT_EQ(dot.from, Vec2(5, 5));
    EXPECT_EQ(dot.radius, 4);
    // Float channels become bytes by rounding: 0.5 * 255 = 127.5 gives 128.
    EXPECT_EQ(dot.color, (Color4B{0, 0, 255, 128}));
}

TEST_F(DrawNodeTest, PensFadeWithTheNodeAndClearEmptiesIt) {
    Node* parent = Node::create();
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    scene_->addChild(parent);
    pen_ = DrawNode::create();
    parent->addChild(pen_);
    pen_->drawSegment({0, 0}, {1, 1}, 1, {1, 1, 1, 1});
    pen_->setColor({255, 0, 255});
    auto commands = frameCommands();
    ASSERT_EQ(commands.size(), 1u);
    // The white pen takes the node's tint channel by channel, and the parent's opacity of 128
    // arrives through the cascade as alpha.
    EXPECT_EQ(commands[0].color, (Color4B{255, 0, 255, 128}));
    pen_->setOpacity(0);
    EXPECT_TRUE(frameCommands().empty());
    // Opacity goes back to full first, so that the empty frame below can only come from clear.
    pen_->setOpacity(255);
    pen_->clear();
    EXPECT_EQ(pen_->getShapeCount(), 0u);
    EXPECT_TRUE(frameCommands().empty());
}

}  // namespace
