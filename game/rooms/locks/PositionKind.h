// PositionKind: what one input position of a wheel lock is: how many value pictures it has, which of
// them a value shows, and which value follows which. Selectors and level bars run 0 (blank), 1 … P and
// back to 0; a dial runs 1 … P and back to 1, never blank.
// Needs: nothing.
#pragma once

class PositionKind {
public:
    static PositionKind selector(int pictures);         // value v shows picture v alone
    static PositionKind bar(int pictures);              // value v shows pictures 1 … v
    static PositionKind dial(int pictures);             // value v shows picture v alone; no blank

    int next(int value) const;                          // the value one tap later (the last wraps round)
    bool shows(int picture, int value) const;           // picture 1 … P is visible at `value`
    int getPictureCount() const { return pictures_; }
    int getFirstValue() const { return first_; }        // the value after the wrap

private:
    PositionKind(int pictures, int first, bool cumulative)
        : pictures_(pictures), first_(first), cumulative_(cumulative) {}
    int pictures_;
    int first_;
    bool cumulative_;
};
