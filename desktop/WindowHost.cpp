#include "desktop/WindowHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "desktop/HostPaths.h"
#include "desktop/HostSetup.h"
#include "desktop/KeyMap.h"
#include "desktop/TextEntry.h"
#include "desktop/WindowPlacement.h"
#include "desktop/WindowPoints.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/sdl/SdlAudio.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/KeyDispatcher.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/render/TextureCache.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/EditBox.h"

namespace desktop {
namespace {

constexpr const char* kTitle = "Candy Forest";
constexpr float kDesignWidth = 640, kDesignHeight = 1136;
// A long stall (a debugger, a dragged window) must not become one huge step of the game's clock.
constexpr double kMaxFrameSeconds = 0.1;

double seconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// The window's first size: the portrait design area at about 85 % of the usable display height.
SDL_Point initialWindowSize() {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return {360, 640};
    int height = static_cast<int>(usable.h * 0.85);
    int width = static_cast<int>(std::lround(height * kDesignWidth / kDesignHeight));
    return {std::max(width, 160), std::max(height, 284)};
}

// The placement of the last run when it still fits the displays, else the first size, centred.
Placement initialPlacement(const std::string& file) {
    std::vector<Placement> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0) displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    }
    if (auto kept = WindowPlacement::read(file); kept && WindowPlacement::fits(*kept, displays)) return *kept;
    SDL_Point size = initialWindowSize();
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y};
}

// The window's icon, drawn by the build beside res/ from the same picture as the installed icons.
void setIcon(SDL_Window* window, const std::string& resourceRoot) {
    const std::string file = resourceRoot + "candy-forest.png";
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) {
        engine::log("window: no icon at %s (%s)", file.c_str(), IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

class Window {
public:
    Window(engine::Application& app, SDL_Window* window, std::unique_ptr<engine::SdlRenderer> renderer)
        : app_(app), window_(window), renderer_(std::move(renderer)) {}

    void updateFrameSize() {
        engine::Size pixels = renderer_->getOutputSize();
        engine::Director::instance().setFrameSize(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    }

    engine::SdlRenderer* renderer() const { return renderer_.get(); }

    // Where the window is while neither full screen, maximised nor minimised: what the next run opens at.
    Placement placement() const { return placement_; }
    void notePlacement() {
        const Uint32 flags = SDL_GetWindowFlags(window_);
        if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
        SDL_GetWindowPosition(window_, &placement_.x, &placement_.y);
        SDL_GetWindowSize(window_, &placement_.width, &placement_.height);
    }

    // Runs frames until the window is closed.
    void loop() {
        auto& director = engine::Director::instance();
        double last = seconds();
        double next = last;
        while (!quit_) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) handle(event);
            if (quit_) break;
            double now = seconds();
            if (now < next) {
                // Sleep until the next frame is due, or an event arrives.
                int ms = static_cast<int>(std::ceil((next - now) * 1000));
                SDL_WaitEventTimeout(nullptr, std::max(1, ms));
                continue;
            }
            double dt = std::clamp(now - last, 0.0, kMaxFrameSeconds);
            last = now;
            // The director draws only a frame that differs from the one shown (or after setNeedsRedraw).
            director.mainLoop(static_cast<float>(dt));
            syncTextInput();
            double interval = director.getAnimationInterval() > 0 ? director.getAnimationInterval() : 1.0 / 60;
            next = std::max(next + interval, now);
            if (sleepUntilWork()) {
                // Nothing moved meanwhile: the whole time slept goes to the clocks (the play time), in a
                // frame of its own before the event that woke the window is handled (going to the
                // background saves the play time). Stopped in the background, the frame does nothing.
                double woke = seconds();
                director.mainLoop(static_cast<float>(std::max(0.0, woke - last)));
                last = next = woke;
            }
        }
        // A phone app goes to the background before it is closed; closing the window does the same, so
        // the play time and touches since the last save are stored and the reminder is scheduled.
        if (!background_) {
            background_ = true;
            app_.applicationDidEnterBackground();
        }
    }

private:
    // A still window sleeps as an idle SDL window does: when nothing needs frames (no action, per-frame
    // update, transition, touch or picture on its way), it waits for an event, or for the first timer.
    // True when it slept.
    bool sleepUntilWork() {
        if (mouseDown_ || engine::TextureCache::instance().getPendingAsyncCount() > 0) return false;
        const double idle = engine::Director::instance().secondsUntilWork();
        if (idle <= 0) return false;
        if (std::isinf(idle)) {
            SDL_WaitEvent(nullptr);
        } else {
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(idle * 1000)));
        }
        return true;
    }

    void handle(const SDL_Event& event) {
        auto& director = engine::Director::instance();
        auto& touches = director.getTouchDispatcher();
        switch (event.type) {
            case SDL_QUIT: quit_ = true; break;
            case SDL_WINDOWEVENT: handleWindow(event.window); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    mouseDown_ = true;
                    engine::Vec2 point = toDesign(event.button.x, event.button.y);
                    if (trace_) {
                        engine::log("window: touch down at %d %d (design %.1f %.1f)", event.button.x, event.button.y,
                                    point.x, point.y);
                    }
                    touches.touchBegan(point);
                }
                break;
            case SDL_MOUSEMOTION:
                if (mouseDown_) touches.touchMoved(toDesign(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                    mouseDown_ = false;
                    touches.touchEnded(toDesign(event.button.x, event.button.y));
                }
                break;
            case SDL_TEXTINPUT:
                entry_.commit(event.text.text);
                showComposition();
                break;
            case SDL_TEXTEDITING:
                entry_.compose(event.edit.text);
                showComposition();
                break;
            case SDL_TEXTEDITING_EXT:
                // A composition longer than the plain event holds (a few Chinese words): SDL hands it over.
                entry_.compose(event.editExt.text ? event.editExt.text : "");
                SDL_free(event.editExt.text);
                showComposition();
                break;
            case SDL_KEYDOWN: handleKey(event.key); break;
            default: break;
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        auto& director = engine::Director::instance();
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                updateFrameSize();
                notePlacement();
                break;
            case SDL_WINDOWEVENT_MOVED: notePlacement(); break;
            case SDL_WINDOWEVENT_EXPOSED:
                exposed_ = true;
                director.setNeedsRedraw();
                break;
            case SDL_WINDOWEVENT_HIDDEN:
                // Making the renderer may hide and show the new window once before it is first drawn.
                if (!exposed_) break;
                [[fallthrough]];
            case SDL_WINDOWEVENT_MINIMIZED:
                if (!background_) {
                    background_ = true;
                    if (mouseDown_) director.getTouchDispatcher().touchCancelled();
                    mouseDown_ = false;
                    engine::log("window: to the background");
                    app_.applicationDidEnterBackground();
                }
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
                if (background_) {
                    background_ = false;
                    engine::log("window: to the foreground");
                    app_.applicationWillEnterForeground();
                    director.setNeedsRedraw();
                }
                break;
            default: break;
        }
    }

    void handleKey(const SDL_KeyboardEvent& event) {
        const SDL_Keysym& key = event.keysym;
        const bool editing = engine::EditBox::getActive() != nullptr;
        if (editing) editKey(key);
        KeyAction action = KeyMap::actionFor(key, event.repeat != 0, editing);
        switch (action.kind) {
            case KeyAction::Kind::Game:
                // Pressed like a tap on the button it stands for: blocked while a touch is down.
                if (!mouseDown_) engine::Director::instance().getKeyDispatcher().keyPressed(action.key);
                break;
            case KeyAction::Kind::FullScreen: toggleFullScreen(); break;
            case KeyAction::Kind::Screenshot: saveScreenshot(); break;
            case KeyAction::Kind::Quit: quit_ = true; break;
            case KeyAction::Kind::None: break;
        }
    }

    // The keys of the open edit box.
    void editKey(const SDL_Keysym& key) {
        const bool shift = (key.mod & KMOD_SHIFT) != 0;
        switch (key.sym) {
            case SDLK_BACKSPACE: entry_.press(TextEntry::Key::Backspace, shift); break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER: entry_.press(TextEntry::Key::Return, shift); break;
            case SDLK_ESCAPE:
            case SDLK_AC_BACK: entry_.press(TextEntry::Key::Escape, shift); break;
            case SDLK_v:
                if ((key.mod & KMOD_CTRL) && SDL_HasClipboardText()) {
                    char* text = SDL_GetClipboardText();
                    entry_.paste(text ? text : "");
                    SDL_free(text);
                }
                break;
            default: break;
        }
    }

    void toggleFullScreen() {
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            engine::log("window: full screen could not change: %s", SDL_GetError());
        }
        engine::Director::instance().setNeedsRedraw();
    }

    // The frame as shown, into the user's pictures folder under a name with the date and time.
    void saveScreenshot() {
        std::string path = HostPaths::screenshotPath(HostPaths::picturesDir());
        if (!path.empty() && renderer_->saveScreenshot(path)) {
            engine::log("screenshot: %s", path.c_str());
        } else {
            engine::log("screenshot: could not write %s", path.empty() ? "into the pictures folder" : path.c_str());
        }
    }

    // Window points (the mouse) to frame pixels (high-density displays have more), then to design points.
    engine::Vec2 toDesign(int x, int y) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return WindowPoints::toDesign(static_cast<float>(x), static_cast<float>(y),
                                      {static_cast<float>(w), static_cast<float>(h)}, renderer_->getOutputSize());
    }

    // Keyboard entry follows the edit box: on while one is open, off when it closes.
    void syncTextInput() {
        bool editing = engine::EditBox::getActive() != nullptr;
        if (editing == textInput_) return;
        textInput_ = editing;
        if (editing) {
            placeCandidateWindow(*engine::EditBox::getActive());
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
            entry_.stop();
            showComposition();
        }
        // What SDL says, not what was asked: the log shows whether typing now reaches the game.
        engine::log("window: text input %s", SDL_IsTextInputActive() ? "on" : "off");
    }

    // Tells the input method where the edit box is, so that its candidate window opens beside it.
    void placeCandidateWindow(const engine::EditBox& box) const {
        auto& director = engine::Director::instance();
        const engine::Size& size = box.getContentSize();
        engine::Rect world = box.getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
        engine::Rect viewport = director.getViewport();
        engine::Size design = director.getDesignSize();
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        engine::Size pixels = renderer_->getOutputSize();
        // Design points (origin lower left) to frame pixels (origin top left) to window points.
        float sx = viewport.size.width / design.width, sy = viewport.size.height / design.height;
        float px = pixels.width > 0 ? w / pixels.width : 1, py = pixels.height > 0 ? h / pixels.height : 1;
        SDL_Rect rect{static_cast<int>((viewport.origin.x + world.minX() * sx) * px),
                      static_cast<int>((viewport.origin.y + (design.height - world.maxY()) * sy) * py),
                      static_cast<int>(world.size.width * sx * px), static_cast<int>(world.size.height * sy * py)};
        SDL_SetTextInputRect(&rect);
    }

    // Input methods draw their own candidate window (SDL_HINT_IME_SHOW_UI); the title bar shows the text
    // being composed as well, for those that do not.
    void showComposition() {
        const std::string& text = entry_.composition();
        if (text == shownComposition_) return;
        shownComposition_ = text;
        std::string title = text.empty() ? kTitle : std::string(kTitle) + " — " + text;
        SDL_SetWindowTitle(window_, title.c_str());
    }

    engine::Application& app_;
    SDL_Window* window_;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    bool quit_ = false;
    bool mouseDown_ = false;
    bool background_ = false;
    bool textInput_ = false;
    bool exposed_ = false;              // shown on screen once
    // CF_WINDOW_TRACE=1 logs where each click lands in design points (the window's tests read it).
    const bool trace_ = std::getenv("CF_WINDOW_TRACE") != nullptr;
    TextEntry entry_;
    std::string shownComposition_;     // in the title bar
    Placement placement_;
};

}  // namespace

int WindowHost::run(engine::Application& app, const HostOptions& options, const std::string& dataDir) {
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "candy-forest: no display to open a window on: " << SDL_GetError() << std::endl;
        return 1;
    }
    const std::string placementFile = HostPaths::withSlash(dataDir) + WindowPlacement::FILE_NAME;
    Placement start = initialPlacement(placementFile);
    SDL_Window* sdlWindow = SDL_CreateWindow(kTitle, start.x, start.y, start.width, start.height,
                                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (sdlWindow) {
        SDL_SetWindowMinimumSize(sdlWindow, WindowPlacement::MIN_WIDTH, WindowPlacement::MIN_HEIGHT);
        setIcon(sdlWindow, HostSetup::resourceRoot(options));
    }
    auto renderer = engine::SdlRenderer::createForWindow(sdlWindow);
    if (!renderer) {
        std::cerr << "candy-forest: the window could not be opened: " << SDL_GetError() << std::endl;
        if (sdlWindow) SDL_DestroyWindow(sdlWindow);
        SDL_Quit();
        return 1;
    }
    SDL_StopTextInput();    // SDL starts with text input on; it follows the edit boxes instead

    if (auto mixer = engine::SdlAudio::open()) {
        engine::Audio::install(std::move(mixer));
    } else {
        engine::Audio::install(std::make_unique<engine::RecordingAudio>());
    }
    uint32_t seed = options.seed.value_or(static_cast<uint32_t>(SDL_GetPerformanceCounter()));
    HostSetup::prepare(options, dataDir, seed);
    engine::Device::setMessageBoxPresenter([sdlWindow](const std::string& title, const std::string& message) {
        engine::log("message box: %s: %s", title.c_str(), message.c_str());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), sdlWindow);
    });

    int code = 0;
    {
        Window window(app, sdlWindow, std::move(renderer));
        window.updateFrameSize();
        window.notePlacement();
        engine::Director::instance().setRenderer(window.renderer());
        if (HostSetup::launch(app)) {
            window.loop();
        } else {
            std::cerr << "candy-forest: the application did not launch" << std::endl;
            code = 1;
        }
        if (!WindowPlacement::write(placementFile, window.placement())) {
            engine::log("window: could not keep the placement in %s", placementFile.c_str());
        }
        HostSetup::finish();
        engine::Director::instance().setRenderer(nullptr);
        engine::TextureCache::instance().removeAll();
    }
    // Closes the sound device before SDL goes.
    engine::Audio::install(std::make_unique<engine::RecordingAudio>());
    SDL_DestroyWindow(sdlWindow);
    SDL_Quit();
    return code;
}

}  // namespace desktop
