// SaveNotices: what the player must be told about their saves, each thing at most once per run: that a
// save failed (progress could not be written), and that a start read an older copy or the default
// because a saved file was damaged. The data layer reports; a presenter registered from above (the
// notice frame) shows. A report made while nothing can show it (no scene yet) waits for flush().
// Needs: the standard library only.
#pragma once

#include <functional>

class SaveNotices {
public:
    enum Kind { SAVE_FAILED = 0, DAMAGE_RECOVERED = 1 };

    static void report(Kind kind);                      // shown now or at the next flush, once per run
    static void flush();                                // shows what is waiting, if the presenter can now
    // The presenter answers whether it could show the notice (false: try again at the next flush).
    static void setPresenter(std::function<bool(Kind)> show);
    static bool told(Kind kind);                        // shown in this run
    static bool reported(Kind kind);                    // reported in this run (shown or waiting)

    // --- Tests only -----------------------------------------------------------------------------------
    static void resetForTests();                        // a new run: nothing told or waiting (the presenter stays)
};
