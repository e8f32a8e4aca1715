// CircleTableView: the round table of the sweet room seen from a step away: the glass dome with its four
// candles, the pizza on the table, the fireplace behind. Once the fork has driven the witch off, it opens
// the table's close-up by itself, once (CIRCLE_TABLE_SHOWN).
// Needs: ObjectLayer, RoomSteps, TableScenery, RoomState, CircleTable, PizzaSweetRoom.
#pragma once

#include "game/framework/ObjectLayer.h"
#include "game/rooms/furniture/TableScenery.h"

class CircleTableView : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "CircleTableView.csb";
    static constexpr float SHOW_TABLE_DELAY = 0.2f;     // the close-up opens itself this long after the refresh

    static CircleTableView* create();
    bool init() override;
    void loadLayer() override;                          // the scenery; the close-up once after the fork

private:
    void showTableOnce();

    TableScenery scenery_;
    bool showingTable_ = false;                         // the close-up is on its way (a second refresh waits)
};
