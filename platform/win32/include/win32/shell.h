// Opening documents, folders, addresses and programs (ShellExecute) through a
// replaceable sink.
//
// The call decides what the target is; the sink starts it. The default sink opens
// documents, folders and addresses with xdg-open, starts programs directly, and runs a
// batch file (".bat", ".cmd") with /bin/sh reading that file, each through posix_spawn
// with an argument vector: only the file named is opened, and neither the file name nor
// the parameters ever pass through a command interpreter's parsing. The parameters of a
// program or batch are split into arguments by the Windows rules (blanks separate,
// double quotes group, backslashes escape quotes). SW_HIDE starts a program or batch
// with its standard streams on /dev/null; nothing waits for what was started.
// A program named "X.exe" that does not exist is started as "X" when that exists, as the
// programs here carry no extension. Tests install a recorder instead.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_SHELL_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_SHELL_H_

#include <string>
#include <vector>

#include "win32/handle.h"

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10

// ShellExecute's results: above 32 is success.
#define SE_ERR_FNF 2
#define SE_ERR_PNF 3
#define SE_ERR_ACCESSDENIED 5
#define SE_ERR_OOM 8
#define SE_ERR_NOASSOC 31

#ifndef ERROR_NO_ASSOCIATION
#define ERROR_NO_ASSOCIATION 1155L
#endif

#define SEE_MASK_DEFAULT 0x00000000u
#define SEE_MASK_NOCLOSEPROCESS 0x00000040u
#define SEE_MASK_FLAG_NO_UI 0x00000400u

struct SHELLEXECUTEINFOW {
  DWORD cbSize;
  ULONG fMask;
  HWND hwnd;
  LPCWSTR lpVerb;
  LPCWSTR lpFile;
  LPCWSTR lpParameters;
  LPCWSTR lpDirectory;
  int nShow;
  HINSTANCE hInstApp;
  void* lpIDList;
  LPCWSTR lpClass;
  HKEY hkeyClass;
  DWORD dwHotKey;
  HANDLE hIcon;
  HANDLE hProcess;
};
using LPSHELLEXECUTEINFOW = SHELLEXECUTEINFOW*;
using SHELLEXECUTEINFO = SHELLEXECUTEINFOW;
using LPSHELLEXECUTEINFO = SHELLEXECUTEINFOW*;

// Verbs: null, "open" and "explore" (any case); others answer SE_ERR_NOASSOC. A file
// that does not exist answers SE_ERR_FNF (SE_ERR_PNF when its folder is missing).
// A relative file is looked for in `directory` first, which is also the started
// program's working folder.
HINSTANCE ShellExecuteW(HWND window, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory, INT show);
// As ShellExecute; with SEE_MASK_NOCLOSEPROCESS, hProcess receives a process handle of a
// started program or batch (null for documents, whose viewer is not known). FALSE with
// the error in GetLastError and hInstApp on failure.
BOOL ShellExecuteExW(LPSHELLEXECUTEINFOW info);

inline HINSTANCE ShellExecute(HWND window, LPCTSTR operation, LPCTSTR file, LPCTSTR parameters, LPCTSTR directory,
                              INT show) {
  return ShellExecuteW(window, operation, file, parameters, directory, show);
}
inline BOOL ShellExecuteEx(LPSHELLEXECUTEINFO info) { return ShellExecuteExW(info); }

namespace win32 {

struct ShellRequest {
  enum class Kind { kUrl, kDocument, kFolder, kProgram, kBatch };
  Kind kind = Kind::kDocument;
  // The address as given, or the native path of the file or folder.
  std::string target;
  // Program and batch arguments, already split.
  std::vector<std::string> arguments;
  // Native working folder; empty for the current one.
  std::string directory;
  int show = SW_SHOWNORMAL;
};

struct ShellOutcome {
  // ERROR_SUCCESS, or the ShellExecute error to answer (SE_ERR_*).
  DWORD error = ERROR_SUCCESS;
  // A process handle of what was started, or null; ShellExecute closes it unless the
  // caller asked to keep it (SEE_MASK_NOCLOSEPROCESS).
  HANDLE process = nullptr;
};

// Where ShellExecute sends what it decided to open. Called from any thread.
class ShellSink {
 public:
  virtual ~ShellSink() = default;
  virtual ShellOutcome Open(const ShellRequest& request) = 0;
};

// Installs `sink` (not owned; it must outlive its use); null restores the default.
void SetShellSinkForTesting(ShellSink* sink);

// Splits a parameter text into arguments the way a Windows program's start-up code does.
std::vector<std::string> SplitCommandLine(std::u16string_view parameters);

}  // namespace win32

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_SHELL_H_
