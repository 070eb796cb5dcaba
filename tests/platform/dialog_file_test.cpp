// CFileDialog: typed names with and without extension, the overwrite prompt, folders
// entered by name, Cancel, the current folder left where the file was chosen, the files the
// filter lists, also when the caller's filter text is gone, and the labels' letters.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/testing/driver.h"
#include "platform/wnd.h"
#include "tests/support/CTempWorkingFolder.h"

namespace test = plat::test;

namespace {

const char* const BRG_FILTER = "Bridge/Dummy files (*.brg)|*.brg||";

CString CurrentFolder()
{
    char szFolder[4096] = {};
    return getcwd(szFolder, sizeof(szFolder));
}

class CFileDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(mkdir("hands", 0700), 0);
        TouchFile("old.brg");
    }

    // The fixture's own folder: the current one during each test.
    CTempWorkingFolder m_folder;
};

// A file dialog that notes what its lists and read-only box show once it is open.
struct CListingProbe : CFileDialog {
    using CFileDialog::CFileDialog;
    std::vector<CString> m_files;
    std::vector<CString> m_folders;
    bool m_bReadOnlyVisible = true;
    BOOL OnInitDialog() override
    {
        CFileDialog::OnInitDialog();
        auto* pFiles = static_cast<CListBox*>(GetDlgItem(IDC_FILE_FILES));
        auto* pFolders = static_cast<CListBox*>(GetDlgItem(IDC_FILE_FOLDERS));
        for (int i = 0; i < pFiles->GetCount(); ++i) {
            m_files.emplace_back();
            pFiles->GetText(i, m_files.back());
        }
        for (int i = 0; i < pFolders->GetCount(); ++i) {
            m_folders.emplace_back();
            pFolders->GetText(i, m_folders.back());
        }
        m_bReadOnlyVisible = GetDlgItem(IDC_FILE_READONLY)->IsWindowVisible() != FALSE;
        return TRUE;
    }
};

} // namespace

TEST_F(CFileDialogTest, SaveAppendsTheDefaultExtensionToANameWithout)
{
    CFileDialog dlg(FALSE, "brg", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, BRG_FILTER);
    // The name is the first input of the test, which starts as a program does: its first
    // letter too reaches the name field.
    test::QueueFileDialogAnswer("deal");
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetFileName(), "deal.brg");
    EXPECT_EQ(dlg.GetFileExt(), "brg");
    EXPECT_EQ(dlg.GetFileTitle(), "deal");
    EXPECT_EQ(dlg.GetPathName(), m_folder.GetPath() + "/deal.brg");
    ASSERT_EQ(test::GetFileDialogs().size(), 1u);
    EXPECT_EQ(test::GetFileDialogs()[0].strCaption, "Save As");
}

TEST_F(CFileDialogTest, NameWithAnExtensionIsKeptAsTyped)
{
    CFileDialog dlg(FALSE, "xml", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Bridge files (*.xml)|*.xml||");
    test::QueueFileDialogAnswer("deal.v2");
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetFileName(), "deal.v2");
}

TEST_F(CFileDialogTest, OverwritePromptAnsweredNoKeepsTheDialogOpenForAnotherName)
{
    CFileDialog dlg(FALSE, "brg", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, BRG_FILTER);
    test::QueueFileDialogAnswer("old");
    test::QueueMessageBoxAnswer(IDNO);
    test::QueueFileDialogAnswer("new");
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetFileName(), "new.brg");
    ASSERT_EQ(test::GetMessageBoxes().size(), 1u);
    EXPECT_EQ(test::GetMessageBoxes()[0].strText, "old.brg already exists.\nDo you want to replace it?");
}

TEST_F(CFileDialogTest, OverwritePromptAnsweredYesTakesTheFile)
{
    CFileDialog dlg(FALSE, "brg", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, BRG_FILTER);
    test::QueueFileDialogAnswer("old.brg");
    test::QueueMessageBoxAnswer(IDYES);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetFileName(), "old.brg");
}

TEST_F(CFileDialogTest, ChosenFolderStaysCurrentAfterOK)
{
    CFileDialog dlg(TRUE, "brg", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, BRG_FILTER);
    test::QueueFileDialogAnswer("hands/first");
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetFileName(), "first.brg");
    EXPECT_EQ(CurrentFolder(), m_folder.GetPath() + "/hands");
}

TEST_F(CFileDialogTest, CancelReturnsCancelAndRestoresTheFolder)
{
    CFileDialog dlg(TRUE, "brg", nullptr, OFN_HIDEREADONLY, BRG_FILTER);
    test::QueueFileDialogAnswer("hands");
    test::QueueFileDialogCancel();
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(CurrentFolder(), m_folder.GetPath());
    EXPECT_TRUE(dlg.GetFileName().IsEmpty());
}

TEST_F(CFileDialogTest, ListsFoldersAndTheFilesOfTheFilterWithReadOnlyBoxHidden)
{
    TouchFile("notes.txt");
    CListingProbe dlg(TRUE, "brg", nullptr, OFN_HIDEREADONLY, BRG_FILTER);
    test::QueueFileDialogCancel();
    dlg.DoModal();
    EXPECT_EQ(dlg.m_files, std::vector<CString>{"old.brg"});
    EXPECT_EQ(dlg.m_folders, (std::vector<CString>{"[..]", "[hands]"}));
    EXPECT_FALSE(dlg.m_bReadOnlyVisible);
}

TEST_F(CFileDialogTest, ListsByItsOwnCopyOfAFilterTextGoneBeforeItOpens)
{
    // The caller's filter text is a temporary, gone when the dialog is shown.
    CListingProbe dlg(TRUE, "brg", nullptr, OFN_HIDEREADONLY, CString(BRG_FILTER));
    test::QueueFileDialogCancel();
    dlg.DoModal();
    EXPECT_EQ(dlg.m_files, std::vector<CString>{"old.brg"});
}

// Alt and a label's underlined letter move the keyboard to the control the label names,
// and the letter is typed nowhere: the name field keeps its text throughout.
TEST_F(CFileDialogTest, AltAndALabelsLetterMoveTheKeyboardToItsControlWithoutTypingIt)
{
    struct CShown : CFileDialog {
        using CFileDialog::CFileDialog;
        BOOL Show() { return CreateIndirect(m_pIndirectTemplate) && !ShowWindow(SW_SHOW); }
    } dlg(FALSE, "brg", "deal", OFN_HIDEREADONLY, BRG_FILTER);
    ASSERT_TRUE(dlg.Show());
    test::RunUntilIdle();
    const std::pair<UINT, int> steps[] = {{'T', CFileDialog::IDC_FILE_TYPES}, {'N', CFileDialog::IDC_FILE_NAME},
                                          {'F', CFileDialog::IDC_FILE_FOLDERS}, {'I', CFileDialog::IDC_FILE_FILES},
                                          {'N', CFileDialog::IDC_FILE_NAME},    {'Q', CFileDialog::IDC_FILE_NAME}};
    for (const auto& [nKey, nID] : steps) {
        test::PressAltKey(&dlg, nKey);
        test::RunUntilIdle();
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(nID)) << static_cast<char>(nKey);
    }
    CString strName;
    dlg.GetDlgItemText(CFileDialog::IDC_FILE_NAME, strName);
    EXPECT_EQ(strName, "deal");
}
