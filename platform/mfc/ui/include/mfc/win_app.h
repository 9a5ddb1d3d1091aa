// CWinThread and CWinApp (CWinAppEx): the thread object with its message loop and idle
// work, and the application with its start-up, profile and main window.
//
// The application. The CWinApp object of the program is the application (AfxGetApp);
// constructing it makes it the CWinThread of the constructing thread. A CWinApp that
// lives in a shared library (a library's application object) answers AfxGetApp only
// while the program has none. AfxWinMain-style start: InitInstance, then Run when it
// answered TRUE, else ExitInstance.
//
// Run is the framework's message loop: each message is offered to PreTranslateMessage
// (thread messages to the ON_THREAD_MESSAGE entries; then the walk from the message's
// window up to the main window) before it is translated and dispatched; when the queue
// is empty OnIdle runs with a growing count until it answers FALSE. WM_QUIT ends the loop
// and Run answers ExitInstance's result. A program whose UI thread runs the base
// library's loop gets the same pre-translation by calling AfxPreTranslateMessage from its
// pump's hook (win32::MessagePumpForUI::PreTranslate).
//
// OnIdle(0) sends WM_IDLEUPDATECMDUI to the visible main window and its permanent
// descendants (command update for bars and dialogs); OnIdle(1) deletes the thread's
// temporary handle-map objects.
//
// The profile. After SetRegistryKey(key) the profile is the emulated registry's
// HKEY_CURRENT_USER\Software\<key>\<profile name> (the profile name is the application
// name unless set); a section is a subkey. Strings are REG_SZ, integers REG_DWORD,
// binaries REG_BINARY. Writing a null entry deletes the section with its values (a section
// holding sections of its own stays, as on Windows); a null
// value deletes the entry. Without a registry key the profile would be an INI file,
// which this layer does not keep: reads answer the default and writes fail.
// The application belongs to the UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_WIN_APP_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_WIN_APP_H_

#include "mfc/c_string.h"
#include "mfc/cmd_target.h"
#include "mfc/collection_helpers.h"
#include "mfc/geometry.h"
#include "mfc/message_map.h"
#include "mfc/resource_handle.h"

class CWnd;
class CDocManager;
class CDocTemplate;
class CDocument;

class CWinThread : public CCmdTarget {
  DECLARE_DYNAMIC(CWinThread)

 public:
  CWinThread();
  ~CWinThread() override;

  CWnd* m_pMainWnd = nullptr;
  CWnd* m_pActiveWnd = nullptr;
  BOOL m_bAutoDelete = TRUE;
  DWORD m_nThreadID = 0;
  MSG m_msgCur{};

  virtual BOOL InitInstance();
  virtual int Run();
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  virtual BOOL PumpMessage();
  virtual BOOL OnIdle(LONG lCount);
  virtual BOOL IsIdleMessage(MSG* pMsg);
  virtual int ExitInstance();
  virtual CWnd* GetMainWnd();
  // The ON_THREAD_MESSAGE entries for a message posted to the thread.
  BOOL DispatchThreadMessageEx(MSG* msg);
};

class CCommandLineInfo;

#define HELP_CONTEXT 0x0001u
#define HELP_QUIT 0x0002u
#define HELP_INDEX 0x0003u
#define HELP_FINDER 0x000Bu

class CWinApp : public CWinThread {
  DECLARE_DYNAMIC(CWinApp)

 public:
  explicit CWinApp(LPCWSTR lpszAppName = nullptr);
  ~CWinApp() override;

  LPCWSTR m_pszAppName = nullptr;
  LPCWSTR m_pszRegistryKey = nullptr;
  LPCWSTR m_pszProfileName = nullptr;
  LPCWSTR m_pszExeName = nullptr;
  // The help file WinHelp opens; null for none.
  LPCWSTR m_pszHelpFilePath = nullptr;
  HINSTANCE m_hInstance = nullptr;
  int m_nCmdShow = 1;

  BOOL InitInstance() override;
  int Run() override;
  int ExitInstance() override;
  BOOL OnIdle(LONG lCount) override;

  // "Software\<key>\<profile name>"; frees the previous names.
  void SetRegistryKey(LPCWSTR lpszRegistryKey);
  void SetRegistryKey(UINT nIDRegistryKey);
  // The application's key and a section's key, created when missing; null without a
  // registry key. The caller closes them.
  HKEY GetAppRegistryKey();
  HKEY GetSectionKey(LPCWSTR lpszSection);

  UINT GetProfileInt(LPCWSTR lpszSection, LPCWSTR lpszEntry, int nDefault);
  BOOL WriteProfileInt(LPCWSTR lpszSection, LPCWSTR lpszEntry, int nValue);
  CString GetProfileString(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPCWSTR lpszDefault = nullptr);
  BOOL WriteProfileString(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPCWSTR lpszValue);
  // *ppData is a new[] array the caller deletes; null and 0 bytes when the entry is
  // missing (FALSE).
  BOOL GetProfileBinary(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPBYTE* ppData, UINT* pBytes);
  BOOL WriteProfileBinary(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPBYTE pData, UINT nBytes);

  HICON LoadIcon(UINT nIDResource) const;
  HICON LoadIcon(LPCWSTR lpszResourceName) const;
  HCURSOR LoadStandardCursor(LPCWSTR lpszCursorName) const;
  HICON LoadStandardIcon(LPCWSTR lpszIconName) const;

  // The wait cursor (CWaitCursor): 1 shows it (counted), -1 takes one back and restores
  // the cursor that was there before the first, 0 shows it again when it is up.
  virtual void DoWaitCursor(int nCode);
  int m_nWaitCursorCount = 0;
  HCURSOR m_hcurWaitCursorRestore = nullptr;

  // The program's command line (its arguments after the program) into rCmdInfo, each
  // through ParseParam; "/" or "-" marks a flag.
  void ParseCommandLine(CCommandLineInfo& rCmdInfo);
  // Does what the command line asks: a new document, opening one, nothing; FALSE when
  // the program should end (a document that does not open, printing, registering).
  BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

  // Help (mfc/frame_wnd.h's help commands): opens m_pszHelpFilePath through the shell
  // when it is set and exists (there is no help engine to jump to a topic); a derived
  // application may do more with the help ID.
  virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);
  void OnHelpFinder();
  void OnHelp();
  // ID_APP_EXIT, which the application's map answers: the main window is closed as its
  // close box closes it (WM_CLOSE), so that it may still ask or refuse.
  void OnAppExit();

  // Document templates (mfc/doc_template.h): the application owns the templates added
  // to it and deletes them with its document manager.
  void AddDocTemplate(CDocTemplate* pTemplate);
  POSITION GetFirstDocTemplatePosition() const;
  CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
  virtual CDocument* OpenDocumentFile(LPCWSTR lpszFileName);
  // FALSE when the user kept a document from closing.
  virtual BOOL SaveAllModified();
  void CloseAllDocuments(BOOL bEndSession);
  int GetOpenDocumentCount() const;
  void OnFileNew();
  // The terminal asks for no recent-file list (0), so none is built: any other size is
  // a programming error (DCHECK).
  void LoadStdProfileSettings(UINT nMaxMRU = 4);

  CDocManager* m_pDocManager = nullptr;

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  void SetOwnedText(LPCWSTR* member, const CString& text);
  void DeleteDocManager();
  CString appNameStorage_;
  CString registryKeyStorage_;
  CString profileNameStorage_;
};

class CFrameWnd;
class CContextMenuManager;
class CKeyboardManager;
class CTooltipManager;

// The feature pack's application: CWinApp with the workspace's section helpers over the
// same profile ("Workspace" below the profile key unless set), and the application's
// state.
//
// The state (LoadState / SaveState of a frame) is kept below the section path
// GetRegSectionPath(lpszSectionName), "Software\<key>\<profile>\<base>\[<section>\]",
// through the settings store (mfc/settings_store.h), so that a replaced store class
// receives all of it. SaveState runs PreSaveState, stores the main window's placement
// (section "WindowPlacement": "MainWindowRect" as a rectangle, "Flags" and "ShowCmd"),
// the frame's docking state, an MDI frame's tabs and groups, then SaveCustomState.
// LoadState runs PreLoadState, then the frame's docking state and MDI state, then
// LoadCustomState; the placement is applied by ReloadWindowPlacement and, for the main
// frame, when its window is made.
class CWinAppEx : public CWinApp {
  DECLARE_DYNAMIC(CWinAppEx)

 public:
  explicit CWinAppEx(BOOL bResourceSmartUpdate = FALSE);

  int GetInt(LPCWSTR lpszEntry, int nDefault = 0);
  BOOL WriteInt(LPCWSTR lpszEntry, int nValue);
  CString GetString(LPCWSTR lpszEntry, LPCWSTR lpszDefault = u"");
  BOOL WriteString(LPCWSTR lpszEntry, LPCWSTR lpszValue);
  // "Software\<key>\<profile name>\<registry base>"
  CString GetRegistryBase() const { return m_strRegSection; }
  LPCWSTR SetRegistryBase(LPCWSTR lpszSectionName = nullptr);

  // The path of a section of the state, with a trailing backslash; szSectionAdd empty for
  // the base itself.
  CString GetRegSectionPath(LPCWSTR szSectionAdd = u"");
  // Values of sub-sections of the state, through the settings store (the default when the
  // value is missing; FALSE when it cannot be written).
  int GetSectionInt(LPCWSTR lpszSubSection, LPCWSTR lpszEntry, int nDefault = 0);
  BOOL WriteSectionInt(LPCWSTR lpszSubSection, LPCWSTR lpszEntry, int nValue);
  CString GetSectionString(LPCWSTR lpszSubSection, LPCWSTR lpszEntry, LPCWSTR lpszDefault = u"");
  BOOL WriteSectionString(LPCWSTR lpszSubSection, LPCWSTR lpszEntry, LPCWSTR lpszValue);
  // *ppData is a new[] array the caller deletes; FALSE when the value is missing.
  BOOL GetSectionBinary(LPCWSTR lpszSubSection, LPCWSTR lpszEntry, LPBYTE* ppData, UINT* pBytes);
  BOOL WriteSectionBinary(LPCWSTR lpszSubSection, LPCWSTR lpszEntry, LPBYTE pData, UINT nBytes);
  BOOL GetBinary(LPCWSTR lpszEntry, LPBYTE* ppData, UINT* pBytes);
  BOOL WriteBinary(LPCWSTR lpszEntry, LPBYTE pData, UINT nBytes);

  BOOL LoadState(CFrameWnd* pFrame, LPCWSTR lpszSectionName = nullptr);
  BOOL SaveState(CFrameWnd* pFrame, LPCWSTR lpszSectionName = nullptr);
  // Deletes the whole state (the section and everything below it).
  BOOL CleanState(LPCWSTR lpszSectionName = nullptr);
  // Whether a state was saved under the section.
  BOOL IsStateExists(LPCWSTR lpszSectionName);
  virtual void PreLoadState() {}
  virtual void LoadCustomState() {}
  virtual void PreSaveState() {}
  virtual void SaveCustomState() {}
  // The stored placement of the main window, applied to the frame; FALSE when none is
  // stored.
  virtual BOOL ReloadWindowPlacement(CFrameWnd* pFrame);
  virtual BOOL LoadWindowPlacement(CRect& rectNormalPosition, int& nFlags, int& nShowCmd);
  virtual BOOL StoreWindowPlacement(const CRect& rectNormalPosition, int nFlags, int nShowCmd);

  // The pop-up menus shown by name or ID (mfc/context_menu_manager.h); null before
  // InitContextMenuManager.
  BOOL InitContextMenuManager();
  CContextMenuManager* GetContextMenuManager() const { return m_pContextMenuManager; }
  // The tooltip and keyboard managers (mfc/tooltip_manager.h), owned by the application
  // and reachable as afxTooltipManager and afxKeyboardManager; FALSE when one exists.
  BOOL InitTooltipManager();
  BOOL InitKeyboardManager();
  CTooltipManager* GetTooltipManager() const { return m_pTooltipManager; }
  CKeyboardManager* GetKeyboardManager() const { return m_pKeyboardManager; }

  // Whether the main frame saves the state when it closes.
  BOOL m_bSaveState = TRUE;

  ~CWinAppEx() override;

 protected:
  CString m_strRegSection = u"Workspace";
  CContextMenuManager* m_pContextMenuManager = nullptr;
  CTooltipManager* m_pTooltipManager = nullptr;
  CKeyboardManager* m_pKeyboardManager = nullptr;
};

CWinApp* AfxGetApp();
CWinThread* AfxGetThread();
// The main window of the thread's CWinThread (or of the application).
CWnd* AfxGetMainWnd();
LPCWSTR AfxGetAppName();
// A message box owned by the main window, captioned with the application's name.
int AfxMessageBox(LPCWSTR lpszText, UINT nType = 0, UINT nIDHelp = 0);
// The text is resource string `nIDPrompt`.
int AfxMessageBox(UINT nIDPrompt, UINT nType = 0, UINT nIDHelp = UINT(-1));

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_WIN_APP_H_
