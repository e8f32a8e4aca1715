// The view catalogue: every registered view builds on a play scene from its own scene file, under its
// class name, with every node its code looks up present in that file.
#include <set>

#include "PlayFixture.h"

namespace {

// Lines of the look-ups that found no node (or one of another kind).
bool isLookupFault(const std::string& line) {
    return line.find("missing node") != std::string::npos || line.find("not of the kind") != std::string::npos;
}

}  // namespace

class ViewCatalogTest : public PlayFixture {};

TEST_F(ViewCatalogTest, EveryViewBuildsUnderItsNameWithEveryNodeItLooksUp) {
    ASSERT_FALSE(ViewCatalog::entries().empty());
    for (const ViewCatalog::Entry& entry : ViewCatalog::entries()) {
        SCOPED_TRACE(entry.name);
        restartPlay();
        GameScene* game = runReturningGame();
        engine::LogBook::takeNew();

        ObjectLayer* view = ViewCatalog::create(entry.name);
        ASSERT_NE(view, nullptr) << "its init failed";
        game->addObjectLayer(view);
        testing_support::frames(2);
        EXPECT_EQ(GameInspector::className(*view), entry.name);
        EXPECT_EQ(view->getSceneFileName(), std::string(entry.name) + ".csb");
        EXPECT_FALSE(view->faces.empty());
        for (const std::string& line : engine::LogBook::takeNew()) EXPECT_FALSE(isLookupFault(line)) << line;
    }
}

TEST_F(ViewCatalogTest, NamesAreUniqueAndUnknownNamesGiveNothing) {
    std::set<std::string> names;
    for (const ViewCatalog::Entry& entry : ViewCatalog::entries()) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name << " is listed twice";
        EXPECT_EQ(ViewCatalog::find(entry.name), &entry);
    }
    EXPECT_EQ(ViewCatalog::find("NoSuchView"), nullptr);
    EXPECT_EQ(ViewCatalog::create("NoSuchView"), nullptr);
    EXPECT_EQ(ViewCatalog::find("homelayer"), nullptr) << "names are exact";
}
