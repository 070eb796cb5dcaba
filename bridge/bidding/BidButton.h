#pragma once
// CBidButton: one call button of the bidding box, a picture button that the arrow keys leave
// for another call button. The calls stand in a grid: a column per level, one club at the
// top left, a row per strain down to no trump, and a row of no bid, double and redouble below.
// Up and Down go back and forth through the calls in that order, one club to seven no trump,
// then no bid, double and redouble, and round again; Left and Right go to the same strain a
// level down or up, or along the row of no bid, double and redouble. Calls that are disabled or hidden are
// passed over, and a key that finds none leaves the focus where it is. The button the
// keyboard leaves hands its tab stop on, so that Tab comes back to the call last worked on.

#include "platform/wnd/CBitmapButton.h"

class CBidButton : public CBitmapButton {
protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    // The call button (index from IDC_BID_FIRST) the arrow key nKey leads to from this one,
    // or -1 when it leads nowhere.
    int FindTarget(UINT nKey) const;
};
