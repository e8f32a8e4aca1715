// PlaceholderApp: a small application of the engine's own that the hosts run until the game's delegate
// takes its place, and that the engine's scenario tests run (--placeholder): a coloured background, the
// title "Candy Forest", a button that counts taps (plays "tap.ogg" and pulses the title) and an edit box.
// Needs: Director, FileSystem, Audio, the widgets and actions.
//
// Its named nodes: background, title, status (the last event), buttonFace, button ("Tap me"), nameFace
// and name (the edit box). Going to the background stops the frame loop and pauses the audio; coming back
// restarts them.
#pragma once

#include "engine/platform/Application.h"
#include "engine/ui/EditBox.h"

namespace desktop {

class PlaceholderApp : public engine::Application, public engine::EditBoxDelegate {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    void editBoxEditingDidEnd(engine::EditBox* box) override;   // greets the name typed

private:
    void onButtonTapped();
    int taps_ = 0;
};

}  // namespace desktop
