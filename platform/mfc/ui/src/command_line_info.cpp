/*
 * Turns the process's arguments into a CCommandLineInfo and then acts on it. ParseCommandLine
 * hands each argument to ParseParam, which separates flags from plain values; the last argument
 * also makes ParseLast settle the command. ProcessShellCommand reads that result, so it has to run
 * after the parsing.
 */
#include "mfc/command_line_info.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "mfc/win_app.h"
#include "win32/code_page.h"

void CCommandLineInfo::ParseParam(const WCHAR* pszParam, BOOL bFlag, BOOL bLast) {
  if (bFlag) {
    ParseParamFlag(pszParam);
  } else {
    ParseParamNotFlag(pszParam);
  }
  ParseLast(bLast);
}

// Names match whole and without regard to case: /PT and -pt are the same, and /print matches
// nothing. An unknown flag changes nothing, and when several flags set the command the last one
// wins.
void CCommandLineInfo::ParseParamFlag(const WCHAR* pszParam) {
  const CString flag(pszParam);
  const auto is = [&flag](const char16_t* name) { return flag.CompareNoCase(name) == 0; };
  if (is(u"pt")) {
    m_nShellCommand = FilePrintTo;
  } else if (is(u"p")) {
    m_nShellCommand = FilePrint;
  } else if (is(u"Register") || is(u"Regserver")) {
    m_nShellCommand = AppRegister;
  } else if (is(u"RegisterPerUser") || is(u"RegserverPerUser")) {
    m_nShellCommand = AppRegister;
    m_bRegisterPerUser = TRUE;
  } else if (is(u"Unregister") || is(u"Unregserver")) {
    m_nShellCommand = AppUnregister;
  } else if (is(u"UnregisterPerUser") || is(u"UnregserverPerUser")) {
    m_nShellCommand = AppUnregister;
    m_bRegisterPerUser = TRUE;
  } else if (is(u"dde")) {
    m_nShellCommand = FileDDE;
  } else if (is(u"Embedding")) {
    m_bRunEmbedded = TRUE;
    m_bShowSplash = FALSE;
  } else if (is(u"Automation")) {
    m_bRunAutomated = TRUE;
    m_bShowSplash = FALSE;
  } else if (is(u"RestartByRestartManager")) {
    m_nShellCommand = RestartByRestartManager;
    // The next plain argument becomes the identifier instead of the file name.
    expect_restart_identifier_ = true;
  }
}

// Plain values fill the first empty slot in order: /pt a.txt P D Q gives file a.txt, printer P,
// driver D and port Q, and further values are dropped. The flag has to precede the printer name,
// because a second plain value is ignored until the command is FilePrintTo.
void CCommandLineInfo::ParseParamNotFlag(const WCHAR* pszParam) {
  if (expect_restart_identifier_) {
    m_strRestartIdentifier = pszParam;
    expect_restart_identifier_ = false;
  } else if (m_strFileName.IsEmpty()) {
    m_strFileName = pszParam;
  } else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty()) {
    m_strPrinterName = pszParam;
  } else if (m_nShellCommand == FilePrintTo && m_strDriverName.IsEmpty()) {
    m_strDriverName = pszParam;
  } else if (m_nShellCommand == FilePrintTo && m_strPortName.IsEmpty()) {
    m_strPortName = pszParam;
  }
}

void CCommandLineInfo::ParseLast(BOOL bLast) {
  if (!bLast) return;
  // An explicit command is kept: a.txt alone turns FileNew into FileOpen, while /p a.txt stays
  // FilePrint.
  if (m_nShellCommand == FileNew && !m_strFileName.IsEmpty()) m_nShellCommand = FileOpen;
  m_bShowSplash = !m_bRunEmbedded && !m_bRunAutomated;
}

namespace {

// The process's own arguments after the program, as the kernel keeps them.
std::vector<std::u16string> ProcessArguments() {
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  const std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::u16string> arguments;
  size_t start = 0;
  // A NUL ends each argument, so an empty argument still yields an empty string and keeps its
  // place.
  for (size_t end = all.find('\0'); end != std::string::npos; end = all.find('\0', start)) {
    arguments.push_back(win32::Utf8ToUtf16(std::string_view(all).substr(start, end - start)));
    start = end + 1;
  }
  if (!arguments.empty()) arguments.erase(arguments.begin());
  return arguments;
}

}  // namespace

// Without arguments the loop never runs, so ParseLast is not called and `rCmdInfo` keeps the
// values it came with.
void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
  const std::vector<std::u16string> arguments = ProcessArguments();
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::u16string& argument = arguments[i];
    const bool flag = !argument.empty() && (argument[0] == u'/' || argument[0] == u'-');
    const std::u16string param = flag ? argument.substr(1) : argument;
    rCmdInfo.ParseParam(param.c_str(), flag, i + 1 == arguments.size());
  }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
  switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
      OnFileNew();
      return TRUE;
    case CCommandLineInfo::FileOpen:
      // FALSE here means that the document did not open.
      return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
      // The document is opened for printing; there is no shell printing here, and the
      // program ends as it does after printing.
      OpenDocumentFile(rCmdInfo.m_strFileName);
      return FALSE;
    case CCommandLineInfo::AppRegister:
    case CCommandLineInfo::AppUnregister:
      // Nothing is registered with a shell here; the program ends, as after registering.
      return FALSE;
    case CCommandLineInfo::FileDDE:
    case CCommandLineInfo::RestartByRestartManager:
    case CCommandLineInfo::FileNothing:
    default:
      return TRUE;
  }
}
