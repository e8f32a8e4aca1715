// LampShow: the vending machine's lamp show, which plays the ice machine's code: three lamps "1" … "3"
// (left to right) of three segments "1" … "3" each; six steps, one lamp a step, its segments lighting
// one after another; started again every 10 s for as long as its view lets it run.
// Needs: ObjectLayer (the look-ups), RoomSteps, IceMachine (the order of the lamps), engine actions.
#pragma once

class ObjectLayer;

namespace engine {
class Node;
}

class LampShow {
public:
    static constexpr int LAMP_COUNT = 3;
    static constexpr int SEGMENT_COUNT = 3;
    static constexpr int STEP_COUNT = 6;
    static constexpr float FIRST_STEP = 0.5f;           // from the start to the first lamp
    static constexpr float STEP_GAP = 1.2f;             // from one lamp to the next
    static constexpr float SEGMENT_GAP = 0.2f;          // from one segment of a lamp to the next
    static constexpr float SEGMENT_FADE = 0.2f;         // a segment's fade in, and its fade out
    static constexpr float SEGMENT_HOLD = 0.2f;         // lit between the two
    static constexpr float PERIOD = 10.0f;              // from one start to the next
    static constexpr const char* CLOCK_NAME = "lampShow";

    // Finds the lamps on `face` and gives the show a clock node of its own on `view`.
    void attach(ObjectLayer& view, engine::Node* face);
    void start();                                       // one run of the six steps
    void startRepeating();                              // a run now, and again every PERIOD
    void stop();                                        // every step under way ends; every segment dark
    bool isRunning() const;                             // a run (or the repetition) is under way

private:
    void playLamp(int lamp);

    // The show's steps run on this node, not on the view: stopping the show must not also stop the
    // view's own timed steps (the end of an input block is one).
    engine::Node* clock_ = nullptr;
    engine::Node* segments_[LAMP_COUNT][SEGMENT_COUNT] = {};
};
