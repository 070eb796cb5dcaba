/*
 * Sets up the application object that AfxGetApp returns and its message loop, and AfxWinMain
 * drives the program's life: it starts the backend, begins a session, calls InitInstance, then
 * Run, then ExitInstance, and finishes the session. When no name was given, the application's name
 * is the running executable's file name.
 */
#include "platform/wnd/CWinApp.h"

#include <unistd.h>

#include <climits>

#include "platform/backend/backend.h"
#include "platform/base/ids.h"
#include "platform/msg/loop.h"
#include "platform/res/resources.h"
#include "platform/wnd/SessionEnd.h"

namespace {

// The application object constructed last; the destructor clears it only while it still points at
// that object.
CWinApp* s_pApp = nullptr;

// The running executable's file name without folder and extension.
CString ExecutableStem()
{
    char szPath[PATH_MAX] = {};
    // readlink adds no terminating null, so one byte is kept free; on failure or an empty result
    // the stem is "app".
    ssize_t nLength = readlink("/proc/self/exe", szPath, sizeof(szPath) - 1);
    CString strPath = nLength > 0 ? CString(szPath, static_cast<int>(nLength)) : CString("app");
    int nSlash = -1;
    for (int i = 0; i < strPath.GetLength(); ++i) {
        if (strPath[i] == '/')
            nSlash = i;
    }
    CString strName = strPath.Mid(nSlash + 1);
    int nDot = -1;
    // Starting at 1 keeps a leading dot as part of the name, and the last dot wins:
    // "/x/tool.tar.gz" gives "tool.tar".
    for (int i = 1; i < strName.GetLength(); ++i) {
        if (strName[i] == '.')
            nDot = i;
    }
    return nDot > 0 ? strName.Left(nDot) : strName;
}

} // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR szAppName)
{
    if (szAppName != nullptr) {
        m_strAppName = szAppName;
        m_pszAppName = m_strAppName;
    }
    s_pApp = this;
}

CWinApp::~CWinApp()
{
    if (s_pApp == this)
        s_pApp = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    MSG msg;
    // GetMessage returns false at the quit message, whose wParam is the exit code.
    while (::GetMessage(&msg, nullptr, 0, 0)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}

int CWinApp::ExitInstance()
{
    return 0;
}

HICON CWinApp::LoadIcon(UINT nID) const
{
    return AfxLoadIcon(nID);
}

void CWinApp::OnHelp()
{
    // No help file is installed; F1 has nothing to show.
}

CWinApp* AfxGetApp()
{
    return s_pApp;
}

LPCTSTR AfxGetAppName()
{
    // Worked out once, and static, so an m_pszAppName pointed at it stays valid.
    static CString s_strExecutable = ExecutableStem();
    if (s_pApp == nullptr)
        return s_strExecutable;
    if (s_pApp->m_pszAppName == nullptr)
        s_pApp->m_pszAppName = s_strExecutable;
    return s_pApp->m_pszAppName;
}

int AfxWinMain(int /*argc*/, char** /*argv*/)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return 1;
    // Without a display nobody could see the windows or close them: the program ends at once.
    if (!plat::StartBackend())
        return 1;
    plat::BeginSession();
    // When InitInstance fails, Run is skipped but ExitInstance still runs.
    int nRunResult = pApp->InitInstance() ? pApp->Run() : 0;
    int nExitResult = pApp->ExitInstance();
    const int nSessionResult = plat::FinishSession();
    // A nonzero session result comes first, then ExitInstance's, then Run's.
    if (nSessionResult != 0)
        return nSessionResult;
    return nExitResult != 0 ? nExitResult : nRunResult;
}
