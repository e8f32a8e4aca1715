// ParticleEmitter: a simple point emitter: particles spawn at the node (within a spread), move with a
// speed and angle, fade and shrink over their life, and are drawn as dots or as a small picture.
// Settings come from a scene file's "particle" object (or a JSON particle file): rate (per second),
// life (seconds), speed (points per second), angle (degrees counter-clockwise from +x, 90 is up),
// angleVar (± degrees), spread [w, h] (a box centred on the node), size (points, shrinking to 0),
// startColor [r,g,b,a] and endColor (0 to 255; the end colour defaults to the start colour with alpha 0),
// gravity [x, y] (points per second squared), texture, duration (seconds, -1 forever), autoStart (true),
// seed (of the emitter's own generator, 1). Particles live in the emitter's space and move with it. An
// unknown or malformed setting is logged and keeps its default.
// Its random numbers come from its own seeded generator, restarted by start(), so headless runs repeat
// exactly. It updates only while running: the update is scheduled when it enters the scene.
// Needs: Node, Value, TextureCache.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Value.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleEmitter : public Node {
public:
    // `origin` names where the settings came from in log lines (a file and a node); "" names the emitter.
    static ParticleEmitter* create(const Value& settings, const std::string& origin = "");
    static ParticleEmitter* createWithFile(const std::string& file);   // a JSON file through the search path
    bool initWithSettings(const Value& settings, const std::string& origin = "");
    void start();                       // (re)starts emitting
    void stop();                        // stops emitting; live particles finish; before entering: no autoStart
    bool isActive() const { return active_; }
    size_t getParticleCount() const;    // particles alive now
    static constexpr size_t kMaxParticles = 2000;   // a runaway rate stops spawning here
    void update(float dt) override;     // ages and moves the particles, then emits
    void onEnter() override;            // starts when autoStart (the first time) and schedules the update
    void draw(DrawList& list, const Affine& world) override;
    std::string getDescription() const override;

private:
    struct Particle;
    struct Settings;
    void spawn();
    float nextUnit();                   // uniform in [0, 1)
    std::vector<Particle> particles_;
    std::unique_ptr<Settings> settings_;
    bool active_ = false;
    bool started_ = false;
    double emitAccumulator_ = 0;
    double elapsed_ = 0;
    uint32_t rng_ = 1;

public:
    ParticleEmitter();
    ~ParticleEmitter() override;
};

}  // namespace engine
