/*
 * A small application that exercises the engine without the game: text, a button, an edit box, a
 * sound and an animation. The launch builds one scene under a node named "background". The tap and
 * edit handlers later find their labels by name from the running scene, so those names and that
 * nesting must match on both sides. Both handlers write to the same status label.
 */
#include "desktop/PlaceholderApp.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace desktop {
namespace {

// The design size; its half, 320, centres each element across the screen.
constexpr float kWidth = 640, kHeight = 1136;

engine::Text* label(const char* name, const std::string& text, float fontSize, engine::Vec2 position,
                    engine::Color4B colour) {
    engine::Text* label = engine::Text::create(text, fontSize);
    label->setName(name);
    label->setTextColor(colour);
    label->setPosition(position);
    return label;
}

// Gives null when no scene runs, or when "status" is absent or not a Text. A running scene must
// have a "background" child, since that look-up is used unchecked.
engine::Text* statusOf() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    return scene ? dynamic_cast<engine::Text*>(scene->getChildByName("background")->getChildByName("status")) : nullptr;
}

}  // namespace

bool PlaceholderApp::applicationDidFinishLaunching() {
    auto& director = engine::Director::instance();
    director.setDesignResolution(kWidth, kHeight);
    director.setAnimationInterval(1.0 / 60);
    engine::FileSystem::instance().addSearchPath("res");

    engine::Scene* scene = engine::Scene::create();
    engine::ColorLayer* background = engine::ColorLayer::create({255, 214, 232, 255});
    background->setName("background");
    scene->addChild(background);

    const engine::Color4B brown{110, 60, 40, 255};
    background->addChild(label("title", "Candy Forest", 72, {kWidth / 2, 760}, brown));
    background->addChild(label("status", "", 32, {kWidth / 2, 640}, brown));

    // The coloured face is a Panel of its own, with the same size and position as the button,
    // which gets just a title here. With its anchor in the middle it covers x 160 to 480 and y 405
    // to 515; a change to one needs the same change to the other.
    engine::Panel* face = engine::Panel::create();
    face->setName("buttonFace");
    face->setFillColor({200, 90, 130, 255});
    face->setContentSize({320, 110});
    face->setAnchorPoint({0.5f, 0.5f});
    face->setPosition(kWidth / 2, 460);
    background->addChild(face);

    engine::Button* button = engine::Button::create();
    button->setName("button");
    button->setContentSize({320, 110});
    button->setTitleText("Tap me");
    button->setTitleFontSize(40);
    button->setPosition(kWidth / 2, 460);
    // The listener captures `this`, so the application must outlive the button. Reacting to ENDED
    // alone counts a press once, when it is released.
    button->addTouchEventListener([this](engine::Widget*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::ENDED) onButtonTapped();
    });
    background->addChild(button);

    engine::Panel* field = engine::Panel::create();
    field->setName("nameFace");
    field->setFillColor({255, 255, 255, 255});
    field->setContentSize({400, 70});
    field->setAnchorPoint({0.5f, 0.5f});
    field->setPosition(kWidth / 2, 300);
    background->addChild(field);

    engine::EditBox* name = engine::EditBox::create({400, 70}, "");
    name->setName("name");
    name->setPlaceHolder("Your name");
    name->setMaxLength(20);
    name->setPosition(kWidth / 2, 300);
    // The edit box reports back to this object, which therefore has to outlive it as well.
    name->setDelegate(this);
    background->addChild(name);

    // The scene starts once its tree is complete, and from then on statusOf can find the label.
    director.runWithScene(scene);
    return true;
}

void PlaceholderApp::onButtonTapped() {
    ++taps_;
    engine::Audio::get().playEffect("tap.ogg", false, 1, 0, 1);
    // The count lives in taps_, not in the label, so it goes on correctly after a greeting has
    // replaced the text.
    if (engine::Text* status = statusOf()) status->setString("Taps: " + std::to_string(taps_));
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    engine::Node* title = scene->getChildByName("background")->getChildByName("title");
    // A tap can land within the 0.3 seconds of the previous pulse. Stopping that pulse and going
    // back to scale 1 keeps two animations from working on the scale together and starts each
    // pulse from the same size.
    title->stopAllActions();
    title->setScale(1);
    title->runAction(engine::Sequence::create(engine::ScaleTo::create(0.15f, 1.15f), engine::ScaleTo::create(0.15f, 1)));
}

void PlaceholderApp::editBoxEditingDidEnd(engine::EditBox* box) {
    if (engine::Text* status = statusOf()) status->setString("Hello, " + box->getText());
}

// Frames and sound stop together here; applicationWillEnterForeground must undo both.
void PlaceholderApp::applicationDidEnterBackground() {
    engine::log("placeholder: entered the background");
    engine::Director::instance().stopAnimation();
    engine::Audio::get().pauseAll();
}

void PlaceholderApp::applicationWillEnterForeground() {
    engine::log("placeholder: back in the foreground");
    engine::Director::instance().startAnimation();
    engine::Audio::get().resumeAll();
}

}  // namespace desktop
