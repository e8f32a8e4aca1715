#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Enough for a whole scenario's worth of lines; older ones are dropped in chunks so that appending stays
// cheap.
constexpr size_t kKeep = 4000;
constexpr size_t kDropChunk = 1000;

struct Book {
    std::mutex mutex;
    std::vector<std::string> recent;   // the last kKeep..kKeep+kDropChunk lines
    std::vector<std::string> pending;  // not yet handed out by takeNew()
    bool echo = true;
};

Book& book() {
    static Book* instance = new Book;  // never destroyed: threads may still log while statics go away
    return *instance;
}

void keepBounded(std::vector<std::string>& lines) {
    if (lines.size() >= kKeep + kDropChunk) lines.erase(lines.begin(), lines.begin() + kDropChunk);
}

std::string format(const char* fmt, va_list args) {
    va_list again;
    va_copy(again, args);
    char small[512];
    int needed = std::vsnprintf(small, sizeof small, fmt, args);
    std::string line;
    if (needed < 0) {
        line = fmt;  // a broken format still leaves a trace of where it came from
    } else if (static_cast<size_t>(needed) < sizeof small) {
        line.assign(small, static_cast<size_t>(needed));
    } else {
        line.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(line.data(), line.size(), fmt, again);
        line.resize(static_cast<size_t>(needed));
    }
    va_end(again);
    // A line is one entry: a closing line break would only print as an empty line.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

}  // namespace

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string line = format(fmt ? fmt : "", args);
    va_end(args);

    Book& b = book();
    std::lock_guard<std::mutex> lock(b.mutex);
    if (b.echo) std::fprintf(stderr, "%s\n", line.c_str());
    b.recent.push_back(line);
    keepBounded(b.recent);
    b.pending.push_back(std::move(line));
    keepBounded(b.pending);
}

std::vector<std::string> LogBook::takeNew() {
    Book& b = book();
    std::lock_guard<std::mutex> lock(b.mutex);
    std::vector<std::string> taken;
    taken.swap(b.pending);
    return taken;
}

std::vector<std::string> LogBook::recent() {
    Book& b = book();
    std::lock_guard<std::mutex> lock(b.mutex);
    return b.recent;
}

bool LogBook::contains(const std::string& fragment) {
    Book& b = book();
    std::lock_guard<std::mutex> lock(b.mutex);
    for (const auto& line : b.recent) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

void LogBook::clear() {
    Book& b = book();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.recent.clear();
    b.pending.clear();
}

void LogBook::setEcho(bool toStderr) {
    Book& b = book();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.echo = toStderr;
}

}  // namespace engine
