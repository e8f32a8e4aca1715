/*
 * Reduces each kind to a picture count, a wrap value and a cumulative flag, so next() and shows()
 * need no cases per kind.
 */
#include "game/rooms/locks/PositionKind.h"

PositionKind PositionKind::selector(int pictures) {
    return {pictures, 0, false};
}

PositionKind PositionKind::bar(int pictures) {
    return {pictures, 0, true};
}

PositionKind PositionKind::dial(int pictures) {
    return {pictures, 1, false};
}

int PositionKind::next(int value) const {
    return value >= pictures_ ? first_ : value + 1;
}

bool PositionKind::shows(int picture, int value) const {
    // At value 2 a bar shows pictures 1 and 2, a selector only picture 2.
    return cumulative_ ? picture <= value : picture == value;
}
