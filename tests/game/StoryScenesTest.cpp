// The scene files of the screens around play: each screen builds from its file with every node its code
// looks up, of the kind it needs, and the loader has nothing to say about the file; the notices and
// pages carry their words as text.
#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/aids/TutorialLayer.h"
#include "game/constants/CsvConstants.h"
#include "game/data/Item.h"
#include "game/rooms/Opening.h"
#include "game/scenes/ClearScene.h"
#include "game/scenes/Ending.h"
#include "game/scenes/TitleScene.h"
#include "tests/game/StoryFixture.h"

namespace {

class StoryScenesTest : public StoryFixture {
protected:
    // The log lines since the last call that tell of a broken scene file or a missing node.
    static std::vector<std::string> faults() {
        std::vector<std::string> found;
        for (const std::string& line : engine::LogBook::takeNew()) {
            if (line.rfind("SceneReader:", 0) == 0 || line.find("missing node") != std::string::npos ||
                line.find("not of the kind") != std::string::npos || line.find("cannot load") != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }

    // Every text under `node`, in tree order.
    static void texts(const engine::Node* node, std::vector<std::string>* out) {
        if (const auto* text = dynamic_cast<const engine::Text*>(node)) out->push_back(text->getString());
        for (const engine::Node* child : node->getChildren()) texts(child, out);
    }
    static bool saysSomething(const engine::Node* node) {
        std::vector<std::string> words;
        texts(node, &words);
        return std::any_of(words.begin(), words.end(), [](const std::string& w) { return !w.empty(); });
    }
};

TEST_F(StoryScenesTest, TheTitleAndBothClearVariantsBuildWhole) {
    engine::LogBook::takeNew();
    run(SceneManager::TITLE);
    EXPECT_EQ(faults(), std::vector<std::string>{});
    EXPECT_TRUE(saysSomething(SceneManager::getInstance()->getCurrentScene()));

    for (bool allFound : {false, true}) {
        SCOPED_TRACE(allFound ? "all found" : "first clear");
        if (allFound) {
            for (int id = 1101; id <= 1109; ++id) Item::createWithId(id)->setValue(CsvConstants::Keys::Item::IS_GET, "1");
        }
        run(SceneManager::CLEAR);
        ClearScene* scene = SceneManager::getInstance()->currentSceneAs<ClearScene>();
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->isAllFound(), allFound);
        scene->showFrameLayer();
        runUntil(now() + 2.1);
        EXPECT_EQ(faults(), std::vector<std::string>{});
        EXPECT_TRUE(saysSomething(scene->getPanel()));
        const auto* next = dynamic_cast<const engine::Button*>(scene->getNextButton());
        ASSERT_NE(next, nullptr);
        EXPECT_FALSE(next->getTitleText().empty());
    }
}

TEST_F(StoryScenesTest, TheOpeningTheEndingAndTheTutorialBuildWhole) {
    GameScene* game = runGame();
    testing_support::frames(1);
    engine::LogBook::takeNew();
    engine::RefPtr<Opening> opening(Opening::create());
    engine::RefPtr<Ending> ending(Ending::create());
    engine::RefPtr<TutorialLayer> tutorial(TutorialLayer::create());
    EXPECT_EQ(faults(), std::vector<std::string>{});
    for (const char* picture : {"1", "2", "3"}) {
        EXPECT_TRUE(saysSomething(opening->getSceneRoot()->getChildByName(picture))) << picture;
    }
    // Each page teaches in words, and starts transparent in the file.
    for (int i = 0; i < TutorialLayer::PAGE_COUNT; ++i) {
        EXPECT_TRUE(saysSomething(tutorial->getPage(i))) << "page " << i;
        EXPECT_EQ(tutorial->getPage(i)->getOpacity(), 0) << "page " << i;
    }
    EXPECT_NE(game, nullptr);
}

}  // namespace
