/*
 * Implements the thread and application objects: their registration, the message loop, profile
 * values kept in the registry, and the global accessors. Constructing a CWinApp makes it the
 * current thread's object and enters it in a mutex-guarded, process-wide record that AfxGetApp
 * reads. Run alternates idle work with PumpMessage until the quit message arrives, and
 * ExitInstance then gives the exit code. Each profile call opens its section key afresh, so reads
 * give the default and writes fail while no registry key name is set.
 */
#include "mfc/win_app.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "mfc/exception.h"
#include "mfc/framework_ids.h"
#include "mfc/message_map.h"
#include "mfc/wnd.h"
#include "thread_state.h"
#include "win32/cursor.h"
#include "win32/message_box.h"
#include "win32/message_queue.h"
#include "win32/module.h"
#include "win32/registry.h"
#include "win32/resource_table.h"
#include "win32/thread.h"

namespace {

// Applications in the order they were made: the program's, and those of libraries.
struct Applications {
  std::mutex mutex;
  CWinApp* program = nullptr;
  std::vector<CWinApp*> libraries;
  // The error box in use before the program's application put up its own.
  mfc::ErrorBoxHandler error_box_before = nullptr;
};

Applications& Apps() {
  // Allocated on first use and never freed, so application objects with static storage can still
  // reach it from their destructors at process exit, in whatever order those run.
  static auto* apps = new Applications;
  return *apps;
}

// An object of a shared library's static storage (not of the program, the stack or the
// heap): its loader record names a file; the program's record names none.
bool LivesInLibrary(const void* object) {
  Dl_info info{};
  link_map* owner = nullptr;
  if (dladdr1(object, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) == 0 || owner == nullptr) {
    return false;
  }
  return owner->l_name != nullptr && owner->l_name[0] != '\0';
}

// CException::ReportError's box once the program has its application: the application's
// message box, owned by its main window.
int ShowErrorInMessageBox(LPCTSTR text, UINT type, UINT help_context) {
  return AfxMessageBox(text, type, help_context);
}

// Gives the path below HKEY_CURRENT_USER: registry key "Vendor" with profile name "Editor" becomes
// Software\Vendor\Editor. The registry key name must not be null here; GetAppRegistryKey checks
// that first.
CString ProfileKeyPath(const CWinApp& app) {
  CString path(u"Software\\");
  path += app.m_pszRegistryKey;
  path += u"\\";
  path += app.m_pszProfileName != nullptr ? app.m_pszProfileName : u"";
  return path;
}

// Closes the key when the scope ends. A null key is accepted, so a failed open can be wrapped
// directly and tested through get(). Copying is barred because two owners would close the same key
// twice.
class ScopedKey {
 public:
  explicit ScopedKey(HKEY key) : key_(key) {}
  ~ScopedKey() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  ScopedKey(const ScopedKey&) = delete;
  ScopedKey& operator=(const ScopedKey&) = delete;
  HKEY get() const { return key_; }

 private:
  HKEY key_;
};

}  // namespace

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)
IMPLEMENT_DYNAMIC(CWinAppEx, CWinApp)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
  ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
END_MESSAGE_MAP()

CWinThread::CWinThread() = default;

CWinThread::~CWinThread() {
  auto& state = mfc::detail::CurrentThreadState();
  // Cleared only if it still names this object: another one built later on the same thread may
  // have taken the slot.
  if (state.thread == this) state.thread = nullptr;
}

BOOL CWinThread::InitInstance() { return FALSE; }

CWnd* CWinThread::GetMainWnd() { return m_pMainWnd; }

BOOL CWinThread::DispatchThreadMessageEx(MSG* msg) {
  AFX_MSG_CALL call{msg->message, msg->wParam, msg->lParam, 0, AFX_THREAD_MESSAGE_CODE, nullptr, 0};
  return DispatchMapMessage(call);
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->hwnd == nullptr && DispatchThreadMessageEx(pMsg)) return TRUE;
  CWnd* main = GetMainWnd();
  HWND stop = AfxSafeHwnd(main);
  // Without a main window the walk goes up to the root of the message's own window instead.
  if (stop == nullptr) stop = GetAncestor(pMsg->hwnd, GA_ROOT);
  if (CWnd::WalkPreTranslateTree(stop, pMsg)) return TRUE;
  // A modeless window outside the main window: the main window's keys still apply.
  if (main != nullptr && main->m_hWnd != nullptr && pMsg->hwnd != nullptr &&
      GetAncestor(pMsg->hwnd, GA_ROOT) != main->m_hWnd) {
    return main->PreTranslateMessage(pMsg);
  }
  return FALSE;
}

BOOL CWinThread::PumpMessage() {
  if (!GetMessageW(&m_msgCur, nullptr, 0, 0)) return FALSE;
  if (!AfxPreTranslateMessage(&m_msgCur)) {
    TranslateMessage(&m_msgCur);
    DispatchMessageW(&m_msgCur);
  }
  return TRUE;
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg) {
  // Timers, paints and the framework's own idle kick do not wake idle processing.
  return pMsg->message != WM_TIMER && pMsg->message != WM_PAINT && pMsg->message != WM_KICKIDLE &&
         pMsg->message != WM_NULL;
}

// The result says whether another idle call is wanted. Call 0 refreshes the command state of the
// visible main window and its descendants; call 1 frees the temporary wrapper objects and ends the
// round.
BOOL CWinThread::OnIdle(LONG lCount) {
  if (lCount <= 0) {
    CWnd* main = GetMainWnd();
    if (main != nullptr && main->m_hWnd != nullptr && main->IsWindowVisible()) {
      AfxCallWndProc(main, main->m_hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
      main->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    }
    return TRUE;
  }
  AfxDeleteTempMap();
  return FALSE;
}

// While idle is set and the queue is empty, OnIdle is called with 0, 1, 2 and so on until it
// returns FALSE. Only a message that passes IsIdleMessage starts a new round from 0, so a timer
// tick alone causes no idle work.
int CWinThread::Run() {
  bool idle = true;
  LONG idle_count = 0;
  for (;;) {
    MSG peek;
    while (idle && !PeekMessageW(&peek, nullptr, 0, 0, PM_NOREMOVE)) {
      if (!OnIdle(idle_count++)) idle = false;
    }
    do {
      // Also reached with an empty queue once idle work is finished; PumpMessage then blocks in
      // GetMessageW, which lets the thread sleep until something arrives.
      if (!PumpMessage()) return ExitInstance();
      if (IsIdleMessage(&m_msgCur)) {
        idle = true;
        idle_count = 0;
      }
    } while (PeekMessageW(&peek, nullptr, 0, 0, PM_NOREMOVE));
  }
}

// When the loop ends, m_msgCur holds WM_QUIT, whose wParam is the code passed to PostQuitMessage.
int CWinThread::ExitInstance() { return static_cast<int>(m_msgCur.wParam); }

CWinApp::CWinApp(LPCWSTR lpszAppName) {
  if (lpszAppName != nullptr) SetOwnedText(&m_pszAppName, lpszAppName);
  m_nThreadID = GetCurrentThreadId();
  mfc::detail::CurrentThreadState().thread = this;
  auto& apps = Apps();
  std::lock_guard<std::mutex> lock(apps.mutex);
  // The first application outside a shared library becomes the program's; library applications are
  // kept in a separate list. The handler returned by SetErrorBoxHandler is saved for the
  // destructor to put back.
  if (LivesInLibrary(this)) {
    apps.libraries.push_back(this);
  } else if (apps.program == nullptr) {
    apps.program = this;
    apps.error_box_before = mfc::SetErrorBoxHandler(&ShowErrorInMessageBox);
  }
}

CWinApp::~CWinApp() {
  // Done before the lock is taken: the mutex is not recursive, so a call to AfxGetApp during this
  // clean-up would otherwise deadlock.
  DeleteDocManager();
  auto& apps = Apps();
  std::lock_guard<std::mutex> lock(apps.mutex);
  if (apps.program == this) {
    apps.program = nullptr;
    mfc::SetErrorBoxHandler(apps.error_box_before);
  }
  auto& libraries = apps.libraries;
  libraries.erase(std::remove(libraries.begin(), libraries.end(), this), libraries.end());
}

// Copies the text into the string behind the given member and points the member at that copy. Any
// member other than the first two is taken to be the profile name. The pointer holds until the
// same member is set again.
void CWinApp::SetOwnedText(LPCWSTR* member, const CString& text) {
  CString* storage = member == &m_pszAppName       ? &appNameStorage_
                     : member == &m_pszRegistryKey ? &registryKeyStorage_
                                                   : &profileNameStorage_;
  *storage = text;
  *member = storage->GetString();
}

BOOL CWinApp::InitInstance() {
  // Handles that are already set are kept; the program's module is only the fallback.
  if (m_hInstance == nullptr) m_hInstance = GetModuleHandleW(nullptr);
  if (AfxGetInstanceHandle() == nullptr) mfc::SetInstanceHandle(m_hInstance);
  return TRUE;
}

int CWinApp::Run() {
  // Nothing to show: the framework ends the application rather than wait.
  if (m_pMainWnd == nullptr) PostQuitMessage(0);
  return CWinThread::Run();
}

int CWinApp::ExitInstance() { return CWinThread::ExitInstance(); }

void CWinApp::OnAppExit() {
  // Exit goes through WM_CLOSE, so the main window's own close handling runs first and can refuse.
  if (m_pMainWnd != nullptr && ::IsWindow(m_pMainWnd->GetSafeHwnd())) m_pMainWnd->SendMessage(WM_CLOSE);
}

// Calls 0 and 1 pass to the base class and later counts do nothing here. An override can therefore
// return TRUE for more calls without repeating the base work.
BOOL CWinApp::OnIdle(LONG lCount) {
  if (lCount <= 0) {
    CWinThread::OnIdle(lCount);
    return TRUE;
  }
  if (lCount == 1) CWinThread::OnIdle(lCount);
  return FALSE;
}

// Also resets the profile name to the application name, so a different profile name has to be set
// after this call. A null key is stored as empty text, which still switches the profile functions
// on.
void CWinApp::SetRegistryKey(LPCWSTR lpszRegistryKey) {
  SetOwnedText(&m_pszRegistryKey, lpszRegistryKey != nullptr ? lpszRegistryKey : u"");
  SetOwnedText(&m_pszProfileName, m_pszAppName != nullptr ? m_pszAppName : u"");
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey) {
  CString key;
  key.LoadString(nIDRegistryKey);
  SetRegistryKey(key.GetString());
}

// The caller owns the returned key and must close it. The key is created if missing, so even a
// first read leaves it in the registry.
HKEY CWinApp::GetAppRegistryKey() {
  if (m_pszRegistryKey == nullptr) return nullptr;
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, ProfileKeyPath(*this).GetString(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_ALL_ACCESS, nullptr, &key, nullptr) != 0) {
    return nullptr;
  }
  return key;
}

HKEY CWinApp::GetSectionKey(LPCWSTR lpszSection) {
  // The parent key is closed on return; the section key stays valid without it and belongs to the
  // caller.
  ScopedKey app(GetAppRegistryKey());
  if (app.get() == nullptr || lpszSection == nullptr) return nullptr;
  HKEY key = nullptr;
  if (RegCreateKeyExW(app.get(), lpszSection, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                      nullptr) != 0) {
    return nullptr;
  }
  return key;
}

UINT CWinApp::GetProfileInt(LPCWSTR lpszSection, LPCWSTR lpszEntry, int nDefault) {
  ScopedKey section(GetSectionKey(lpszSection));
  DWORD value = 0;
  DWORD type = 0;
  DWORD size = sizeof(value);
  // A value of another type or size counts as absent. Negative numbers travel as their unsigned
  // bits: -1 is written as 0xFFFFFFFF and comes back as that UINT.
  if (section.get() == nullptr ||
      RegQueryValueExW(section.get(), lpszEntry, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size) != 0 ||
      type != REG_DWORD || size != sizeof(value)) {
    return static_cast<UINT>(nDefault);
  }
  return value;
}

BOOL CWinApp::WriteProfileInt(LPCWSTR lpszSection, LPCWSTR lpszEntry, int nValue) {
  ScopedKey section(GetSectionKey(lpszSection));
  if (section.get() == nullptr || lpszEntry == nullptr) return FALSE;
  const DWORD value = static_cast<DWORD>(nValue);
  return RegSetValueExW(section.get(), lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value)) ==
         0;
}

CString CWinApp::GetProfileString(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPCWSTR lpszDefault) {
  const CString fallback(lpszDefault != nullptr ? lpszDefault : u"");
  ScopedKey section(GetSectionKey(lpszSection));
  DWORD type = 0;
  DWORD size = 0;
  // The first query passes no buffer and only learns the type and the size in bytes.
  if (section.get() == nullptr || RegQueryValueExW(section.get(), lpszEntry, nullptr, &type, nullptr, &size) != 0 ||
      type != REG_SZ) {
    return fallback;
  }
  CString value;
  // "abc" stored with its terminator is 8 bytes, so 4 units. The buffer gets 5 and the last is
  // zeroed, which ends the text even if it was stored without a terminator; ReleaseBuffer then
  // cuts the length to 3.
  const int units = static_cast<int>(size / sizeof(WCHAR));
  LPWSTR buffer = value.GetBuffer(units + 1);
  buffer[units] = 0;
  RegQueryValueExW(section.get(), lpszEntry, nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &size);
  value.ReleaseBuffer();
  return value;
}

// Null arguments select a deletion: a null entry removes the whole section, a null value removes
// just that entry.
BOOL CWinApp::WriteProfileString(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPCWSTR lpszValue) {
  if (lpszSection == nullptr) return FALSE;
  if (lpszEntry == nullptr) {
    ScopedKey app(GetAppRegistryKey());
    return app.get() != nullptr && RegDeleteKeyW(app.get(), lpszSection) == 0;
  }
  ScopedKey section(GetSectionKey(lpszSection));
  if (section.get() == nullptr) return FALSE;
  if (lpszValue == nullptr) return RegDeleteValueW(section.get(), lpszEntry) == 0;
  const std::u16string_view text(lpszValue);
  // The size is in bytes and includes the terminator: "abc" is written as (3 + 1) * 2 = 8 bytes.
  return RegSetValueExW(section.get(), lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.data()),
                        static_cast<DWORD>((text.size() + 1) * sizeof(WCHAR))) == 0;
}

// On success the caller owns the array and releases it with delete[]; on failure the outputs stay
// null and 0.
BOOL CWinApp::GetProfileBinary(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPBYTE* ppData, UINT* pBytes) {
  *ppData = nullptr;
  *pBytes = 0;
  ScopedKey section(GetSectionKey(lpszSection));
  DWORD type = 0;
  DWORD size = 0;
  if (section.get() == nullptr || RegQueryValueExW(section.get(), lpszEntry, nullptr, &type, nullptr, &size) != 0 ||
      type != REG_BINARY) {
    return FALSE;
  }
  // An empty value still gets a one-byte array, so success hands over a buffer even when the byte
  // count is 0.
  auto* data = new BYTE[size > 0 ? size : 1];
  if (RegQueryValueExW(section.get(), lpszEntry, nullptr, &type, data, &size) != 0) {
    delete[] data;
    return FALSE;
  }
  *ppData = data;
  *pBytes = size;
  return TRUE;
}

BOOL CWinApp::WriteProfileBinary(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPBYTE pData, UINT nBytes) {
  ScopedKey section(GetSectionKey(lpszSection));
  if (section.get() == nullptr || lpszEntry == nullptr) return FALSE;
  return RegSetValueExW(section.get(), lpszEntry, 0, REG_BINARY, pData, nBytes) == 0;
}

HICON CWinApp::LoadIcon(UINT nIDResource) const { return LoadIcon(MAKEINTRESOURCEW(nIDResource)); }

HICON CWinApp::LoadIcon(LPCWSTR lpszResourceName) const {
  // Modules are tried in chain order, so an icon in an earlier module hides one of the same name
  // in a later one.
  for (HINSTANCE module : mfc::ResourceChain()) {
    if (HICON icon = ::LoadIconW(module, lpszResourceName)) return icon;
  }
  return nullptr;
}

HCURSOR CWinApp::LoadStandardCursor(LPCWSTR lpszCursorName) const { return ::LoadCursorW(nullptr, lpszCursorName); }

CWinAppEx::CWinAppEx(BOOL) {}

LPCWSTR CWinAppEx::SetRegistryBase(LPCWSTR lpszSectionName) {
  m_strRegSection = lpszSectionName != nullptr ? lpszSectionName : u"Workspace";
  // The pointer belongs to m_strRegSection and is valid only until that string changes.
  return m_strRegSection.GetString();
}

// The program's application wins over any library's; without one, the library application built
// last is given, or null if there is none.
CWinApp* AfxGetApp() {
  auto& apps = Apps();
  std::lock_guard<std::mutex> lock(apps.mutex);
  if (apps.program != nullptr) return apps.program;
  return apps.libraries.empty() ? nullptr : apps.libraries.back();
}

// The slot can be empty on the application's own thread: a library application built there later
// takes it over and clears it when destroyed. The thread id recorded at construction then leads
// back to the application.
CWinThread* AfxGetThread() {
  CWinThread* thread = mfc::detail::CurrentThreadState().thread;
  if (thread != nullptr) return thread;
  // The application's thread object serves the thread that runs it.
  CWinApp* app = AfxGetApp();
  return app != nullptr && app->m_nThreadID == GetCurrentThreadId() ? app : nullptr;
}

CWnd* AfxGetMainWnd() {
  CWinThread* thread = AfxGetThread();
  // A thread with no thread object of its own gets the application's main window.
  if (thread == nullptr) thread = AfxGetApp();
  return thread != nullptr ? thread->GetMainWnd() : nullptr;
}

LPCWSTR AfxGetAppName() {
  CWinApp* app = AfxGetApp();
  return app != nullptr ? app->m_pszAppName : nullptr;
}

int AfxMessageBox(LPCWSTR lpszText, UINT nType, UINT) {
  CWnd* main = AfxGetMainWnd();
  return MessageBoxW(AfxSafeHwnd(main), lpszText, AfxGetAppName(), nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
  CString text;
  text.LoadString(nIDPrompt);
  return AfxMessageBox(text.GetString(), nType, nIDHelp);
}
