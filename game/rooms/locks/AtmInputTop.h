// AtmInputTop: the cash machine's keypad, the one lock with messages and a failure: nine keys "1" … "9",
// the screen "label", the card slot "card" and the card picture "action". Keys respond only once the
// bank card has gone into the slot; a fifth key press rejects the entry and starts it over.
// Needs: CodeLock, RoomState, ItemManager, GameManager, SoundManager, engine Text and actions.
#pragma once

#include <string>

#include "game/rooms/locks/CodeLock.h"

namespace engine {
class Button;
class Text;
class Widget;
}

class AtmInputTop : public CodeLock {
public:
    static constexpr const char* LAYER_NAME = "AtmInputTop.csb";
    static constexpr const char* CORRECT_PASSWORDS = "5283";        // the coin slot's reels show it
    static constexpr const char* DEFAULT_PASSWORDS = "";
    static constexpr const char* INSERT_CARD = "请插入银行卡。";
    static constexpr const char* INPUT_PASSWORD = "请输入您的密码。";
    static constexpr const char* INCORRECT_PASSWORD = "密码错误。";
    static constexpr int KEY_COUNT = 9;
    static constexpr size_t CODE_LENGTH = 4;            // one key more rejects the entry
    static constexpr float CARD_SLOT_X = 35, CARD_SLOT_Y = 467;    // where the card picture ends, in the face
    static constexpr float CARD_SECONDS = 3.2f;         // the card's way in, input blocked and buttons hidden
    static constexpr float OPENING_BLOCK = 0.4f;        // the screen blinks twice as the keypad opens
    static constexpr float REJECT_BLOCK = 1.0f;
    static constexpr float REJECT_MESSAGE_DELAY = 0.1f; // then "密码错误。" until REJECT_BLOCK has passed
    static std::string currentPasswords;                // the keys pressed since the screen was last cleared

    static AtmInputTop* create();
    bool init() override;
    static void resetInput();                           // currentPasswords back to DEFAULT_PASSWORDS

    void tapCard();                                     // with CARD selected: the card goes in
    void tapKey(engine::Button* key);                   // its name joins the entry on the screen
    engine::Text* getScreen() const { return label_; }

protected:
    bool isInputAccepted() const override { return currentPasswords == CORRECT_PASSWORDS; }

private:
    void blink(int times);                              // the screen fades out and in, 0.1 s each way
    void reject();                                      // the fifth key: the message, then the prompt again

    engine::Text* label_ = nullptr;
    engine::Node* cardPicture_ = nullptr;
};
