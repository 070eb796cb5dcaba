/*
 * Runs the launcher, CMainDlg, headless through the test driver on the ShellTest fixture. The
 * tests cover how its settings load on a first run and across stored versions, its caption, colour
 * and menu, the delay kept by the card-options dialog, and which windows ask the window manager
 * for minimise, maximise and resize. They also cover the limit on game slots with the lifetime of
 * game objects, and the application's start-up. A dialog is answered by a script queued with
 * ScriptNextDialog before the command that opens it, and the loop is then run until idle. Stored
 * values are read both through OpenSettings and raw, so that an empty value can be told apart from
 * a missing one.
 */
#include "app/MainDlg.h"

#include <unistd.h>

#include <climits>

#include "app/AboutDlg.h"
#include "app/CardOptions.h"
#include "app/VarrowApp.h"
#include "platform/reg/registry.h"
#include "platform/testing/driver.h"
#include "platform/wnd/MessageBox.h"
#include "resources/CardImages.h"
#include "resources/resource.h"
#include "tests/app/ShellTestSupport.h"

namespace {

using namespace plat::test;

// The factory handed to RegisterGame: each game command then makes a CPlainGameDlg for this
// launcher, and CPlainGameDlg::s_nAlive lets the tests count the game objects made and deleted.
CGameDlg* MakePlainGame(CMainDlg* pMainDlg)
{
    return new CPlainGameDlg(pMainDlg);
}

// Whether the value is stored at all (an empty value is, a missing one is not), and its text.
bool ReadRawValue(const char* szName, CString* pText)
{
    // Reads the store directly rather than through OpenSettings, so that a stored empty value
    // counts as present. When the key cannot be opened it returns false and leaves pText
    // untouched.
    HKEY hKey = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Orvel\\velm", 0, KEY_ALL_ACCESS, &hKey) !=
        ERROR_SUCCESS)
        return false;
    // Zeroed first, so the text copied into pText ends in a terminator even when the stored value
    // fills fewer bytes than the buffer.
    char szBuffer[1024] = {};
    DWORD cbData = sizeof(szBuffer);
    const LONG nResult = RegQueryValueEx(hKey, szName, nullptr, nullptr,
                                         reinterpret_cast<LPBYTE>(szBuffer), &cbData);
    RegCloseKey(hKey);
    *pText = szBuffer;
    // Only a successful query counts as stored; the first test relies on this to show that
    // CardDelay was read but never written.
    return nResult == ERROR_SUCCESS;
}

// Chooses a command from the launcher's menu and handles it; false when the menu has none.
bool ChooseCommand(CWnd* pWnd, UINT nID)
{
    // Returns false when the launcher's menu has no item with nID, and then nothing is run.
    if (!ChooseMenuCommand(pWnd, nID))
        return false;
    // Running until idle lets the command's handling, and any scripted dialog it opens, finish
    // before the caller looks at the results.
    RunUntilIdle();
    return true;
}

class CMainDlgTest : public ShellTest {};

// With no settings of its own stored, LoadSettings leaves the delay at 10 and writes version 12.
// It stores BidRect as an empty value and sets SoundDir to the working directory plus "/sounds"
// (for example "/home/x/build" gives "/home/x/build/sounds").
TEST_F(CMainDlgTest, FirstRunRaisesVersionClearsBidRectAndFillsSoundDir)
{
    CMainDlg dlgMain;
    dlgMain.LoadSettings();

    EXPECT_EQ(10, dlgMain.GetCardDelay());
    CString strText;
    ASSERT_TRUE(ReadRawValue("version", &strText));
    EXPECT_EQ("12", strText);
    ASSERT_TRUE(ReadRawValue("BidRect", &strText)) << "written, empty";
    EXPECT_EQ("", strText);
    EXPECT_FALSE(ReadRawValue("CardDelay", &strText)) << "read, never written";
    ASSERT_TRUE(ReadRawValue("SoundDir", &strText));
    char szFolder[PATH_MAX] = {};
    ASSERT_NE(nullptr, getcwd(szFolder, sizeof(szFolder)));
    EXPECT_EQ(CString(szFolder) + "/sounds", strText);
}

// The same BidRect "1,2,3,4" is written under stored versions 11, 12 and 13. Only version 11 has
// it cleared to an empty value and raised to 12, while 12 and 13 keep both the rectangle and their
// own number. The SoundDir and CardDelay written before the loop survive every load.
TEST_F(CMainDlgTest, OnlyVersionsBelowTwelveLoseTheSavedBidRect)
{
    OpenSettings().WriteString("SoundDir", "/srv/voices");
    OpenSettings().WriteInt("CardDelay", 3);
    for (const int nVersion : {11, 12, 13}) {
        OpenSettings().WriteInt("version", nVersion);
        OpenSettings().WriteString("BidRect", "1,2,3,4");
        CMainDlg dlgMain;
        dlgMain.LoadSettings();
        // For example, version 11 expects "" and reads version 12 back, while 13 expects "1,2,3,4"
        // and reads 13 back.
        const CString strKept = nVersion >= 12 ? "1,2,3,4" : "";
        CString strText;
        ASSERT_TRUE(ReadRawValue("BidRect", &strText));
        EXPECT_EQ(strKept, strText) << "version " << nVersion;
        EXPECT_EQ(nVersion >= 12 ? nVersion : 12, OpenSettings().ReadInt("version", 0));
        EXPECT_EQ(3, dlgMain.GetCardDelay());
    }
    EXPECT_EQ("/srv/voices", OpenSettings().ReadString("SoundDir", ""));
}

// Checks the launcher's caption, the table colour at its client centre and a menu bar of three
// pop-ups. It saves a screenshot to the build folder, then runs About through a script that clicks
// OK.
TEST_F(CMainDlgTest, LauncherIsGreenWithItsMenuAndShowsAbout)
{
    CMainDlg dlgMain;
    OpenLauncher(dlgMain);
    RunUntilIdle();
    CString strCaption;
    dlgMain.GetWindowText(strCaption);
    EXPECT_EQ("OrvelBridge", strCaption);
    CRect rectClient;
    dlgMain.GetClientRect(&rectClient);
    EXPECT_EQ(TABLE_COLOR, ClientPixel(&dlgMain, rectClient.CenterPoint()));

    CMenu* pMenu = dlgMain.GetMenu();
    ASSERT_NE(nullptr, pMenu);
    ASSERT_EQ(3, pMenu->GetMenuItemCount());
    const char* const aszPopups[] = {"&File", "Options", "Help"};
    const UINT anCommands[] = {ID_FILE_PLAYBRIDGE, ID_OPTIONS_CARDOPTIONS, ID_HELP_ABOUT};
    // Pop-up i must begin with anCommands[i]; for example the pop-up at position 1, "Options",
    // starts with ID_OPTIONS_CARDOPTIONS.
    for (int i = 0; i < 3; i++) {
        CString strPopup;
        pMenu->GetMenuString(i, strPopup, MF_BYPOSITION);
        EXPECT_EQ(aszPopups[i], strPopup);
        EXPECT_EQ(anCommands[i], pMenu->GetSubMenu(i)->GetMenuItemID(0));
    }
    EXPECT_TRUE(SaveWindowPng(&dlgMain, BuildFolderPath("launcher.png")));

    ScriptNextDialog(IDD_ABOUTBOX, {ClickStep(IDOK)});
    EXPECT_TRUE(ChooseCommand(&dlgMain, ID_HELP_ABOUT));
    // A pending count of zero shows that the About box opened and took its scripted click.
    EXPECT_EQ(0u, GetPendingScriptCount()) << "the About box ran";
}

// Each row types a text into the delay field, or leaves the field as it opened, then presses a
// button. Both the launcher's delay and the stored CardDelay are checked after each row. The rows
// show how the text is read: Cancel keeps 25, an empty field gives 0, leading spaces and a sign
// are accepted ("  -7" gives -7), and reading stops at the first non-digit ("40ms" gives 40,
// "fast" gives 0). A number beyond int's range gives INT_MAX.
TEST_F(CMainDlgTest, CardOptionsStoreTheTypedDelay)
{
    CMainDlg dlgMain;
    OpenLauncher(dlgMain);
    // What is typed, then the delay kept; nullptr keeps the text the box opened with.
    const struct {
        const char* szTyped;
        UINT nButton;
        int nDelay;
    } steps[] = {
        {"25", IDOK, 25},         {nullptr, IDOK, 25},  {"99", IDCANCEL, 25},
        {"", IDOK, 0},            {"  -7", IDOK, -7},   {"40ms", IDOK, 40},
        {"fast", IDOK, 0},        {"99999999999", IDOK, INT_MAX},
    };
    // The rows build on one another: the nullptr row keeps 25 only because the box opens with the
    // delay that the row before it stored.
    for (const auto& step : steps) {
        std::vector<DialogStep> script;
        if (step.szTyped != nullptr)
            script.push_back(SetTextStep(IDC_CARD_DELAY, step.szTyped));
        script.push_back(ClickStep(step.nButton));
        ScriptNextDialog(IDD_CARD_OPTIONS, script);
        ASSERT_TRUE(ChooseCommand(&dlgMain, ID_OPTIONS_CARDOPTIONS));
        EXPECT_EQ(step.nDelay, dlgMain.GetCardDelay()) << (step.szTyped ? step.szTyped : "-");
        EXPECT_EQ(step.nDelay, OpenSettings().ReadInt("CardDelay", -1));
    }
}

// A box the window manager minimised would take the window it belongs to with it.
TEST_F(CMainDlgTest, OnlyWindowsWithTheBoxesAskTheWindowManagerToMinimiseAndMaximiseThem)
{
    // Opens a game, an About box and a card-options box owned by the launcher, plus a message box,
    // then reads the window-manager functions each one asks for. Only the launcher and the game
    // may be minimised, maximised and resized; the three boxes get none of these.
    RegisterGame(MakePlainGame);
    CMainDlg dlgMain;
    OpenLauncher(dlgMain);
    dlgMain.SendMessage(WM_COMMAND, ID_GAME_DUMMY);
    CAboutDlg dlgAbout;
    ASSERT_TRUE(dlgAbout.Create(IDD_ABOUTBOX, &dlgMain));
    CCardOptions dlgOptions;
    ASSERT_TRUE(dlgOptions.Create(IDD_CARD_OPTIONS, &dlgMain));
    // The message box is checked through the driver's record, where this call must leave exactly
    // one entry.
    AfxMessageBox("Deal another hand?", MB_OKCANCEL);
    ASSERT_EQ(1u, GetMessageBoxes().size());
    const struct {
        const char* szWindow;
        plat::FrameFunctions functions;
        bool bBoxes;
    } windows[] = {{"launcher", plat::GetFrameFunctions(dlgMain.m_hWnd), true},
                   {"game", plat::GetFrameFunctions(dlgMain.GetGameDlg(0)->m_hWnd), true},
                   {"About", plat::GetFrameFunctions(dlgAbout.m_hWnd), false},
                   {"card options", plat::GetFrameFunctions(dlgOptions.m_hWnd), false},
                   {"message box", GetMessageBoxes()[0].functions, false}};
    for (const auto& window : windows) {
        EXPECT_EQ(window.bBoxes, window.functions.bMinimise) << window.szWindow;
        EXPECT_EQ(window.bBoxes, window.functions.bMaximise) << window.szWindow;
        EXPECT_EQ(window.bBoxes, window.functions.bResize) << window.szWindow;
    }
}

// Fills all GAME_SLOT_COUNT slots and shows that a further command leaves no extra game object. It
// then closes the game in slot 3 and shows that the next command reuses that slot. The live count
// shows that a closed game is deleted at once, and that the launcher deletes the rest when it
// leaves its block.
TEST_F(CMainDlgTest, EleventhGameIsRefusedAndFreedSlotIsReused)
{
    RegisterGame(MakePlainGame);
    {
        CMainDlg dlgMain;
        OpenLauncher(dlgMain);
        for (int i = 0; i < CMainDlg::GAME_SLOT_COUNT; i++)
            dlgMain.SendMessage(WM_COMMAND, ID_GAME_DUMMY);
        for (int i = 0; i < CMainDlg::GAME_SLOT_COUNT; i++)
            EXPECT_NE(nullptr, dlgMain.GetGameDlg(i)) << "slot " << i;

        dlgMain.SendMessage(WM_COMMAND, ID_GAME_DUMMY);
        EXPECT_EQ(10, CPlainGameDlg::s_nAlive) << "an eleventh window is refused";

        dlgMain.GetGameDlg(3)->SendMessage(WM_CLOSE);
        EXPECT_EQ(nullptr, dlgMain.GetGameDlg(3));
        EXPECT_EQ(9, CPlainGameDlg::s_nAlive) << "the closed window is deleted";

        // The freed slot 3, not a slot past the end, takes the next game.
        dlgMain.SendMessage(WM_COMMAND, ID_GAME_DUMMY);
        EXPECT_NE(nullptr, dlgMain.GetGameDlg(3));
        EXPECT_EQ(10, CPlainGameDlg::s_nAlive);
    }
    EXPECT_EQ(0, CPlainGameDlg::s_nAlive) << "the launcher deletes the games it still holds";
}

// ID_GAME_RUMMY has no registered game, so it opens nothing. Destroying the launcher's window
// takes the owned game window with it, but the game object lives until the CMainDlg object is
// destroyed at the end of the block. The last check expects the fallback for UnknownRect, meaning
// nothing was stored under that name.
TEST_F(CMainDlgTest, ClosingLauncherTakesGamesAlongWithoutSavingTheirRects)
{
    RegisterGame(MakePlainGame);
    {
        CMainDlg dlgMain;
        OpenLauncher(dlgMain);
        dlgMain.SendMessage(WM_COMMAND, ID_GAME_DUMMY);
        dlgMain.SendMessage(WM_COMMAND, ID_GAME_RUMMY);
        ASSERT_NE(nullptr, dlgMain.GetGameDlg(0));
        EXPECT_EQ(nullptr, dlgMain.GetGameDlg(1)) << "a command without a game opens nothing";
        const HWND hGame = dlgMain.GetGameDlg(0)->GetSafeHwnd();
        dlgMain.DestroyWindow();
        EXPECT_FALSE(IsWindow(hGame)) << "the launcher's window owned the game's";
        EXPECT_EQ(1, CPlainGameDlg::s_nAlive) << "the object stays until the launcher goes";
    }
    EXPECT_EQ(0, CPlainGameDlg::s_nAlive);
    EXPECT_EQ(CRect(1, 2, 3, 4), OpenSettings().ReadRect("UnknownRect", CRect(1, 2, 3, 4)));
}

// InitInstance runs the launcher, and the scripted Escape closes it. InitInstance then returns
// FALSE with no main window left and the stored version at 12. A message box given no caption
// afterwards takes the application's name.
TEST_F(CMainDlgTest, StartUpRunsLauncherAndEndsWhenItCloses)
{
    CVarrowApp app;
    ScriptNextDialog(IDD_MAIN, {KeyStep(VK_ESCAPE)});
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(0u, GetPendingScriptCount()) << "the launcher ran";
    EXPECT_EQ(nullptr, app.m_pMainWnd);
    EXPECT_EQ(12, OpenSettings().ReadInt("version", 0));
    // A box that brings no caption of its own is titled with the application's name.
    AfxMessageBox("Sockets or not");
    ASSERT_FALSE(GetMessageBoxes().empty());
    EXPECT_EQ("OrvelBridge", GetMessageBoxes().back().strCaption);
}

} // namespace
