/*
 * Runs the bidding box on a private copy of the auction. Setup stores the copy and the modes,
 * OnInitDialog lays out the call buttons and history grid from it, and each pick passes through
 * SelectBid and IsLegalCall before OK ends the dialog. GridCell turns a grid position into a
 * visible cell, dropping rows scrolled above m_nTopRow. The box's rectangle lives in g_rectBid:
 * OnShowWindow applies it, OK records it, and SaveBidRect and LoadBidRect carry it to and from the
 * settings.
 */
#include "bridge/bidding/Bid2.h"

#include <algorithm>

#include "bridge/bidding/BidBoxHint.h"
#include "cardtable/RegSettings.h"
#include "cardtable/SettingsKeys.h"
#include "platform/wnd/StoredRect.h"
#include "resources/BidPictures.h"

namespace {

constexpr char HINT_CAPTION[] = "Bidding Hint";
constexpr char EXPLANATION_CAPTION[] = "Bid Explanation";
constexpr char HINT_SEPARATOR[] = " => ";
constexpr char NO_BID_CHOSEN[] = "Select a bid first";

// Control index of the three calls that are not contract bids.
constexpr int BUTTON_NOBID = IDC_BID_NOBID - IDC_BID_FIRST;
constexpr int BUTTON_DOUBLE = IDC_BID_DOUBLE - IDC_BID_FIRST;
constexpr int BUTTON_REDOUBLE = IDC_BID_REDOUBLE - IDC_BID_FIRST;

// The call code of call button nButton (0..37).
int ButtonCode(int nButton)
{
    switch (nButton) {
    case BUTTON_NOBID:
        return BID_NOBID;
    case BUTTON_DOUBLE:
        return BID_DOUBLE;
    case BUTTON_REDOUBLE:
        return BID_REDOUBLE;
    default:
        // Contract bids: button n has code n + 1, so button 4 gives code 5.
        return nButton + 1;
    }
}

// The up picture of a call; a code outside the table shows the no-bid picture.
const char* CallPicture(int nCode)
{
    // The bounds check keeps a stray code from indexing past either end of g_szBidBitmaps.
    const int nIndex = nCode + BID_PICTURE_OFFSET;
    if (nIndex < 0 || nIndex >= BID_CALL_PICTURE_COUNT)
        return g_szBidBitmaps[BID_NOBID + BID_PICTURE_OFFSET];
    return g_szBidBitmaps[nIndex];
}

} // namespace

const CRect g_rectBidInitial(288, 212, 747, 477);
// Starts at the initial rectangle, so it is usable before LoadBidRect runs or when nothing is
// stored.
CRect g_rectBid = g_rectBidInitial;

void SaveBidRect()
{
    CRegSettings settings(settings_keys::ROOT_KEY, settings_keys::MAKER_KEY, settings_keys::SUITE_KEY);
    settings.WriteRect(settings_keys::BID_RECT_VALUE, g_rectBid);
}

void LoadBidRect()
{
    CRegSettings settings(settings_keys::ROOT_KEY, settings_keys::MAKER_KEY, settings_keys::SUITE_KEY);
    g_rectBid = settings.ReadRect(settings_keys::BID_RECT_VALUE, g_rectBid);
}

// All call buttons share one handler and all history cells another, through control-ID ranges;
// each handler recovers its index by subtracting the range's first ID.
BEGIN_MESSAGE_MAP(CBid2, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_BID_FIRST, IDC_BID_LAST, &CBid2::OnBidButton)
    ON_BN_CLICKED(IDC_BID_OK, &CBid2::OnBidOK)
    ON_BN_CLICKED(IDC_PLAY, &CBid2::OnHint)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_HISTORY_FIRST, IDC_HISTORY_LAST, &CBid2::OnHistoryButton)
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CBid2::CBid2(CWnd* pParent, const CBidBoxHint* pGameDlg)
    : CDialog(IDD_BIDDING, pParent),
      m_nCurrentCell(0), m_nFirstCell(0), m_nTopRow(0), m_bReviewOnly(false), m_bSingleClick(false),
      m_bBidChosen(false), m_pThresholds(nullptr), m_pGameDlg(pGameDlg)
{
}

void CBid2::Setup(const CAuction& auction, const CBidThresholds* pThresholds, BOOL bReviewOnly,
                  BOOL bSingleClick)
{
    m_auction = auction;
    m_pThresholds = pThresholds;
    // Any nonzero BOOL counts as true.
    m_bReviewOnly = bReviewOnly != FALSE;
    m_bSingleClick = bSingleClick != FALSE;
}

BOOL CBid2::IsLegalCall(const CBid& bid) const
{
    // A pass, or a call ordered above the highest bid, is accepted at once; of the rest only
    // double and redouble can still be legal.
    if (bid.IsNoBid() || bid > m_auction.GetHighestBid())
        return TRUE;
    if (!bid.IsDouble() && !bid.IsRedouble())
        return FALSE;
    // Only the other side's last action can be doubled or redoubled: a double needs their
    // bid, a redouble their double of ours.
    const int nLast = m_auction.GetLastActionIndex();
    // A negative index means no action yet, so nothing to double or redouble.
    if (nLast < 0)
        return FALSE;
    // The low bit of a seat number names its side: seats 0 and 2 share one side, 1 and 3 the
    // other.
    const int nSideToCall = m_auction.GetNextSeat() & 1;
    if ((m_auction.GetSeatOfCall(nLast) & 1) == nSideToCall)
        return FALSE;
    const CBid& last = m_auction.m_calls[nLast];
    // A double needs a last action that is neither pass nor double, that is a bid; a redouble
    // needs a double.
    return bid.IsDouble() ? !last.IsPassOrDouble() : last.IsDouble();
}

void CBid2::FocusOK()
{
    CWnd* pOK = GetDlgItem(IDC_BID_OK);
    if (pOK != nullptr)
        pOK->SetFocus();
}

int CBid2::GridCell(int nPosition) const
{
    // With m_nTopRow 2, position 9 maps to cell 1, while position 5 gives -3 and is out of view.
    const int nCell = nPosition - HISTORY_COLUMNS * m_nTopRow;
    return (nCell >= 0 && nCell < HISTORY_CELL_COUNT) ? nCell : -1;
}

void CBid2::ShowCallInCell(int nCell, int nCode)
{
    // GridCell's -1 for positions out of view lands here and is ignored.
    if (nCell < 0)
        return;
    m_historyCells[nCell].LoadBitmaps(CallPicture(nCode));
    m_historyCells[nCell].Invalidate();
}

BOOL CBid2::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Cleared on every init, so a pick from an earlier DoModal is not carried into this one.
    m_bBidChosen = false;
    m_chosenBid = CBid();
    // The columns run West, North, East, South: the dealer's seat one on.
    m_nFirstCell = (m_auction.GetDealer() + 1) % HISTORY_COLUMNS;
    m_nCurrentCell = m_nFirstCell + m_auction.GetSize();
    // With m_nFirstCell 3 and 30 calls, the current cell is 33, in row 8; 8 - 6 leaves two rows
    // scrolled off, so rows 2 to 8 show with the current row last.
    m_nTopRow = std::max(0, m_nCurrentCell / HISTORY_COLUMNS - (HISTORY_ROWS - 1));

    CBidButton* pTabStop = nullptr;
    for (int i = 0; i < BID_BUTTON_COUNT; ++i) {
        m_bidButtons[i].AutoLoad(IDC_BID_FIRST + i, this);
        const CBid call(m_pThresholds, ButtonCode(i), CString());
        // Review-only mode offers every button; there a click picks nothing but may close the box.
        const bool bOffered = m_bReviewOnly || IsLegalCall(call);
        m_bidButtons[i].EnableWindow(bOffered);
        if (bOffered && pTabStop == nullptr)
            pTabStop = &m_bidButtons[i];
    }
    if (pTabStop != nullptr)
        pTabStop->ModifyStyle(0, WS_TABSTOP);
    for (int i = 0; i < HISTORY_CELL_COUNT; ++i) {
        m_historyCells[i].AutoLoad(IDC_HISTORY_FIRST + i, this);
        // Cells past the current one stay hidden: with m_nTopRow 0 and current cell 5, cells 6 to
        // 27 are hidden.
        if (i + HISTORY_COLUMNS * m_nTopRow > m_nCurrentCell)
            m_historyCells[i].ShowWindow(SW_HIDE);
    }
    for (int i = 0; i < m_auction.GetSize(); ++i)
        ShowCallInCell(GridCell(m_nFirstCell + i), m_auction.m_calls[i].GetCode());
    // The calls come first among the tab stops, but Enter as the box opens is to press OK.
    FocusOK();
    // FALSE because the focus was set here; TRUE would let the dialog move it to the first tab
    // stop.
    return FALSE;
}

void CBid2::SelectBid(const CBid& bid)
{
    // m_bBidChosen stays false here, which OnBidOK accepts in this mode.
    if (m_bReviewOnly) {
        if (m_bSingleClick)
            OnBidOK();
        return;
    }
    // An illegal call changes nothing and keeps any earlier pick.
    if (!IsLegalCall(bid))
        return;
    m_bBidChosen = true;
    m_chosenBid = bid;
    // A later pick overwrites the same current cell.
    ShowCallInCell(GridCell(m_nCurrentCell), bid.GetCode());
    // The picture button took the focus with the click; Enter is to confirm the pick.
    FocusOK();
    if (m_bSingleClick)
        OnBidOK();
}

void CBid2::OnBidButton(UINT nID)
{
    const int nButton = static_cast<int>(nID) - IDC_BID_FIRST;
    SelectBid(CBid(m_pThresholds, ButtonCode(nButton), CString()));
}

void CBid2::OnBidOK()
{
    // Outside review-only mode, OK without a pick only shows a message and keeps the box open.
    if (!m_bBidChosen && !m_bReviewOnly) {
        MessageBox(NO_BID_CHOSEN);
        return;
    }
    // Recorded before EndDialog so the next showing, and SaveBidRect, find where the box stood.
    GetWindowRect(&g_rectBid);
    EndDialog(IDOK);
}

void CBid2::OnHint()
{
    if (m_pGameDlg == nullptr)
        return;
    const CBid hint = m_pGameDlg->GetHintBid();
    CString strText = hint.GetText();
    const CString strExplanation = hint.GetExplanation();
    if (!strExplanation.IsEmpty())
        strText += HINT_SEPARATOR + strExplanation;
    MessageBox(strText, HINT_CAPTION, MB_OK);
}

void CBid2::OnHistoryButton(UINT nID)
{
    OnHistoryCell(static_cast<int>(nID) - IDC_HISTORY_FIRST);
    // The click gave the cell the focus; taking it back keeps Enter on OK.
    FocusOK();
}

void CBid2::OnHistoryCell(int nCell)
{
    // Undoes GridCell and subtracts m_nFirstCell: with m_nFirstCell 2 and m_nTopRow 0, cell 1
    // gives -1, a cell before the dealer, so nothing is shown.
    const int nIndex = nCell + HISTORY_COLUMNS * m_nTopRow - m_nFirstCell;
    if (nIndex < 0 || nIndex >= m_auction.GetSize())
        return;
    MessageBox(m_auction.m_calls[nIndex].GetExplanation(), EXPLANATION_CAPTION, MB_OK);
}

void CBid2::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialog::OnShowWindow(bShow, nStatus);
    // Runs on every showing, so the box reappears where OK last left it.
    const CRect rect = plat::FitStoredRect(m_hWnd, g_rectBid, g_rectBidInitial);
    MoveWindow(&rect, TRUE);
}
