// WindowHost: plays the application in a resizable SDL window: the design area letter-boxed into the
// window, the mouse as the one touch, the keyboard and input method into the open edit box, minimising
// as going to the background, and a frame loop on the wall clock at the director's frame interval.
// Needs: SDL2, SdlRenderer, SdlMixerAudio (RecordingAudio when no sound device opens), HostSetup,
// Director, TouchDispatcher, TextEntry (the keys and the input method into the edit box), Device (the
// message box).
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
