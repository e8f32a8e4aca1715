/*
 * Plays the hammer and match scenes on the round table. A tap on the panel goes to onTap, which
 * picks the scene by the selected item. Each scene first spends its item and blocks input, then
 * runs timed actions whose callbacks change the shared scenery_. The timings of sounds, flames and
 * movements are separate constants that have to add up, so changing one usually means changing
 * another.
 */
#include "game/rooms/furniture/CircleTable.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/ui/Panel.h"
#include "game/constants/ObjectConstants.h"
#include "game/framework/ItemManager.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomState.h"
#include "game/rooms/RoomSteps.h"

namespace {

using Sound = SoundManager::fileName;

// The hammer comes in from the left, swings back and strikes.
constexpr float kHammerShift = 100;
constexpr float kHammerFadeIn = 1.0f;
constexpr float kHammerLiftSeconds = 1.0f;
constexpr float kHammerLiftAngle = 18;
constexpr float kHammerLiftRate = 3;
constexpr float kHammerPause = 0.3f;
constexpr float kHammerStrikeSeconds = 0.2f;
constexpr float kHammerStrikeAngle = 50;
constexpr float kHammerLinger = 0.5f;
constexpr float kHammerFadeOut = 1.0f;
// Sum of the hammer's steps up to the blow: 1.0 + 1.0 + 0.3 + 0.2 = 2.5. The linger and the fade
// out add 1.5, which gives the 4.0 of HAMMER_SECONDS.
constexpr float kGlassSoundDelay = 2.5f;   // the strike lands then

// The match is struck, then carried from wick to wick (a candle lights as the match reaches it).
constexpr float kMatchFadeIn = 1.0f;
constexpr float kMatchRate = 2;
constexpr float kMatchWait = 0.5f;
constexpr float kMatchStepSeconds = 0.5f;
constexpr float kMatchStepPause = 0.2f;
constexpr float kMatchFadeOut = 1.0f;
constexpr float kMatchFlameOn = 0.5f;
constexpr float kMatchFlameSeconds = 3.5f;
// The match reaches the first wick after 1.0 + 0.5 + 0.5 = 2.0 s and rests there for 0.2, so the
// candle lights as the rest ends.
constexpr float kFirstCandle = 2.2f;
// Must equal kMatchStepSeconds + kMatchStepPause (0.5 + 0.2), or the flames drift away from the
// match: the candles light at 2.2, 2.9, 3.6 and 4.3 s.
constexpr float kCandleInterval = 0.7f;
// In the order of the scenery's flame indexes, because match() lights flame i while the match
// rests at wick i.
const engine::Vec2 kWicks[TableScenery::CANDLE_COUNT] = {{117, 396}, {202, 388}, {169, 500}, {321, 514}};

}  // namespace

CircleTable* CircleTable::create() { return engine::createAndInit<CircleTable>(); }

bool CircleTable::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    scenery_.find(*this, front, ObjectName::ITEM);
    hammer_ = find<engine::Node>("hammer", front);
    match_ = find<engine::Node>(ObjectName::MATCH, front);
    // Both emitters are called "particle"; the parent passed in tells them apart, the match's
    // flame here and the glass shards under the front below.
    matchFlame_ = RoomState::emitter(*this, "particle", match_);
    shards_ = RoomState::emitter(*this, "particle", front);
    // Both emitters are kept still until their scene starts them.
    RoomState::setRunning(matchFlame_, false);
    RoomState::setRunning(shards_, false);
    setItemEvent(ItemManager::CANDY_BROKEN, findWidget(ObjectName::ITEM, front));
    engine::Panel* table = find<engine::Panel>(ObjectName::FRONT);
    table->setTouchEnabled(true);
    setWidgetEvent(table, [this] { onTap(); });
    loadLayer();
    return true;
}

void CircleTable::loadLayer() { scenery_.refresh(); }

void CircleTable::onTap() {
    const int item = RoomState::selected();
    // The hammer needs no further condition, but the match works only once the broken dome shows;
    // before that the tap does nothing and the match is kept.
    if (item == ItemManager::HAMMER) hammer();
    else if (item == ItemManager::MATCH && scenery_.brokenDome()->isVisible()) match();
}

void CircleTable::hammer() {
    ItemManager::getInstance()->removeItem(ItemManager::HAMMER);
    block(HAMMER_SECONDS);
    SoundManager::getInstance()->soundEffect(Sound::BREAK_GLASS, 1, kGlassSoundDelay);
    hammer_->setPositionX(hammer_->getPositionX() - kHammerShift);
    hammer_->runAction(engine::Sequence::create(
        engine::FadeIn::create(kHammerFadeIn),
        engine::EaseIn::create(engine::RotateTo::create(kHammerLiftSeconds, kHammerLiftAngle), kHammerLiftRate),
        engine::Delay::create(kHammerPause), engine::RotateTo::create(kHammerStrikeSeconds, kHammerStrikeAngle),
        engine::CallFunc::create([this] {
            // Dome and shards change in one callback right after the strike's rotation, at the
            // moment the delayed glass sound is due.
            scenery_.breakDome();
            shards_->start();
        }),
        engine::Delay::create(kHammerLinger), engine::FadeOut::create(kHammerFadeOut)));
}

void CircleTable::match() {
    ItemManager::getInstance()->removeItem(ItemManager::MATCH);
    block(MATCH_SECONDS);
    // The flame and candle timers run on the layer, beside the match's own sequence, and are tied
    // to it by their delays alone.
    runAction(RoomSteps::after(kMatchFlameOn, [this] { matchFlame_->start(); }));
    runAction(RoomSteps::after(kMatchFlameOn + kMatchFlameSeconds, [this] { matchFlame_->stop(); }));
    for (int i = 0; i < TableScenery::CANDLE_COUNT; ++i) {
        engine::ParticleEmitter* flame = scenery_.flame(i);
        runAction(RoomSteps::after(kFirstCandle + kCandleInterval * i, [flame] { flame->start(); }));
    }
    std::vector<engine::FiniteTimeAction*> steps{
        engine::EaseInOut::create(engine::FadeIn::create(kMatchFadeIn), kMatchRate), engine::Delay::create(kMatchWait)};
    for (const engine::Vec2& wick : kWicks) {
        steps.push_back(engine::EaseInOut::create(engine::MoveTo::create(kMatchStepSeconds, wick), kMatchRate));
        steps.push_back(engine::Delay::create(kMatchStepPause));
    }
    steps.push_back(engine::FadeOut::create(kMatchFadeOut));
    match_->runAction(engine::Sequence::create(steps));
}
