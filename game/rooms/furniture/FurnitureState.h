// FurnitureState: the switches of the records that the sweet-room furniture and the street share: the
// fire, the candles, the witch's grave, and which broom stands in front of the fireplace.
// Needs: RoomState, ItemManager, ObjectLayer (the hunt).
#pragma once

class FurnitureState {
public:
    static bool candlesBurning();  // lit by the match, until the fork drove the witch off
    static bool fireBurning();     // the fireplace burns until the water put it out
    static bool tombstoneShown();  // the witch's grave, after the fork, in the first game
    static int broomItem();        // the broom by the fireplace (its second copy in the hunt)
};
