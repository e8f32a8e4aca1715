// Log: printf-style diagnostic lines, written to standard error and kept in memory for tests and dumps.
// Needs: nothing.
//
// A text that comes from outside the program (a file, the host, the player) is always passed as an
// argument of "%s", never as the format itself.
#pragma once

#include <string>
#include <vector>

namespace engine {

// Writes one log line (no trailing newline needed: closing line breaks are dropped, inner ones kept, so a
// two-line message stays one entry). Safe from any thread.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The in-memory side of the log.
class LogBook {
public:
    static std::vector<std::string> takeNew();          // lines since the last takeNew(), oldest first
    static std::vector<std::string> recent();           // a copy of the last few thousand lines
    static bool contains(const std::string& fragment);  // some recent line contains the text
    static void clear();                                // forgets every kept line
    static void setEcho(bool toStderr);                 // echo to standard error (default on)
};

}  // namespace engine
