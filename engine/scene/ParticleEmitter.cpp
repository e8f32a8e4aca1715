/*
 * Emits short-lived particles, moves them each frame and draws them as pictures or dots. Settings
 * are read once at init, with defaults for whatever is absent; start() and stop() switch only the
 * emission, so live particles run out their time either way. update() ages and moves the
 * particles, then spawns new ones, and draw() derives colour and size from each particle's age.
 * Positions are kept in the emitter's own space, so moving the node carries its live particles
 * along. Randomness comes from a seeded generator of its own, which makes a run repeatable for the
 * same settings and time steps.
 */
#include "engine/scene/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/loader/ValueShapes.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Tint.h"

namespace engine {

struct ParticleEmitter::Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float life = 1;
};

struct ParticleEmitter::Settings {
    float rate = 20;
    float life = 1;
    float speed = 50;
    float angle = 90;
    float angleVar = 0;
    Size spread;
    float size = 8;
    Color4B startColor = Color4B::WHITE;
    // Empty until a setting gives it; initWithSettings() then fills it in, and draw() relies on
    // that.
    std::optional<Color4B> endColor;
    Vec2 gravity;
    std::string texture;
    float duration = -1;
    bool autoStart = true;
    uint32_t seed = 1;
    RefPtr<Texture> picture;
    Rect source;
};

namespace {

// Reads one setting into `into`; false when its value has the wrong shape.
bool readSetting(const std::string& key, const Value& v, const std::string& origin, auto& s) {
    auto number = [&](float& into) {
        auto n = ValueShapes::number(v);
        if (n) into = *n;
        return n.has_value();
    };
    if (key == "rate") return number(s.rate);
    if (key == "life") return number(s.life);
    if (key == "speed") return number(s.speed);
    if (key == "angle") return number(s.angle);
    if (key == "angleVar") return number(s.angleVar);
    if (key == "size") return number(s.size);
    if (key == "duration") return number(s.duration);
    if (key == "spread") {
        auto size = ValueShapes::size(v);
        if (size) s.spread = *size;
        return size.has_value();
    }
    if (key == "gravity") {
        auto g = ValueShapes::vec2(v);
        if (g) s.gravity = *g;
        return g.has_value();
    }
    if (key == "startColor" || key == "endColor") {
        auto c = ValueShapes::color4(v);
        if (c) (key == "startColor" ? s.startColor : s.endColor.emplace()) = *c;
        return c.has_value();
    }
    if (key == "texture") {
        s.texture = v.asString();
        return v.isString();
    }
    if (key == "autoStart") {
        s.autoStart = v.asBool(s.autoStart);
        return v.isBool();
    }
    if (key == "seed") {
        float seed = 1;
        // A fraction is cut off below, so 2.7 becomes 2; a negative seed is reported as a bad
        // value.
        if (!number(seed) || seed < 0) return false;
        s.seed = static_cast<uint32_t>(seed);
        return true;
    }
    log("%s: unknown particle setting '%s'", origin.c_str(), key.c_str());
    // True although nothing was read, so the caller doesn't log the same key a second time as a
    // bad value.
    return true;
}

// The difference is taken as int, so fading downwards works: from 200 to 100 at t = 0.25 gives
// 175.
uint8_t mix(uint8_t a, uint8_t b, float t) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); }

}  // namespace

ParticleEmitter::ParticleEmitter() : settings_(std::make_unique<Settings>()) {}

// Defined here, where Settings is a complete type, because std::unique_ptr needs that to delete
// it.
ParticleEmitter::~ParticleEmitter() = default;

ParticleEmitter* ParticleEmitter::create(const Value& settings, const std::string& origin) {
    auto* emitter = new ParticleEmitter();
    // Fails only when Node::init() does; bad settings are logged and the emitter is still made.
    if (!emitter->initWithSettings(settings, origin)) {
        delete emitter;
        return nullptr;
    }
    emitter->autorelease();
    return emitter;
}

ParticleEmitter* ParticleEmitter::createWithFile(const std::string& file) {
    const std::string path = FileSystem::instance().fullPathFor(file);
    std::string error;
    std::optional<Value> settings;
    if (path.empty())
        log("ParticleEmitter: particle file '%s' not found", file.c_str());
    else if (!(settings = Value::parse(FileSystem::instance().readText(path), &error)))
        log("ParticleEmitter: particle file '%s' unreadable: %s", file.c_str(), error.c_str());
    // A missing or unreadable file still yields an emitter, one that runs on the default settings.
    return create(settings ? *settings : Value::object(), "particle file " + file);
}

bool ParticleEmitter::initWithSettings(const Value& settings, const std::string& origin) {
    if (!Node::init()) return false;
    const std::string where = origin.empty() ? getDescription() : origin;
    *settings_ = Settings{};
    if (!settings.isObject() && !settings.isNull()) log("%s: particle settings are not an object", where.c_str());
    for (const auto& [key, value] : settings.asObject())
        if (!readSetting(key, value, where, *settings_))
            log("%s: bad value for particle setting '%s'", where.c_str(), key.c_str());
    Settings& s = *settings_;
    // By default a particle fades out in its own starting colour.
    if (!s.endColor) s.endColor = Color4B{s.startColor.r, s.startColor.g, s.startColor.b, 0};
    // Keeps the age / life division in draw() away from zero.
    s.life = std::max(s.life, 1e-3f);
    if (!s.texture.empty()) {
        Rect source;
        s.picture = TextureCache::instance().getPicture(s.texture, &source);
        // A source of zero width means no sub-rectangle was given, so the whole picture is used.
        s.source = source.size.width > 0 ? source : Rect({0, 0}, s.picture->getContentSize());
    }
    return true;
}

void ParticleEmitter::start() {
    active_ = true;
    started_ = true;
    elapsed_ = 0;
    emitAccumulator_ = 0;
    // Reseeding makes each start replay the same random sequence. Zero is replaced because
    // xorshift can never leave it.
    rng_ = settings_->seed ? settings_->seed : 1;
}

// A stop before the emitter first enters the scene counts as a decision too: autoStart no longer applies.
void ParticleEmitter::stop() {
    active_ = false;
    started_ = true;
}

size_t ParticleEmitter::getParticleCount() const { return particles_.size(); }

void ParticleEmitter::onEnter() {
    Node::onEnter();
    // started_ stays set, so an emitter that was stopped or ran out doesn't restart when it enters
    // a scene again.
    if (settings_->autoStart && !started_) start();
    // Scheduled even when not emitting, so that live particles still age and vanish.
    scheduleUpdate();
}

float ParticleEmitter::nextUnit() {
    // xorshift32: small, fast and the same everywhere.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and never rounds up to 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleEmitter::spawn() {
    const Settings& s = *settings_;
    Particle p;
    // Centred on the origin: a spread of 40 gives offsets from -20 to just under 20. Braced values
    // are evaluated left to right, so x takes the first number; changing the order or count of
    // nextUnit() calls changes every later particle.
    p.position = {(nextUnit() - 0.5f) * s.spread.width, (nextUnit() - 0.5f) * s.spread.height};
    // With angle 90 and angleVar 10 this runs from 80 to just under 100 degrees.
    const float degrees = s.angle + (nextUnit() * 2 - 1) * s.angleVar;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    p.velocity = {std::cos(radians) * s.speed, std::sin(radians) * s.speed};
    p.life = s.life;
    particles_.push_back(p);
}

void ParticleEmitter::update(float dt) {
    const Settings& s = *settings_;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity + s.gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    // Done before spawning, so expired particles make room under the cap and new ones begin at age
    // 0.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!active_) return;
    elapsed_ += dt;
    // Carries the fraction between frames: a rate of 20 and a step of 0.12 s add 2.4, so two
    // particles spawn and 0.4 waits. A negative rate counts as 0.
    emitAccumulator_ += static_cast<double>(std::max(s.rate, 0.0f)) * dt;
    while (emitAccumulator_ >= 1 && particles_.size() < kMaxParticles) {
        spawn();
        emitAccumulator_ -= 1;
    }
    // At the cap the particles still owed are dropped, or they would burst out as soon as room
    // appeared.
    if (particles_.size() >= kMaxParticles) emitAccumulator_ = 0;
    // Tested after spawning, so the last step still emits; a negative duration never ends.
    if (s.duration >= 0 && elapsed_ >= s.duration) active_ = false;
}

void ParticleEmitter::draw(DrawList& list, const Affine& world) {
    const Settings& s = *settings_;
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        const Color4B from = s.startColor, to = *s.endColor;
        const Color4B color = Tint::apply(
            Color4B{mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)}, *this);
        // Shrinks to nothing over the lifetime: size 8 at t = 0.25 is 6, drawn as a dot of radius
        // 3 when there is no picture.
        const float size = s.size * (1 - t);
        if (color.a == 0 || size <= 0) continue;
        if (s.picture)
            list.texture(world, s.picture.get(), s.source,
                         Rect({p.position.x - size / 2, p.position.y - size / 2}, {size, size}), color);
        else
            list.dot(world, p.position, size / 2, color);
    }
}

std::string ParticleEmitter::getDescription() const { return describeAs("ParticleEmitter"); }

}  // namespace engine
