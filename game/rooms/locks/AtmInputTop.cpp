/*
 * Runs a keypad whose screen text doubles as the entry buffer: a key adds its digit to the label
 * and the label is copied to currentPasswords, which isInputAccepted compares with the code.
 * Whether the card is in comes from the item record, so it holds across openings, while the entry
 * starts empty each time. Messages share the label with the digits, so input is blocked while one
 * other than the prompt could be typed onto.
 */
#include "game/rooms/locks/AtmInputTop.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/GameManager.h"
#include "game/framework/SoundManager.h"
#include "game/rooms/RoomState.h"

namespace {

constexpr float kBlinkHalf = 0.1f;
constexpr int kBlinkTag = 4101;
constexpr int kOpeningBlinks = 2;
constexpr int kCardBlinks = 3;
constexpr int kRejectBlinks = 3;
constexpr float kCardFadeIn = 1.0f;
constexpr float kCardPause = 0.5f;
constexpr float kCardMove = 1.0f;
constexpr float kCardMoveRate = 2.0f;
constexpr float kCardSettle = 0.2f;

bool cardInserted() {
    return RoomState::used(ItemManager::CARD);
}

}  // namespace

std::string AtmInputTop::currentPasswords = DEFAULT_PASSWORDS;

AtmInputTop* AtmInputTop::create() {
    return engine::createAndInit<AtmInputTop>();
}

bool AtmInputTop::init() {
    if (!initLock(LAYER_NAME, ProgressManager::ATM_TOP_UNLOCK, Prerequisite::itemUsed(ItemManager::COIN)))
        return false;
    // The entry is static and outlives the view; it is cleared before startSolveCheck so that an
    // earlier entry cannot count.
    currentPasswords = DEFAULT_PASSWORDS;
    engine::Node* front = faces[0].get();
    label_ = find<engine::Text>("label", front);
    cardPicture_ = find<engine::Node>("action", front);
    setWidgetEvent(findWidget("card", front), [this] { tapCard(); });
    for (int n = 1; n <= KEY_COUNT; ++n) {
        engine::Button* key = find<engine::Button>(std::to_string(n), front);
        // The button is captured by value, so each handler keeps its own key, whose node name is
        // the digit it types.
        setWidgetEvent(key, [this, key] { tapKey(key); });
    }
    label_->setString(cardInserted() ? INPUT_PASSWORD : INSERT_CARD);
    // A card once put in lies in its slot at every opening, as the screen asking for the code says.
    if (cardInserted()) {
        cardPicture_->setPosition(CARD_SLOT_X, CARD_SLOT_Y);
        RoomState::setOpaque(cardPicture_, true);
    }
    touchBlock(OPENING_BLOCK);
    blink(kOpeningBlinks);
    startSolveCheck();
    return true;
}

void AtmInputTop::resetInput() {
    currentPasswords = DEFAULT_PASSWORDS;
}

void AtmInputTop::tapCard() {
    if (!RoomState::isSelected(ItemManager::CARD)) return;
    ItemManager::getInstance()->removeItem(ItemManager::CARD);
    // The card counts as inserted from the line above, so only this block holds the keys back
    // until the prompt appears at 1 + 0.5 + 1 + 0.2 = 2.7 s; a digit typed earlier would be added
    // to the insert-card message.
    block(CARD_SECONDS);
    cardPicture_->runAction(engine::Sequence::create(
        engine::FadeIn::create(kCardFadeIn), engine::Delay::create(kCardPause),
        engine::EaseInOut::create(engine::MoveTo::create(kCardMove, {CARD_SLOT_X, CARD_SLOT_Y}),
                                  kCardMoveRate),
        engine::Delay::create(kCardSettle), engine::CallFunc::create([this] {
            label_->setString(INPUT_PASSWORD);
            blink(kCardBlinks);
        })));
}

void AtmInputTop::tapKey(engine::Button* key) {
    if (isSolved() || !cardInserted()) return;
    inputTimer = 0;
    // The prompt must go before the digit is added, or it would become part of the entry and of
    // the length tested below.
    if (label_->getString() == INPUT_PASSWORD) label_->setString("");
    label_->setString(label_->getString() + key->getName());
    currentPasswords = label_->getString();
    playTapSound();
    // With 5283 the length is 4 and the entry stands; a fifth key makes it 5 and rejects it, even
    // if the first four were right.
    if (label_->getString().size() > CODE_LENGTH) reject();
}

void AtmInputTop::reject() {
    // Only the screen is cleared: currentPasswords holds the five digits until the next key, and
    // they cannot equal a four-digit code.
    label_->setString("");
    GameManager::getInstance()->createTouchBlockLayer(REJECT_BLOCK);
    blink(kRejectBlinks);
    label_->runAction(engine::Sequence::create(
        engine::Delay::create(REJECT_MESSAGE_DELAY), engine::CallFunc::create([this] {
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::INCORRECT, 1);
            label_->setString(INCORRECT_PASSWORD);
        }),
        engine::Delay::create(REJECT_BLOCK - REJECT_MESSAGE_DELAY),
        engine::CallFunc::create([this] { label_->setString(INPUT_PASSWORD); })));
}

void AtmInputTop::blink(int times) {
    // Stopping by tag leaves reject's message sequence on the same label running. A blink cut
    // short may leave the text half faded, hence the full opacity before the next one.
    label_->stopActionByTag(kBlinkTag);
    label_->setOpacity(255);
    engine::Action* blinking = engine::Repeat::create(
        engine::Sequence::create(engine::FadeOut::create(kBlinkHalf), engine::FadeIn::create(kBlinkHalf)),
        times);
    blinking->setTag(kBlinkTag);
    label_->runAction(blinking);
}
