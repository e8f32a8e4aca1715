// AppDelegate: the game's entry into the engine: the start-up steps once the host has launched the
// application, and the steps when it goes to the background and comes back.
// Needs: engine Application, Director, FileSystem, Device; SceneManager, SoundManager, TextureManager,
// AdManager, NativeFunctions, NativeLauncher, CsvManager, ProgressManager, GameScene, KeyActions.
#pragma once

#include "engine/platform/Application.h"

class AppDelegate : public engine::Application {
public:
    static constexpr float DESIGN_WIDTH = 640;
    static constexpr float DESIGN_HEIGHT = 1136;
    static constexpr const char* WINDOW_TITLE = "Candy Forest";    // the desktop window's title

    void initContextAttributes(engine::ContextAttributes& attributes) override;   // RGBA8, depth 24, stencil 8
    bool applicationDidFinishLaunching() override;      // resolution, singletons, search path, the title
    void applicationDidEnterBackground() override;      // stop, save, the reminder, the play counters
    void applicationWillEnterForeground() override;     // restart, withdraw the reminder
};
