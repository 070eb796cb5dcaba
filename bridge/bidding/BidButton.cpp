#include "bridge/bidding/BidButton.h"

#include "bridge/bidding/Bid.h"
#include "resources/BiddingTemplate.h"

namespace {

// Buttons 0 .. CONTRACT_BUTTON_COUNT - 1 are the contract bids in code order, that is level
// by level, each level clubs to no trump; the row of no bid, double and redouble follows.
constexpr int CONTRACT_BUTTON_COUNT = IDC_BID_NOBID - IDC_BID_FIRST;

// The button one arrow step from nButton, whatever its state; -1 past the grid's edge.
int Neighbour(int nButton, UINT nKey)
{
    const bool bPassRow = nButton >= CONTRACT_BUTTON_COUNT;
    const int nSideways = bPassRow ? 1 : BID_STRAIN_STEP;
    const int nRowFirst = bPassRow ? CONTRACT_BUTTON_COUNT : 0;
    const int nRowEnd = bPassRow ? BID_BUTTON_COUNT : CONTRACT_BUTTON_COUNT;
    int nNext = -1;
    switch (nKey) {
    case VK_UP:
        return (nButton + BID_BUTTON_COUNT - 1) % BID_BUTTON_COUNT;
    case VK_DOWN:
        return (nButton + 1) % BID_BUTTON_COUNT;
    case VK_LEFT:
        nNext = nButton - nSideways;
        break;
    case VK_RIGHT:
        nNext = nButton + nSideways;
        break;
    default:
        return -1;
    }
    return nNext >= nRowFirst && nNext < nRowEnd ? nNext : -1;
}

} // namespace

BEGIN_MESSAGE_MAP(CBidButton, CBitmapButton)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

int CBidButton::FindTarget(UINT nKey) const
{
    const int nStart = GetDlgCtrlID() - IDC_BID_FIRST;
    CWnd* pParent = GetParent();
    int nButton = nStart;
    // Up and Down go round the grid, so the walk stops where it began.
    for (int nSteps = 1; nSteps < BID_BUTTON_COUNT; ++nSteps) {
        nButton = Neighbour(nButton, nKey);
        if (nButton < 0 || nButton == nStart)
            return -1;
        const CWnd* pButton = pParent->GetDlgItem(IDC_BID_FIRST + nButton);
        if (pButton != nullptr && pButton->IsWindowEnabled() && pButton->IsWindowVisible())
            return nButton;
    }
    return -1;
}

void CBidButton::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar != VK_UP && nChar != VK_DOWN && nChar != VK_LEFT && nChar != VK_RIGHT) {
        CBitmapButton::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    const int nTarget = FindTarget(nChar);
    if (nTarget < 0)
        return;
    CWnd* pTarget = GetParent()->GetDlgItem(IDC_BID_FIRST + nTarget);
    ModifyStyle(WS_TABSTOP, 0);
    pTarget->ModifyStyle(0, WS_TABSTOP);
    pTarget->SetFocus();
}
