#include "crash/crash_handler.h"

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <exception>
#include <string>

#include "crash_record.h"
#include "win32/code_page.h"
#include "win32/path_map.h"

namespace crash_kit {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int kSignalCount = sizeof(kSignals) / sizeof(kSignals[0]);
constexpr std::size_t kAlternateStackSize = 64 * 1024;

// Everything the handler reads at crash time, fixed while a handler is installed.
struct InstalledState {
  std::string folder;
  std::string header;
  FilterCallback filter = nullptr;
  CompletionCallback callback = nullptr;
  void* context = nullptr;
  struct sigaction previous[kSignalCount] = {};
  bool signals_installed = false;
  std::terminate_handler previous_terminate = nullptr;
  bool terminate_installed = false;
  stack_t previous_stack = {};
  bool stack_installed = false;
};

InstalledState* g_state = nullptr;
std::atomic<bool> g_crashing{false};
alignas(16) char g_alternate_stack[kAlternateStackSize];
char g_record_path[PATH_MAX];

// One line of the record's fixed part; line breaks and other control characters in a value
// would break the record's shape.
void AppendLine(std::string& out, const std::string& name, const std::u16string& value) {
  std::string text = win32::Utf16ToUtf8(value);
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  }
  out += name + ": " + text + "\n";
}

std::u16string Bounded(const WCHAR* text) {
  if (!text) return std::u16string();
  std::u16string out;
  for (int i = 0; i < CustomInfoEntry::kMaxLength && text[i]; ++i) out.push_back(text[i]);
  return out;
}

void WriteRecordOnce(int signal_number) {
  if (g_crashing.exchange(true)) return;
  const InstalledState* state = g_state;
  if (!state) return;
  if (state->filter && !state->filter(state->context)) return;
  const RecordSetting setting{state->folder.c_str(), state->header.data(), state->header.size()};
  const bool ok = WriteCrashRecord(setting, signal_number, g_record_path, sizeof(g_record_path));
  if (state->callback) state->callback(ok ? g_record_path : "", state->context, ok);
}

int SignalIndex(int signal_number) {
  for (int i = 0; i < kSignalCount; ++i) {
    if (kSignals[i] == signal_number) return i;
  }
  return -1;
}

void OnSignal(int signal_number, siginfo_t*, void*) {
  WriteRecordOnce(signal_number);
  // Hand the signal to whoever had it before us; with the default action the process ends
  // with this signal, when the handler returns or the faulting instruction runs again.
  const int index = SignalIndex(signal_number);
  if (g_state && index >= 0) {
    sigaction(signal_number, &g_state->previous[index], nullptr);
  } else {
    signal(signal_number, SIG_DFL);
  }
  raise(signal_number);
}

void OnTerminate() {
  WriteRecordOnce(0);
  std::terminate_handler previous = g_state ? g_state->previous_terminate : nullptr;
  if (previous) previous();
  std::abort();
}

void InstallSignals(InstalledState& state) {
  stack_t stack = {};
  stack.ss_sp = g_alternate_stack;
  stack.ss_size = sizeof(g_alternate_stack);
  state.stack_installed = sigaltstack(&stack, &state.previous_stack) == 0;
  struct sigaction action = {};
  action.sa_sigaction = OnSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < kSignalCount; ++i) sigaction(kSignals[i], &action, &state.previous[i]);
  state.signals_installed = true;
}

}  // namespace

CustomInfoEntry::CustomInfoEntry(const WCHAR* entry_name, const WCHAR* entry_value) {
  const std::u16string n = Bounded(entry_name), v = Bounded(entry_value);
  std::memset(name, 0, sizeof(name));
  std::memset(value, 0, sizeof(value));
  std::memcpy(name, n.data(), std::min<std::size_t>(n.size(), kMaxLength - 1) * sizeof(WCHAR));
  std::memcpy(value, v.data(), std::min<std::size_t>(v.size(), kMaxLength - 1) * sizeof(WCHAR));
}

CrashHandler::CrashHandler(const std::u16string& dump_folder, FilterCallback filter, CompletionCallback callback,
                           void* callback_context, int handler_types, DumpType, const WCHAR* pipe_name,
                           const CustomClientInfo* custom_info, const std::u16string& version_tag) {
  if (g_state) return;
  auto* state = new InstalledState;
  state->folder = win32::ToNativePath(dump_folder);
  while (state->folder.size() > 1 && state->folder.back() == '/') state->folder.pop_back();
  state->filter = filter;
  state->callback = callback;
  state->context = callback_context;
  AppendLine(state->header, "version", version_tag);
  AppendLine(state->header, "pipe", pipe_name ? std::u16string(pipe_name) : std::u16string());
  if (custom_info) {
    for (std::size_t i = 0; i < custom_info->count; ++i) {
      const CustomInfoEntry& entry = custom_info->entries[i];
      AppendLine(state->header, win32::Utf16ToUtf8(Bounded(entry.name)), Bounded(entry.value));
    }
  }
  PrepareBacktrace();
  g_crashing.store(false);
  g_state = state;
  if (handler_types & HANDLER_EXCEPTION) InstallSignals(*state);
  if (handler_types & HANDLER_PURECALL) {
    state->previous_terminate = std::set_terminate(OnTerminate);
    state->terminate_installed = true;
  }
  installed_ = true;
}

CrashHandler::~CrashHandler() {
  if (!installed_) return;
  InstalledState* state = g_state;
  if (state->signals_installed) {
    for (int i = 0; i < kSignalCount; ++i) sigaction(kSignals[i], &state->previous[i], nullptr);
  }
  if (state->stack_installed) sigaltstack(&state->previous_stack, nullptr);
  if (state->terminate_installed) std::set_terminate(state->previous_terminate);
  g_state = nullptr;
  delete state;
}

}  // namespace crash_kit
