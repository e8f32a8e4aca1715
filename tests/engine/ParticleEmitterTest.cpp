// The particle emitter: emission by rate and duration, motion, fading and shrinking, determinism, and
// updates only while it runs in the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/ParticleEmitter.h"
#include "support/SceneFixture.h"

using namespace engine;
using testing_support::frames;

namespace {

// Builds emitters from JSON settings, steps the scene a fixed number of frames, then counts the
// live particles or inspects the draw commands the emitter writes. The expected numbers rest on 60
// frames making one second. An emitter ages and emits only while it is in the scene, so most tests
// add it first and step afterwards. Two parameterised suites run a table of settings through one
// test body each. The JSON must be well formed, because the parse result is dereferenced at once.
Value settings(const std::string& json) { return *Value::parse(json); }

// Draws into a fresh list under an identity transform, so the result holds this emitter's commands
// alone and the emitter's parents do not shift their positions.
std::vector<DrawCommand> drawn(ParticleEmitter* emitter) {
    DrawList list;
    emitter->draw(list, Affine::identity());
    return list.commands();
}

class ParticleEmitterTest : public testing_support::SceneFixture {
protected:
    // The returned pointer is borrowed: the scene holds the emitter as its child, and the tests do
    // not release it.
    ParticleEmitter* add(const std::string& json) {
        ParticleEmitter* emitter = ParticleEmitter::create(settings(json));
        scene_->addChild(emitter);
        return emitter;
    }
};

struct RateCase {
    // Becomes the suffix of the test's name, so it must be unique in its suite and hold only
    // letters, digits or underscores.
    const char* name;
    const char* settings;
    int frames;
    // Particles still living after `frames` steps, not the number ever born: at 60 a second with a
    // life of 0.5 s, 120 frames bear 120 but leave 30.
    size_t alive;
    bool active;
};

class ParticleRateTest : public ParticleEmitterTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(ParticleRateTest, EmitsAtItsRateForItsDuration) {
    ParticleEmitter* emitter = add(GetParam().settings);
    frames(GetParam().frames);
    EXPECT_EQ(emitter->getParticleCount(), GetParam().alive);
    EXPECT_EQ(emitter->isActive(), GetParam().active);
}

INSTANTIATE_TEST_SUITE_P(
    Rates, ParticleRateTest,
    ::testing::Values(RateCase{"HalfPerFrame", R"({"rate": 30, "life": 10})", 60, 30, true},
                      RateCase{"OldOnesDie", R"({"rate": 60, "life": 0.5})", 120, 30, true},
                      RateCase{"DurationEnds", R"({"rate": 60, "life": 10, "duration": 0.25})", 60, 15, false},
                      RateCase{"AllGoneAfterTheLastLife", R"({"rate": 60, "life": 0.5, "duration": 0.5})", 90, 0,
                               false},
                      RateCase{"NoAutoStart", R"({"rate": 60, "autoStart": false})", 30, 0, false},
                      RateCase{"RunawayRateIsCapped", R"({"rate": 1000000, "life": 100})", 3,
                               ParticleEmitter::kMaxParticles, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleEmitterTest, UpdatesOnlyWhileRunning) {
    ParticleEmitter* emitter = ParticleEmitter::create(settings(R"({"rate": 60, "life": 10})"));
    // The emitter spends part of the test without a parent, so the test needs a reference of its
    // own; otherwise leaving the scene could destroy it. The release at the end pairs with this.
    emitter->retain();
    frames(10);
    EXPECT_EQ(emitter->getParticleCount(), 0u);     // not in the scene yet
    scene_->addChild(emitter);
    frames(10);
    // Ten, not twenty: the frames before it entered the scene are not made up for.
    EXPECT_EQ(emitter->getParticleCount(), 10u);
    emitter->removeFromParent();
    frames(10);
    EXPECT_EQ(emitter->getParticleCount(), 10u);    // frozen while out of the scene
    scene_->addChild(emitter);
    frames(5);
    // The 10 frozen particles plus 5 new ones: coming back resumes emission without a call to
    // start().
    EXPECT_EQ(emitter->getParticleCount(), 15u);
    emitter->release();
}

TEST_F(ParticleEmitterTest, StopLetsLiveParticlesFinishAndStartAgainEmits) {
    ParticleEmitter* emitter = add(R"({"rate": 60, "life": 0.5, "autoStart": false})");
    emitter->start();
    frames(10);
    emitter->stop();
    EXPECT_EQ(emitter->getParticleCount(), 10u);
    // A life of 0.5 s is 30 frames, so even the youngest particle, born just before the stop, has
    // run out.
    frames(30);
    EXPECT_EQ(emitter->getParticleCount(), 0u);
    emitter->start();
    frames(5);
    EXPECT_EQ(emitter->getParticleCount(), 5u);
}

TEST_F(ParticleEmitterTest, AStopBeforeEnteringTheSceneOutranksAutoStart) {
    // Views stop an emitter from the records while they are built, before they are on screen.
    ParticleEmitter* emitter = ParticleEmitter::create(settings(R"({"rate": 60, "life": 10})"));
    // Comes before addChild on purpose: entering the scene is when autoStart would begin emission.
    emitter->stop();
    scene_->addChild(emitter);
    frames(10);
    EXPECT_FALSE(emitter->isActive());
    EXPECT_EQ(emitter->getParticleCount(), 0u);
}

// One row for the motion suite; its settings must yield exactly one particle.
struct MotionCase {
    const char* name;
    const char* settings;
    Vec2 expected;      // where the one particle is after 60 frames of life
};

class ParticleMotionTest : public ParticleEmitterTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(ParticleMotionTest, OneParticleMovesBySpeedAngleAndGravity) {
    ParticleEmitter* emitter = add(GetParam().settings);
    frames(1);                                  // born, at the emitter
    // One second of motion, so a speed of 60 shows up as 60 points.
    frames(60);
    const auto commands = drawn(emitter);
    // Asserted, not just expected, because the next lines index the first command.
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_NEAR(commands[0].from.x, GetParam().expected.x, 0.01);
    // The tolerance is tight enough to tell the orders of stepping apart: moving before updating
    // the velocity would fall 29.5 and the exact curve 30, against the 30.5 expected.
    EXPECT_NEAR(commands[0].from.y, GetParam().expected.y, 0.01);
}

// One particle: a duration of 0 stops emission after the first frame's single spawn.
INSTANTIATE_TEST_SUITE_P(
    Motions, ParticleMotionTest,
    ::testing::Values(MotionCase{"Right", R"({"rate": 60, "duration": 0, "life": 10, "speed": 60, "angle": 0})", {60, 0}},
                      MotionCase{"Up", R"({"rate": 60, "duration": 0, "life": 10, "speed": 30})", {0, 30}},
                      // Velocity first, then position, each frame: -(1 + 2 + ... + 60) / 60.
                      MotionCase{"Falling", R"({"rate": 60, "duration": 0, "life": 10, "speed": 0,
                                                 "gravity": [0, -60]})", {0, -30.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleEmitterTest, ParticlesFadeAndShrinkTowardsTheEndColour) {
    ParticleEmitter* emitter = add(R"({"rate": 60, "duration": 0, "life": 2, "speed": 0, "size": 10,
                                       "startColor": [255, 0, 0, 255], "endColor": [0, 0, 255, 55]})");
    // The first frame bears the particle and the other 60 age it by 1 s of its 2 s.
    frames(61);                                  // half its life
    const auto commands = drawn(emitter);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, DrawCommand::Kind::Dot);
    // Size is a diameter: 10 gives a radius of 5 at birth, and half the life leaves half of that.
    EXPECT_NEAR(commands[0].radius, 2.5, 0.01);
    EXPECT_NEAR(commands[0].color.r, 128, 1);
    EXPECT_NEAR(commands[0].color.b, 128, 1);
    // Alpha runs from 255 to 55, so its middle is 155; red and blue meet at 127.5, hence the
    // tolerance of 1 for rounding.
    EXPECT_NEAR(commands[0].color.a, 155, 1);
}

TEST_F(ParticleEmitterTest, TexturedParticlesDrawTheirPicture) {
    ParticleEmitter* emitter = add(R"({"rate": 60, "duration": 0, "speed": 0, "size": 10,
                                       "texture": "widget_square.png"})");
    // One frame is enough: the particle has just been born and its picture is centred on the
    // emitter.
    frames(1);
    const auto commands = drawn(emitter);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, DrawCommand::Kind::Texture);
    EXPECT_EQ(commands[0].texture->getSource(), "widget_square.png");
    EXPECT_NEAR(commands[0].dest.midX(), 0, 0.01);
}

TEST_F(ParticleEmitterTest, SameSettingsGiveTheSameParticles) {
    const char* spray = R"({"rate": 45, "life": 0.8, "speed": 100, "angleVar": 60, "spread": [40, 10],
                            "gravity": [0, -200], "seed": 7})";
    // Both emitters live through the same frames side by side, so they match only if each draws
    // from its own seeded sequence and not from a shared one.
    ParticleEmitter* a = add(spray);
    ParticleEmitter* b = add(spray);
    frames(40);
    const auto first = drawn(a), second = drawn(b);
    // Without this, two empty lists would pass as equal.
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), second.size());
    bool spreadOut = false;
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].from, second[i].from) << i;
        EXPECT_EQ(first[i].color, second[i].color) << i;
        // Guards against a spray that is repeatable merely because it ignores the variation
        // settings.
        spreadOut = spreadOut || first[i].from.x != first[0].from.x;
    }
    EXPECT_TRUE(spreadOut);                      // random, yet repeatable
}

TEST_F(ParticleEmitterTest, BadSettingsAreLoggedAndKeepTheirDefaults) {
    ParticleEmitter* emitter = add(R"({"rate": "fast", "colour": [1, 2, 3], "life": 10})");
    frames(60);
    // The valid `life` beside the bad keys still counts: 10 s outlasts the 60 frames, so none has
    // died and the count equals a default rate of 20 a second.
    EXPECT_EQ(emitter->getParticleCount(), 20u);     // the default rate
    EXPECT_TRUE(LogBook::contains("'rate'"));
    EXPECT_TRUE(LogBook::contains("'colour'"));
}

TEST_F(ParticleEmitterTest, MissingFileGivesAnEmitterWithDefaults) {
    ParticleEmitter* emitter = ParticleEmitter::createWithFile("no_such_particles.json");
    // A missing file is logged, yet the caller still gets a usable object and not null.
    ASSERT_NE(emitter, nullptr);
    EXPECT_TRUE(LogBook::contains("no_such_particles.json"));
}

}  // namespace
