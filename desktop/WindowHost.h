// WindowHost: plays the application in a resizable SDL window: the design area letter-boxed into the
// window, the mouse as the one touch, the keyboard and input method into the open edit box, the other
// keys as the game's key actions or the window's commands (KeyMap: full screen, screenshot, quit),
// minimising or hiding as going to the background, the icon, a minimum size and the placement kept
// between runs (WindowPlacement), and a frame loop on the wall clock at the director's frame interval.
// Needs: SDL2, SDL2_image (the icon), SdlRenderer, SdlAudio (RecordingAudio when no sound device
// opens), HostSetup, HostPaths, Director, TouchDispatcher, KeyDispatcher, TextEntry, KeyMap,
// WindowPlacement, Device (the message box).
#pragma once

#include <string>

#include "desktop/CommandLine.h"

namespace engine {
class Application;
}

namespace desktop {

class WindowHost {
public:
    // Opens the window, runs until it is closed and gives the exit code (1 when no window opens).
    static int run(engine::Application& app, const HostOptions& options, const std::string& dataDir);
};

}  // namespace desktop
