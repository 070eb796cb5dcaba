// The bidding box run headless: which calls it offers, picks and OK, single-click, Escape,
// the history grid, Hint and the explanations through the message-box record, the same box
// run turn after turn, review-only runs, the keyboard alone and the stored rectangle.

#include "bridge/bidding/Bid2.h"

#include <gtest/gtest.h>

#include <vector>

#include "bridge/bidding/BidBoxHint.h"
#include "bridge/bidding/BidThresholds.h"
#include "cardtable/RegSettings.h"
#include "platform/res/resources.h"
#include "platform/testing/driver.h"
#include "platform/wnd/WindowTree.h"
#include "resources/BidPictures.h"
#include "resources/BiddingTemplate.h"
#include "tests/bridge/bidding/AuctionText.h"

namespace test = plat::test;

namespace {

// Seat numbers used as the dealer argument. The history grid's columns run West, North, East,
// South, so the dealer's first cell is (dealer + 1) mod 4; for example SOUTH, 2, gives cell 3 and
// WEST, 3, gives cell 0.
enum { NORTH, EAST, SOUTH, WEST };

// Hint's answer; it can also move the box while it is up, as a person dragging it would.
class CTestHint : public CBidBoxHint {
public:
    // Counts each question and, when m_pMoveBox is set, moves that window to m_rectMoveTo before
    // answering. This lets a test change the box's place while it runs modally.
    CBid GetHintBid() const override
    {
        ++m_nAsked;
        if (m_pMoveBox != nullptr)
            m_pMoveBox->MoveWindow(&m_rectMoveTo);
        return m_bid;
    }

    CBid m_bid;
    // mutable because GetHintBid is const.
    mutable int m_nAsked = 0;
    CWnd* m_pMoveBox = nullptr;
    CRect m_rectMoveTo;
};

// The bid pictures and the bidding template are registered once for the whole suite. Each test
// starts and ends with g_rectBid back at g_rectBidInitial and the stored BidRect cleared, so no
// place carries over between tests.
class Bid2 : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterBidPictures();
        RegisterBiddingTemplate();
    }

    void SetUp() override
    {
        g_rectBid = g_rectBidInitial;
        CRegSettings("Software", "Orvel", "velm").ClearValue("BidRect");
    }
    void TearDown() override { g_rectBid = g_rectBidInitial; }

    // An auction whose call i carries the explanation "call i".
    CAuction Auction(int nDealer, const char* szCalls) const
    {
        // Call i gets the explanation "call i", so a message text names the call whose explanation
        // was shown; for example "call 2" means the third call.
        CAuction auction = AuctionFromText(&m_thresholds, nDealer, szCalls);
        for (int i = 0; i < auction.GetSize(); ++i) {
            CString strExplanation;
            strExplanation.Format("call %d", i);
            auction.m_calls[i].SetExplanation(strExplanation);
        }
        return auction;
    }

    // The history cell shows the named picture.
    static bool Shows(const CBitmapButton& cell, const char* szName)
    {
        // Compares the cell's current bitmap with the registered picture, first by size and then
        // pixel by pixel. A picture that is not registered, or a cell with no bitmap, counts as
        // not showing it.
        const CSurface* pExpected = AfxFindBitmap(szName);
        const std::shared_ptr<CSurface>& pShown = cell.m_bitmap.GetSurface();
        if (pExpected == nullptr || pShown == nullptr || pShown->GetSize() != pExpected->GetSize())
            return false;
        const int nPixels = pShown->GetWidth() * pShown->GetHeight();
        return std::equal(pShown->GetPixels(), pShown->GetPixels() + nPixels, pExpected->GetPixels());
    }

    static bool Visible(const CBid2& box, int nCell)
    {
        return box.m_historyCells[nCell].IsWindowVisible() != FALSE;
    }

    static bool Enabled(const CBid2& box, int nCode)
    {
        // The button's index in m_bidButtons is its control id's offset from IDC_BID_FIRST.
        return box.m_bidButtons[ButtonOf(nCode) - IDC_BID_FIRST].IsWindowEnabled() != FALSE;
    }

    // Whether call nCode's button shows the named picture on screen.
    static bool Paints(const CBid2& box, int nCode, const char* szName)
    {
        // Unlike Shows, which reads the button's bitmap, this reads the pixels drawn on the
        // top-level window's surface at the button's client origin. It therefore sees which
        // picture the button actually painted for its current state.
        const HWND hButton = box.GetDlgItem(ButtonOf(nCode))->m_hWnd;
        const CSurface& picture = *AfxFindBitmap(szName);
        const CSurface& screen = *plat::GetTopLevel(hButton)->m_pSurface;
        const CPoint pt = plat::GetClientOrigin(hButton);
        bool bSame = true;
        for (int y = 0; y < picture.GetHeight(); ++y)
            for (int x = 0; x < picture.GetWidth(); ++x)
                bSame = bSame && screen.GetPixel(pt.x + x, pt.y + y) == picture.GetPixel(x, y);
        return bSame;
    }

    static std::vector<CString> MessageTexts()
    {
        std::vector<CString> texts;
        for (const test::MessageBoxRecord& record : test::GetMessageBoxes())
            texts.push_back(record.strText);
        return texts;
    }

    CBidThresholds m_thresholds;
    CTestHint m_hint;
};

} // namespace

// After North's 1H it is East's turn, so pass, double and every bid above 1H are enabled, while 1C
// to 1H and redouble are not. The table then re-seats the same box with Setup alone and asks
// IsLegalCall. For example, "1H X P P 2C" leaves East to call, who may double West's... North's 2C
// or bid 2D but not repeat 2C.
TEST_F(Bid2, OffersOnlyTheLegalCallsOfTheAuction)
{
    CBid2 box(nullptr, &m_hint);
    box.Setup(Auction(NORTH, "1H"), &m_thresholds, FALSE, FALSE);
    ASSERT_TRUE(box.Create(IDD_BIDDING));
    for (int nCode : {BID_NOBID, BID_1S, BID_1NT, BID_2C, BID_7NT, BID_DOUBLE})
        EXPECT_TRUE(Enabled(box, nCode)) << nCode;
    for (int nCode : {BID_1C, BID_1D, BID_1H, BID_REDOUBLE})
        EXPECT_FALSE(Enabled(box, nCode)) << nCode;

    // Dealer North throughout, so the seat to call alternates sides with the number of calls.
    const struct {
        const char* szAuction;
        int nCode;
        bool bLegal;
    } cases[] = {
        {"", BID_NOBID, true},        {"", BID_1C, true},           {"", BID_DOUBLE, false},
        {"", BID_REDOUBLE, false},    {"1H P", BID_DOUBLE, false},  {"1H X", BID_REDOUBLE, true},
        {"1H X", BID_DOUBLE, false},  {"1H X P", BID_REDOUBLE, false}, {"1H X XX P", BID_DOUBLE, false},
        {"1H X XX P", BID_REDOUBLE, false}, {"1H X P P 2C", BID_DOUBLE, true},
        {"1H X P P 2C", BID_REDOUBLE, false}, {"1H X P P 2C", BID_2C, false}, {"1H X P P 2C", BID_2D, true},
    };
    for (const auto& c : cases) {
        box.Setup(Auction(NORTH, c.szAuction), &m_thresholds, FALSE, FALSE);
        EXPECT_EQ(c.bLegal, box.IsLegalCall(CBid(nullptr, c.nCode, "")) != FALSE)
            << "'" << c.szAuction << "' then " << c.nCode;
    }
}

// With two picks and then OK, the last pick wins. The chosen bid carries the box's thresholds and
// no explanation, history cell 3 shows it, and no message box appears.
TEST_F(Bid2, PickThenOkReturnsTheLastPickWithTheThresholds)
{
    test::ScriptNextDialog(IDD_BIDDING, {test::ClickStep(ButtonOf(BID_2C)), test::ClickStep(ButtonOf(BID_3NT)),
                                         test::ClickStep(IDC_BID_OK)});
    CBid2 box(nullptr, &m_hint);
    box.Setup(Auction(NORTH, "1H P"), &m_thresholds, FALSE, FALSE);
    EXPECT_EQ(IDOK, box.DoModal());
    EXPECT_EQ(BID_3NT, box.GetChosenBid().GetCode());
    EXPECT_EQ(&m_thresholds, box.GetChosenBid().GetThresholds());
    EXPECT_TRUE(box.GetChosenBid().GetExplanation().IsEmpty());
    // Dealer North starts in the North column: 1H in cell 1, pass in 2, the pick in 3.
    EXPECT_TRUE(Shows(box.m_historyCells[3], "3NTU"));
    EXPECT_TRUE(test::GetMessageBoxes().empty());
}

// After "P 1S" with dealer South it is North's turn. 1H is below 1S and there is no double to
// redouble, so both picks are ignored. OK without a pick then asks for one in a box captioned with
// the test program's name, and the pass plus OK ends the run.
TEST_F(Bid2, IllegalPicksAreIgnoredAndOkWithoutAPickAsksForOne)
{
    test::ScriptNextDialog(IDD_BIDDING, {test::ClickStep(ButtonOf(BID_1H)), test::ClickStep(ButtonOf(BID_REDOUBLE)),
                                         test::ClickStep(IDC_BID_OK), test::ClickStep(ButtonOf(BID_NOBID)),
                                         test::ClickStep(IDC_BID_OK)});
    CBid2 box(nullptr, &m_hint);
    box.Setup(Auction(SOUTH, "P 1S"), &m_thresholds, FALSE, FALSE);
    EXPECT_EQ(IDOK, box.DoModal());
    EXPECT_EQ(BID_NOBID, box.GetChosenBid().GetCode());
    ASSERT_EQ(1u, test::GetMessageBoxes().size());
    EXPECT_EQ("Select a bid first", test::GetMessageBoxes()[0].strText);
    EXPECT_EQ("bridge_bidding_tests", test::GetMessageBoxes()[0].strCaption) << "the application's name";
}

// East opens 1S and South calls; in single-click mode the illegal 1D is ignored and the legal 4H
// ends the run at once. The pending count of zero shows that both clicks were used.
TEST_F(Bid2, SingleClickEndsTheRunWithTheFirstLegalPick)
{
    test::ScriptNextDialog(IDD_BIDDING, {test::ClickStep(ButtonOf(BID_1D)), test::ClickStep(ButtonOf(BID_4H))});
    CBid2 box(nullptr, &m_hint);
    box.Setup(Auction(EAST, "1S"), &m_thresholds, FALSE, TRUE);
    EXPECT_EQ(IDOK, box.DoModal());
    EXPECT_EQ(BID_4H, box.GetChosenBid().GetCode());
    EXPECT_EQ(0u, test::GetPendingScriptCount());
}

// Two runs of the same box. In the first, Enter with no pick presses OK and asks for a pick, and
// Hint moves the box and shows its answer, giving two message boxes; Escape then leaves g_rectBid
// alone. In the second, Hint moves the box again, and OK by Enter stores the moved rectangle.
// rectMoved is 459 by 265, the same size as the initial place 288,212,747,477.
TEST_F(Bid2, EscapeCancelsAndOnlyOkStoresTheBoxRectangle)
{
    const CRect rectMoved(40, 50, 499, 315);
    CBid2 box(nullptr, &m_hint);
    m_hint.m_pMoveBox = &box;
    m_hint.m_rectMoveTo = rectMoved;

    test::ScriptNextDialog(IDD_BIDDING, {test::KeyStep(VK_RETURN), test::ClickStep(ButtonOf(BID_1C)),
                                         test::ClickStep(IDC_PLAY), test::KeyStep(VK_ESCAPE)});
    box.Setup(Auction(SOUTH, ""), &m_thresholds, FALSE, FALSE);
    EXPECT_EQ(IDCANCEL, box.DoModal());
    EXPECT_EQ(g_rectBidInitial, g_rectBid) << "Escape keeps the old place";
    ASSERT_EQ(2u, test::GetMessageBoxes().size());
    EXPECT_EQ("Select a bid first", test::GetMessageBoxes()[0].strText) << "Enter presses OK";

    test::ScriptNextDialog(IDD_BIDDING, {test::ClickStep(IDC_PLAY), test::ClickStep(ButtonOf(BID_1C)),
                                         test::KeyStep(VK_RETURN)});
    EXPECT_EQ(IDOK, box.DoModal()) << "Enter after a pick confirms it";
    EXPECT_EQ(rectMoved, g_rectBid);
    EXPECT_EQ(BID_1C, box.GetChosenBid().GetCode());
}

// After "1H P" South's lowest legal call is 1S. Columns are levels and rows are strains. From 3C,
// Left gives 2C, and a second Left stays because 1C is illegal. Up from 2C wraps to 1NT, the
// bottom of the column before. Up from 1S reaches no bid, and Right from there stays because
// double and redouble are both illegal.
TEST_F(Bid2, TabReachesTheCallsWhichTheArrowsWalkPassingOverTheIllegalOnes)
{
    CBid2 box(nullptr, &m_hint);
    // North one heart, East pass: South may bid one spade or more, or pass.
    box.Setup(Auction(NORTH, "1H P"), &m_thresholds, FALSE, FALSE);
    ASSERT_TRUE(box.Create(IDD_BIDDING));
    box.ShowWindow(SW_SHOW);
    // OK first, Hint, then the calls at the lowest legal one. Up and Down go round the grid's
    // columns, Left and Right a level down or up, all past the illegal calls or not at all;
    // Tab comes back to the call last worked on.
    const struct {
        UINT nKey;
        UINT nFocus;
    } steps[] = {{0, IDC_BID_OK},  {VK_TAB, IDC_PLAY}, {VK_TAB, ButtonOf(BID_1S)}, {VK_RIGHT, ButtonOf(BID_2S)},
                 {VK_DOWN, ButtonOf(BID_2NT)}, {VK_DOWN, ButtonOf(BID_3C)}, {VK_LEFT, ButtonOf(BID_2C)},
                 {VK_LEFT, ButtonOf(BID_2C)}, {VK_UP, ButtonOf(BID_1NT)}, {VK_UP, ButtonOf(BID_1S)},
                 {VK_UP, ButtonOf(BID_NOBID)}, {VK_RIGHT, ButtonOf(BID_NOBID)}, {VK_DOWN, ButtonOf(BID_1S)},
                 {VK_DOWN, ButtonOf(BID_1NT)}, {VK_TAB, IDC_BID_OK}, {VK_TAB, IDC_PLAY}, {VK_TAB, ButtonOf(BID_1NT)}};
    for (const auto& step : steps) {
        if (step.nKey != 0)
            test::PressKey(&box, step.nKey);
        test::RunUntilIdle();
        // Focus is checked after each key once the loop has gone idle.
        EXPECT_EQ(CWnd::GetFocus(), box.GetDlgItem(static_cast<int>(step.nFocus)))
            << step.nKey << " to " << step.nFocus;
    }
    EXPECT_TRUE(Paints(box, BID_1NT, "1NTF"));
    EXPECT_TRUE(Paints(box, BID_1S, "1SU"));
    // Space picks the call and hands the focus to OK, which Enter presses.
    test::PressKey(&box, VK_SPACE);
    test::PressKey(&box, VK_RETURN);
    test::RunUntilIdle();
    EXPECT_TRUE(Shows(box.m_historyCells[3], "1NTU"));
    EXPECT_FALSE(box.IsWindowVisible());
    EXPECT_EQ(BID_1NT, box.GetChosenBid().GetCode());
}

// Picks by the keys, each as a click would: Enter picking and pressing OK; Space in single-click
// mode, and in review-only mode where it picks nothing. An Escape ends a box the keys left open.
TEST_F(Bid2, SpaceOrEnterOnACallActsAsItsClickInEveryMode)
{
    const struct {
        BOOL bReviewOnly;
        BOOL bSingleClick;
        std::vector<UINT> keys;
        int nChosen;
    } cases[] = {{FALSE, FALSE, {VK_TAB, VK_TAB, VK_DOWN, VK_RETURN, VK_RETURN, VK_ESCAPE}, BID_1NT},
                 {FALSE, TRUE, {VK_TAB, VK_TAB, VK_SPACE, VK_ESCAPE}, BID_1S},
                 {TRUE, TRUE, {VK_TAB, VK_TAB, VK_SPACE, VK_ESCAPE}, BID_NOBID},
                 {TRUE, FALSE, {VK_TAB, VK_TAB, VK_SPACE, VK_RETURN, VK_TAB, VK_RETURN, VK_ESCAPE}, BID_NOBID}};
    // Each case uses a new box after "1H P", where two Tabs reach 1S. Normal mode: Down to 1NT,
    // Enter picks it, and a second Enter presses OK. Single-click: Space on 1S ends the run. In
    // both review-only cases nothing is picked and the run still returns IDOK with no bid.
    for (const auto& c : cases) {
        std::vector<test::DialogStep> steps;
        for (UINT nKey : c.keys)
            steps.push_back(test::KeyStep(nKey));
        test::ScriptNextDialog(IDD_BIDDING, steps);
        CBid2 box(nullptr, &m_hint);
        box.Setup(Auction(NORTH, "1H P"), &m_thresholds, c.bReviewOnly, c.bSingleClick);
        EXPECT_EQ(IDOK, box.DoModal()) << c.bReviewOnly << c.bSingleClick;
        EXPECT_EQ(c.nChosen, box.GetChosenBid().GetCode()) << c.bReviewOnly << c.bSingleClick;
    }
    EXPECT_TRUE(test::GetMessageBoxes().empty());
}

// Cell 8 is the call being chosen and shows a dash, and every cell after it is hidden. For dealer
// West, 1NT fills cell 0 and only cells 0 and 1 show. For dealer North with no calls, the empty
// West cell and the current cell show.
TEST_F(Bid2, HistoryGridShowsTheAuctionFromTheDealersColumn)
{
    CBid2 box(nullptr, &m_hint);
    // Dealer South: three empty cells, then S 1C, W pass, N 1H, E double, S redouble.
    box.Setup(Auction(SOUTH, "1C P 1H X XX"), &m_thresholds, FALSE, FALSE);
    ASSERT_TRUE(box.Create(IDD_BIDDING));
    box.ShowWindow(SW_SHOW);
    EXPECT_EQ(3, box.m_nFirstCell);
    EXPECT_EQ(8, box.m_nCurrentCell);
    const char* const szShown[] = {"DASHU", "DASHU", "DASHU", "1CU", "NBU", "1HU", "DOUBLEU", "REDOUBLEU", "DASHU"};
    for (int nCell = 0; nCell <= 8; ++nCell) {
        EXPECT_TRUE(Visible(box, nCell)) << nCell;
        EXPECT_TRUE(Shows(box.m_historyCells[nCell], szShown[nCell])) << nCell;
    }
    for (int nCell = 9; nCell < HISTORY_CELL_COUNT; ++nCell)
        EXPECT_FALSE(Visible(box, nCell)) << nCell;
    box.DestroyWindow();

    box.Setup(Auction(WEST, "1NT"), &m_thresholds, FALSE, FALSE);
    ASSERT_TRUE(box.Create(IDD_BIDDING));
    box.ShowWindow(SW_SHOW);
    EXPECT_TRUE(Shows(box.m_historyCells[0], "1NTU")) << "dealer West calls in the first cell";
    EXPECT_TRUE(Visible(box, 1));
    EXPECT_FALSE(Visible(box, 2));
    box.DestroyWindow();

    box.Setup(Auction(NORTH, ""), &m_thresholds, FALSE, FALSE);
    ASSERT_TRUE(box.Create(IDD_BIDDING));
    box.ShowWindow(SW_SHOW);
    EXPECT_TRUE(Visible(box, 0)) << "West's empty cell before dealer North";
    EXPECT_TRUE(Visible(box, 1)) << "the cell of the call being chosen";
    EXPECT_FALSE(Visible(box, 2));
}

// Hint shows the bidder's call in words with its explanation after "=>", in a box titled "Bidding
// Hint", and picks nothing, so OK still asks for a pick. A pass with no explanation shows just "No
// bid". A box built without a hint source shows nothing at all for Hint.
TEST_F(Bid2, HintShowsTheBiddersCallAndItsExplanationWithoutPickingIt)
{
    m_hint.m_bid = CBid(&m_thresholds, BID_2H, "5+ hearts, 6-9 points");
    test::ScriptNextDialog(IDD_BIDDING, {test::ClickStep(IDC_PLAY), test::ClickStep(IDC_BID_OK),
                                         test::KeyStep(VK_ESCAPE)});
    CBid2 box(nullptr, &m_hint);
    box.Setup(Auction(NORTH, "1H P"), &m_thresholds, FALSE, FALSE);
    EXPECT_EQ(IDCANCEL, box.DoModal());
    EXPECT_EQ(1, m_hint.m_nAsked);
    ASSERT_EQ(2u, test::GetMessageBoxes().size());
    EXPECT_EQ("Two hearts => 5+ hearts, 6-9 points", test::GetMessageBoxes()[0].strText);
    EXPECT_EQ("Bidding Hint", test::GetMessageBoxes()[0].strCaption);
    EXPECT_EQ("Select a bid first", test::GetMessageBoxes()[1].strText) << "the hint picked nothing";

    m_hint.m_bid = CBid(&m_thresholds, BID_NOBID, "");
    test::ScriptNextDialog(IDD_BIDDING, {test::ClickStep(IDC_PLAY), test::KeyStep(VK_ESCAPE)});
    box.DoModal();
    EXPECT_EQ("No bid", test::GetMessageBoxes().back().strText) << "no explanation, no arrow";

    CBid2 alone(nullptr, nullptr);
    alone.Setup(Auction(NORTH, ""), &m_thresholds, FALSE, FALSE);
    test::ScriptNextDialog(IDD_BIDDING, {test::ClickStep(IDC_PLAY), test::KeyStep(VK_ESCAPE)});
    const size_t nBefore = test::GetMessageBoxes().size();
    EXPECT_EQ(IDCANCEL, alone.DoModal());
    EXPECT_EQ(nBefore, test::GetMessageBoxes().size()) << "no game dialog, no hint";
}

// Clicking a history cell shows its call's explanation. Cell 4 holds West's 1S, call 2, and cell 2
// holds East's 1D, call 0. The empty cell 0 and the current cell 5 show nothing, which leaves
// exactly two texts.
TEST_F(Bid2, HistoryCellsShowTheirCallsExplanationAndEmptyCellsNothing)
{
    // Dealer East: cells 0 and 1 are empty, E 1D in 2, S pass in 3, W 1S in 4, current cell 5.
    test::ScriptNextDialog(IDD_BIDDING, {test::ClickStep(IDC_HISTORY_FIRST + 4), test::ClickStep(IDC_HISTORY_FIRST),
                                         test::ClickStep(IDC_HISTORY_FIRST + 5), test::ClickStep(IDC_HISTORY_FIRST + 2),
                                         test::KeyStep(VK_ESCAPE)});
    CBid2 box(nullptr, &m_hint);
    box.Setup(Auction(EAST, "1D P 1S"), &m_thresholds, FALSE, FALSE);
    box.DoModal();
    EXPECT_EQ((std::vector<CString>{"call 2", "call 0"}), MessageTexts());
    EXPECT_EQ("Bid Explanation", test::GetMessageBoxes()[0].strCaption);
}

// The same object runs a second turn. After S 1NT, W 2C, N pass, E double, cells 3 to 6 hold those
// calls and cell 7 is South's current one. The second run starts with no pick, so OK asks for one,
// and the redouble pick replaces the 2D pick.
TEST_F(Bid2, TheSameBoxRunsEveryTurnFromTheAuctionItWasLastGiven)
{
    CBid2 box(nullptr, &m_hint);
    CAuction auction = Auction(SOUTH, "");
    test::ScriptNextDialog(IDD_BIDDING, {test::ClickStep(ButtonOf(BID_1NT)), test::ClickStep(IDC_BID_OK)});
    box.Setup(auction, &m_thresholds, FALSE, FALSE);
    ASSERT_EQ(IDOK, box.DoModal());
    auction.m_calls.push_back(box.GetChosenBid());
    for (const char* szCall : {"2C", "P", "X"})
        auction.m_calls.push_back(CBid(&m_thresholds, CallCodeFromText(szCall), ""));

    // The next turn starts with nothing picked, offers what the new auction allows and
    // shows the calls made since.
    test::ScriptNextDialog(IDD_BIDDING, {test::ClickStep(IDC_BID_OK), test::ClickStep(ButtonOf(BID_2D)),
                                         test::ClickStep(ButtonOf(BID_REDOUBLE)), test::ClickStep(IDC_BID_OK)});
    box.Setup(auction, &m_thresholds, FALSE, FALSE);
    ASSERT_EQ(IDOK, box.DoModal());
    EXPECT_EQ(BID_REDOUBLE, box.GetChosenBid().GetCode());
    EXPECT_EQ((std::vector<CString>{"Select a bid first"}), MessageTexts());
    EXPECT_TRUE(Shows(box.m_historyCells[3], "1NTU"));
    EXPECT_TRUE(Shows(box.m_historyCells[4], "2CU"));
    EXPECT_TRUE(Shows(box.m_historyCells[6], "DOUBLEU"));
    EXPECT_TRUE(Shows(box.m_historyCells[7], "REDOUBLEU")) << "the second pick replaced the first";
}

// Review-only with single-click closes on any call button, even 1C below the 4H contract.
// Review-only without it ignores the 7NT click and closes on OK. Neither run picks a call or shows
// a message.
TEST_F(Bid2, ReviewOnlyClosesOnAnyButtonInSingleClickAndOnOkOtherwise)
{
    CBid2 box(nullptr, nullptr);
    box.Setup(Auction(NORTH, "1H P 4H P P P"), &m_thresholds, TRUE, TRUE);
    test::ScriptNextDialog(IDD_BIDDING, {test::ClickStep(ButtonOf(BID_1C))});
    EXPECT_EQ(IDOK, box.DoModal()) << "even a call below the contract closes it";
    EXPECT_EQ(BID_NOBID, box.GetChosenBid().GetCode());

    box.Setup(Auction(NORTH, "1H P 4H P P P"), &m_thresholds, TRUE, FALSE);
    test::ScriptNextDialog(IDD_BIDDING, {test::ClickStep(ButtonOf(BID_7NT)), test::ClickStep(IDC_BID_OK)});
    EXPECT_EQ(IDOK, box.DoModal());
    EXPECT_EQ(BID_NOBID, box.GetChosenBid().GetCode()) << "the button picked nothing";
    EXPECT_TRUE(test::GetMessageBoxes().empty());
    EXPECT_EQ(0u, test::GetPendingScriptCount());
}

// The 25 bids from 1C to 5NT follow dealer South's first cell, 3, so they fill grid positions 3 to
// 27, and the current call sits at position 28, past the seventh row. With the top row at 1, cell
// n shows position n + 4: cell 0 holds 1D and cell 23 holds 5NT. Clicking cell 0 therefore shows
// "call 1", and 6S lands in cell 24.
TEST_F(Bid2, LongAuctionScrollsTheGridByRowsAndNeverLeavesIt)
{
    // Dealer South, then 25 bids one step apart: the call being chosen is grid position 28,
    // one row below the grid, so the grid scrolls one row up.
    std::string strCalls;
    // Builds "1C 1D ... 5NT " from the picture captions, offsetting each code by
    // BID_PICTURE_OFFSET as the template does.
    for (int nCode = BID_1C; nCode <= BID_5NT; ++nCode)
        strCalls += std::string(GetBidPictureCaption(nCode + BID_PICTURE_OFFSET)) + " ";
    CBid2 box(nullptr, &m_hint);
    box.Setup(Auction(SOUTH, strCalls.c_str()), &m_thresholds, FALSE, FALSE);
    ASSERT_TRUE(box.Create(IDD_BIDDING));
    box.ShowWindow(SW_SHOW);
    EXPECT_EQ(28, box.m_nCurrentCell);
    EXPECT_EQ(1, box.m_nTopRow);
    EXPECT_TRUE(Shows(box.m_historyCells[0], "1DU")) << "position 4 holds the second call";
    EXPECT_TRUE(Shows(box.m_historyCells[23], "5NTU"));
    EXPECT_TRUE(Visible(box, 24));
    EXPECT_FALSE(Visible(box, 25));

    test::ClickControl(&box, IDC_HISTORY_FIRST);
    test::RunUntilIdle();
    test::ClickControl(&box, ButtonOf(BID_6S));
    test::RunUntilIdle();
    EXPECT_EQ((std::vector<CString>{"call 1"}), MessageTexts());
    EXPECT_TRUE(Shows(box.m_historyCells[24], "6SU"));
}

TEST_F(Bid2, BoxStandsAtTheStoredRectangleWhichSurvivesARestart)
{
    // The initial place is stored as "left,top,right,bottom". Loading reads back what was saved,
    // and an empty stored value leaves g_rectBid as it was.
    SaveBidRect();
    EXPECT_EQ("288,212,747,477", CRegSettings("Software", "Orvel", "velm").ReadString("BidRect", ""));
    g_rectBid = CRect(10, 20, 469, 285);
    LoadBidRect();
    EXPECT_EQ(g_rectBidInitial, g_rectBid);

    g_rectBid = CRect(10, 20, 469, 285);
    SaveBidRect();
    g_rectBid = g_rectBidInitial;
    LoadBidRect();
    EXPECT_EQ(CRect(10, 20, 469, 285), g_rectBid);

    CRegSettings("Software", "Orvel", "velm").ClearValue("BidRect");
    LoadBidRect();
    EXPECT_EQ(CRect(10, 20, 469, 285), g_rectBid) << "an empty value changes nothing";

    CBid2 box(nullptr, &m_hint);
    box.Setup(Auction(NORTH, ""), &m_thresholds, FALSE, FALSE);
    ASSERT_TRUE(box.Create(IDD_BIDDING));
    box.ShowWindow(SW_SHOW);
    CRect rectBox;
    box.GetWindowRect(&rectBox);
    EXPECT_EQ(g_rectBid, rectBox);

    // On the (headless 1920 x 1080) screen: a place half off the right edge is kept; one
    // larger than the screen is cut to it; one wholly off it comes back by the least move that
    // shows its top strip; an inverted one gives the box's first place.
    const struct {
        CRect rectStored;
        CRect rectExpected;
    } places[] = {
        {CRect(1700, 212, 2159, 477), CRect(1700, 212, 2159, 477)},
        {CRect(0, 0, 100000, 100000), CRect(0, 0, 1920, 1080)},
        {CRect(5000, 5000, 5459, 5265), CRect(1461, 1060, 1920, 1325)},
        {CRect(469, 285, 10, 20), g_rectBidInitial},
    };
    // Each hide and show places the box again from g_rectBid. The far place at 5000,5000 moves by
    // 1920 − 5459 = −3539 across. Vertically its 20-pixel top strip moves by 1080 − 5020 = −3940,
    // giving 1461,1060. The expected values hold with no frame margins.
    for (const auto& place : places) {
        g_rectBid = place.rectStored;
        box.ShowWindow(SW_HIDE);
        box.ShowWindow(SW_SHOW);
        box.GetWindowRect(&rectBox);
        EXPECT_EQ(place.rectExpected, rectBox) << place.rectStored.left;
    }
}

TEST_F(Bid2, ScreenshotMidAuction)
{
    CBid2 box(nullptr, &m_hint);
    box.Setup(Auction(NORTH, "1H 2C"), &m_thresholds, FALSE, FALSE);
    ASSERT_TRUE(box.Create(IDD_BIDDING));
    box.ShowWindow(SW_SHOW);
    // After N 1H and E 2C, South picks 2S, which shows in cell 3. The shown box is then saved as a
    // screenshot in the build folder.
    test::ClickControl(&box, ButtonOf(BID_2S));
    test::RunUntilIdle();
    EXPECT_TRUE(Shows(box.m_historyCells[3], "2SU"));
    EXPECT_TRUE(test::SaveWindowPng(&box, test::BuildFolderPath("bidding-box.png")));
}
