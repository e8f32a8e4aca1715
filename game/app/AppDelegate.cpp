#include "game/app/AppDelegate.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Fonts.h"
#include "game/aids/HintViewLayer.h"
#include "game/app/KeyActions.h"
#include "game/app/SceneManager.h"
#include "game/constants/Constants.h"
#include "game/constants/CsvConstants.h"
#include "game/data/CsvManager.h"
#include "game/data/ProgressManager.h"
#include "game/framework/FrameLayer.h"
#include "game/framework/SoundManager.h"
#include "game/framework/TextureManager.h"
#include "game/host/AdManager.h"
#include "game/host/NativeFunctions.h"
#include "game/host/NativeLauncher.h"
#include "game/rooms/RoomResets.h"
#include "game/scenes/GameScene.h"

namespace {

// The two integers of the reminder are not passed on to the host; they are kept for the call's shape.
constexpr int kReminderSeconds = 10;
constexpr int kReminderId = 0;

}  // namespace

void AppDelegate::initContextAttributes(engine::ContextAttributes& attributes) {
    attributes.red = attributes.green = attributes.blue = attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
}

bool AppDelegate::applicationDidFinishLaunching() {
    auto& director = engine::Director::instance();
    // The desktop window host makes its own window (with WINDOW_TITLE) before launching; without one,
    // the frame is the design size, one pixel per point, as the phone's view would give.
    if (!director.hasView()) director.setFrameSize(static_cast<int>(DESIGN_WIDTH), static_cast<int>(DESIGN_HEIGHT));
    director.setDesignResolution(DESIGN_WIDTH, DESIGN_HEIGHT);

    SoundManager::getInstance();
    AdManager::getInstance();
    // The host may call into the library from now on: the native functions are bound with the ad facade.
    NativeFunctions::install();
    engine::Device::setKeepScreenOn(true);
    director.setAnimationInterval(1.0 / 60);

    auto& files = engine::FileSystem::instance();
    for (const char* folder : Constants::SearchPath::LIST) {
        engine::log("%s", folder);
        files.addSearchPath(folder);
    }
    engine::Fonts::instance().useFontFile(files.fullPathFor(Constants::FONT_FILE));

    TextureManager::getInstance();
    HintViewLayer::registerPresenter();     // provideIncentive shows its hint in the hint view
    FrameLayer::registerSaveNotices();      // a failed save or a damaged file is told in a notice
    RoomResets::install();                  // both data resets restore the rooms' run-kept inputs
    KeyActions::install();                  // the host's keys press the buttons on screen
    director.runWithScene(SceneManager::getInstance()->scene(SceneManager::TITLE));
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
    NativeLauncher::cancel();
    CsvManager::getInstance()->saveAll();

    // A table without the row reads as complete, as every absent flag does: no reminder then.
    Condition* cleared = ProgressManager::getInstance()->getCondition(ProgressManager::GAME_CLEAR);
    if (cleared && !cleared->isComplate()) {
        if (Hint* hint = ProgressManager::getInstance()->getHint()) {
            NativeLauncher::push(kReminderSeconds, hint->getValue(CsvConstants::Keys::Hint::TEXT), kReminderId);
        }
    }
    if (auto* game = SceneManager::getInstance()->currentSceneAs<GameScene>()) game->save();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
    engine::log("App delegate");
    NativeLauncher::cancel();
}
