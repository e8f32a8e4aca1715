// RoomResets: puts back the room state that lives for the program run only (the code locks' wheels,
// bars, selectors and dials, and the corn stand's two screws) whenever the progress manager starts a new
// game or the gingerbread hunt. The views that keep such state are the catalogue entries that carry a
// reset (ViewCatalog); they run in catalogue order. Installed once at start-up rather than by a static
// initialiser, which the linker may drop from a static library.
// Needs: ProgressManager, ViewCatalog.
#pragma once

class RoomResets {
public:
    static void install();                              // registers restoreAll with both resets, once
    static void restoreAll();                           // every run-kept input back to its default
    static bool isInstalled();
};
