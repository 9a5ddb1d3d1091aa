// CCommandLineInfo: what the program's command line asks for, as CWinApp::ParseCommandLine
// reads it (mfc/win_app.h) and ProcessShellCommand carries it out.
//
// Flags start with "/" or "-" and are matched without case: "p" prints the file, "pt"
// prints it to the printer, driver and port that follow, "dde" waits for a DDE command,
// "Embedding" and "Automation" start the program for OLE, "Register" / "Regserver" and
// "Unregister" / "Unregserver" (un)register it, "RestartByRestartManager" takes the next
// parameter as the restart identifier. The first other parameter is the file to open.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_COMMAND_LINE_INFO_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_COMMAND_LINE_INFO_H_

#include "mfc/c_string.h"
#include "mfc/object.h"

class CCommandLineInfo : public CObject {
 public:
  enum {
    FileNew,
    FileOpen,
    FilePrint,
    FilePrintTo,
    FileDDE,
    AppRegister,
    AppUnregister,
    RestartByRestartManager,
    FileNothing = -1
  };

  CCommandLineInfo() = default;
  ~CCommandLineInfo() override = default;

  // One parameter, without its "/" or "-" when `bFlag`; `bLast` for the last one.
  virtual void ParseParam(const WCHAR* pszParam, BOOL bFlag, BOOL bLast);

  BOOL m_bShowSplash = TRUE;
  BOOL m_bRunEmbedded = FALSE;
  BOOL m_bRunAutomated = FALSE;
  BOOL m_bRegisterPerUser = FALSE;
  int m_nShellCommand = FileNew;
  CString m_strFileName;
  CString m_strPrinterName;
  CString m_strDriverName;
  CString m_strPortName;
  CString m_strRestartIdentifier;

 protected:
  void ParseParamFlag(const WCHAR* pszParam);
  void ParseParamNotFlag(const WCHAR* pszParam);
  void ParseLast(BOOL bLast);

 private:
  bool expect_restart_identifier_ = false;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_COMMAND_LINE_INFO_H_
