/*
 * Leads from the corner to three close-ups and keeps no state of its own: its two pictures are
 * drawn by Unicorn::showFeeding, from the same records as the close-up.
 */
#include "game/rooms/characters/UnicornView.h"

#include "game/constants/ObjectConstants.h"
#include "game/rooms/characters/Donuts.h"
#include "game/rooms/characters/Unicorn.h"
#include "game/rooms/places/UnicornSign.h"

UnicornView* UnicornView::create() { return engine::createAndInit<UnicornView>(); }

bool UnicornView::init() {
    if (!initWithFile(LAYER_NAME)) return false;
    engine::Node* front = faces[0].get();
    carrot_ = find<engine::Node>("carrot", front);
    bread_ = find<engine::Node>(ObjectName::BREAD, front);
    setWidgetEvent(findWidget("sign", front), [this] { showNextLayer(UnicornSign::create()); });
    setWidgetEvent(findWidget("unicorn", front), [this] { showNextLayer(Unicorn::create()); });
    // Every tap makes a new view, which is why the donut count starts from zero again.
    setWidgetEvent(findWidget("donuts", front), [this] { showNextLayer(Donuts::create()); });
    loadLayer();
    return true;
}

// Running this again after a trade in the close-up brings the carrot and the figure here up to
// date.
void UnicornView::loadLayer() { Unicorn::showFeeding(carrot_, bread_); }
