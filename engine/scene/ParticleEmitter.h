// ParticleEmitter: a simple point emitter: particles spawn at the node (within a spread), move with a
// speed and angle, fade and shrink over their life, and are drawn as dots or as a small picture.
// Settings come from a scene file's "particle" object (or a JSON particle file): rate (per second),
// life, speed, angle, angleVar, spread [w, h], size, startColor [r,g,b,a], endColor, gravity [x, y],
// texture, duration (-1 forever), autoStart. Its random numbers come from its own seeded generator, so
// headless runs repeat exactly.
// Needs: Node, Value, TextureCache.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Value.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleEmitter : public Node {
public:
    static ParticleEmitter* create(const Value& settings);
    static ParticleEmitter* createWithFile(const std::string& file);   // a JSON file through the search path
    bool initWithSettings(const Value& settings);
    void start();                       // (re)starts emitting
    void stop();                        // stops emitting; live particles finish
    bool isActive() const { return active_; }
    size_t getParticleCount() const { return particles_.size(); }
    void update(float dt) override;
    void onEnter() override;
    void draw(DrawList& list, const Affine& world) override;
    std::string getDescription() const override;

private:
    struct Particle;
    struct Settings;
    std::vector<Particle> particles_;
    std::unique_ptr<Settings> settings_;
    bool active_ = false;
    double emitAccumulator_ = 0;
    double elapsed_ = 0;
    uint32_t rng_ = 1;

public:
    ParticleEmitter();
    ~ParticleEmitter() override;
};

}  // namespace engine
