#include "win32/shell.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>

#include "case_fold.h"
#include "file_util.h"
#include "process_spawn.h"
#include "sink_slot.h"
#include "utf16.h"
#include "win32/path_map.h"
#include "win32/process.h"

using namespace win32::internal;
using Kind = win32::ShellRequest::Kind;

namespace {

constexpr INT_PTR kStarted = 42;

class SpawningSink : public win32::ShellSink {
 public:
  win32::ShellOutcome Open(const win32::ShellRequest& request) override {
    std::vector<std::string> argv;
    switch (request.kind) {
      case Kind::kUrl:
      case Kind::kDocument:
      case Kind::kFolder: {
        const std::string opener = FindInPath("xdg-open");
        if (opener.empty()) {
          fprintf(stderr, "shell: xdg-open is not installed; cannot open %s\n", request.target.c_str());
          return {SE_ERR_NOASSOC, nullptr};
        }
        // A path never starts with "-" here, so the opener cannot take it for an option.
        const bool relative = request.kind != Kind::kUrl && request.target[0] != '/';
        argv = {opener, relative ? "./" + request.target : request.target};
        break;
      }
      case Kind::kProgram:
        argv = {request.target};
        break;
      case Kind::kBatch:
        argv = {"/bin/sh", request.target};
        break;
    }
    argv.insert(argv.end(), request.arguments.begin(), request.arguments.end());
    const pid_t pid = Spawn(argv, {request.directory, request.show == SW_HIDE});
    if (pid < 0) return {errno == ENOENT ? DWORD{SE_ERR_FNF} : DWORD{SE_ERR_ACCESSDENIED}, nullptr};
    // Opened before the child can be reaped, so that the handle names this very process.
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    ReapWhenDone(pid);
    return {ERROR_SUCCESS, process};
  }
};

using ShellSinks = win32::internal::SinkSlot<win32::ShellSink, SpawningSink>;

bool EndsWithIgnoringCase(std::u16string_view text, std::u16string_view suffix) {
  return text.size() >= suffix.size() && EqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

// "http://...", "mailto:..." and the like; a drive letter ("C:") is not a scheme.
bool IsUrl(std::u16string_view text) {
  const size_t colon = text.find(u':');
  if (colon == std::u16string_view::npos || colon < 2) return false;
  for (size_t i = 0; i < colon; ++i) {
    const char16_t c = text[i];
    const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    if (!letter && !(i > 0 && ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.'))) {
      return false;
    }
  }
  return true;
}

bool IsRelative(std::u16string_view path) {
  return !path.empty() && path[0] != u'\\' && path[0] != u'/' && !(path.size() >= 2 && path[1] == u':');
}

struct Decision {
  DWORD error = ERROR_SUCCESS;
  win32::ShellRequest request;
};

Decision Decide(LPCWSTR operation, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory, INT show) {
  Decision decision;
  auto& request = decision.request;
  request.show = show;
  const std::u16string_view verb = View(operation);
  if (!verb.empty() && !EqualsIgnoreCase(verb, u"open") && !EqualsIgnoreCase(verb, u"explore")) {
    decision.error = SE_ERR_NOASSOC;
    return decision;
  }
  const std::u16string_view name = View(file);
  if (name.empty()) {
    decision.error = SE_ERR_FNF;
    return decision;
  }
  if (!View(directory).empty()) request.directory = win32::ToNativePath(View(directory));
  if (IsUrl(name)) {
    request.kind = Kind::kUrl;
    request.target = Utf16ToUtf8(name);
    return decision;
  }
  std::string path = win32::ToNativePath(name);
  if (IsRelative(name) && !request.directory.empty()) {
    const std::string in_directory =
        win32::ToNativePath(std::u16string(View(directory)) + u"\\" + std::u16string(name));
    struct stat st;
    if (StatPath(in_directory, &st)) path = in_directory;
  }
  struct stat st;
  if (!StatPath(path, &st) && EndsWithIgnoringCase(name, u".exe")) {
    const std::string bare = path.substr(0, path.size() - 4);
    if (StatPath(bare, &st)) path = bare;
  }
  if (!StatPath(path, &st)) {
    decision.error = ErrorFromErrno(ENOENT, path) == ERROR_PATH_NOT_FOUND ? SE_ERR_PNF : SE_ERR_FNF;
    return decision;
  }
  request.target = path;
  if (S_ISDIR(st.st_mode)) {
    request.kind = Kind::kFolder;
    return decision;
  }
  const bool batch = EndsWithIgnoringCase(name, u".bat") || EndsWithIgnoringCase(name, u".cmd");
  const bool program = EndsWithIgnoringCase(name, u".exe") || (st.st_mode & S_IXUSR);
  if (batch) {
    request.kind = Kind::kBatch;
  } else if (program) {
    if (access(path.c_str(), X_OK) != 0) {
      decision.error = SE_ERR_ACCESSDENIED;
      return decision;
    }
    request.kind = Kind::kProgram;
  } else {
    request.kind = Kind::kDocument;
    return decision;
  }
  request.arguments = win32::SplitCommandLine(View(parameters));
  return decision;
}

win32::ShellOutcome Run(LPCWSTR operation, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory, INT show, Kind* kind) {
  Decision decision = Decide(operation, file, parameters, directory, show);
  *kind = decision.request.kind;
  if (decision.error != ERROR_SUCCESS) return {decision.error, nullptr};
  auto& sinks = ShellSinks::OfProcess();
  std::lock_guard guard(sinks.lock);
  return sinks.current->Open(decision.request);
}

}  // namespace

HINSTANCE ShellExecuteW(HWND, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory, INT show) {
  Kind kind;
  const auto outcome = Run(operation, file, parameters, directory, show, &kind);
  if (outcome.process) CloseHandle(outcome.process);
  const INT_PTR result = outcome.error == ERROR_SUCCESS ? kStarted : static_cast<INT_PTR>(outcome.error);
  return reinterpret_cast<HINSTANCE>(result);
}

BOOL ShellExecuteExW(LPSHELLEXECUTEINFOW info) {
  if (!info) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  info->hProcess = nullptr;
  Kind kind;
  const auto outcome = Run(info->lpVerb, info->lpFile, info->lpParameters, info->lpDirectory, info->nShow, &kind);
  if (outcome.error != ERROR_SUCCESS) {
    info->hInstApp = reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(outcome.error));
    SetLastError(outcome.error == SE_ERR_NOASSOC ? ERROR_NO_ASSOCIATION : outcome.error);
    return FALSE;
  }
  info->hInstApp = reinterpret_cast<HINSTANCE>(kStarted);
  const bool started_program = kind == Kind::kProgram || kind == Kind::kBatch;
  if ((info->fMask & SEE_MASK_NOCLOSEPROCESS) && started_program) {
    info->hProcess = outcome.process;
  } else if (outcome.process) {
    CloseHandle(outcome.process);
  }
  return TRUE;
}

void win32::SetShellSinkForTesting(ShellSink* sink) {
  auto& sinks = ShellSinks::OfProcess();
  std::lock_guard guard(sinks.lock);
  sinks.SetLocked(sink);
}

std::vector<std::string> win32::SplitCommandLine(std::u16string_view text) {
  std::vector<std::string> arguments;
  std::u16string current;
  bool in_argument = false, quoted = false;
  for (size_t i = 0; i < text.size();) {
    const char16_t c = text[i];
    if (!quoted && (c == u' ' || c == u'\t')) {
      if (in_argument) arguments.push_back(Utf16ToUtf8(current));
      current.clear();
      in_argument = false;
      ++i;
      continue;
    }
    in_argument = true;
    if (c == u'\\') {
      size_t slashes = 0;
      while (i < text.size() && text[i] == u'\\') ++slashes, ++i;
      if (i < text.size() && text[i] == u'"') {
        current.append(slashes / 2, u'\\');
        if (slashes % 2) {
          current += u'"';
          ++i;
        }
      } else {
        current.append(slashes, u'\\');
      }
      continue;
    }
    if (c == u'"') {
      // Inside quotes, a doubled quote is one literal quote.
      if (quoted && i + 1 < text.size() && text[i + 1] == u'"') {
        current += u'"';
        i += 2;
        continue;
      }
      quoted = !quoted;
      ++i;
      continue;
    }
    current += c;
    ++i;
  }
  if (in_argument) arguments.push_back(Utf16ToUtf8(current));
  return arguments;
}
