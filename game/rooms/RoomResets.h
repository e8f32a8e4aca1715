// RoomResets: puts back the room state that lives for the program run only (the code locks' wheels,
// bars, selectors and dials, and the corn stand's two screws) whenever the progress manager starts a new
// game or the gingerbread hunt. Installed once at start-up rather than by a static initialiser, which
// the linker may drop from a static library.
// Needs: ProgressManager, the run-kept lock classes, Corn.
#pragma once

class RoomResets {
public:
    static void install();                              // registers restoreAll with both resets, once
    static void restoreAll();                           // every run-kept input back to its default
    static bool isInstalled();
};
