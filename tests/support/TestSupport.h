// Shared helpers of the unit tests: a scratch folder per test, a clean engine, virtual frames.
#pragma once

#include <cmath>
#include <string>

namespace engine {
class Scene;
}

namespace testing_support {

// A fresh empty folder under the system temp folder, removed when the object goes away.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    const std::string& path() const { return path_; }      // ends with "/"
    std::string file(const std::string& name) const { return path_ + name; }
    void write(const std::string& name, const std::string& content) const;
    std::string read(const std::string& name) const;        // "" when missing
    void clear() const;                                     // empties the folder, which stays

private:
    std::string path_;
};

// Resets the director, the pools and the engine singletons to a first-start state, with the writable
// directory in `writableDir` and the resource root at `resourceRoot` ("" leaves it unset).
void resetEngine(const std::string& writableDir, const std::string& resourceRoot = "");

// Runs n frames of 1/60 s.
void frames(int n);
// Runs whole frames of 1/60 s for about `seconds`.
void advance(double seconds);

// Where an ease of the given rate has come at progress t (0 to 1), written out for the tests to compare
// an eased value with at a point of its action: ease-in is t^rate; ease-in-out is half of (2t)^rate over
// the first half, mirrored over the second.
inline double easeIn(double t, double rate) { return std::pow(t, rate); }
inline double easeInOut(double t, double rate) {
    return t < 0.5 ? 0.5 * std::pow(2 * t, rate) : 1 - 0.5 * std::pow(2 * (1 - t), rate);
}

// Ends whatever runs and runs a new empty scene (design size), ready for the test's nodes.
engine::Scene* runNewScene();

// A touch down and up at one design point, as a host delivers a click between two frames.
void tap(float x, float y);

}  // namespace testing_support
