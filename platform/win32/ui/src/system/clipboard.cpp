// The clipboard calls over the replaceable text sink.
#include "win32/clipboard.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <algorithm>
#include <list>
#include <mutex>

#include "../qt_ui.h"
#include "../text_convert.h"
#include "win32/thread.h"

using namespace win32::internal;

namespace {

// The desktop's clipboard. Qt's clipboard belongs to the UI thread: elsewhere the text
// reads as absent and writes are dropped.
class QtClipboardSink : public win32::ClipboardSink {
 public:
  std::optional<std::u16string> GetText() override {
    if (!Usable()) return std::nullopt;
    const QString text = QGuiApplication::clipboard()->text();
    // A null string means there is no text; an empty one that is not null still counts as text.
    if (text.isNull()) return std::nullopt;
    // Both sides are UTF-16, and passing the length keeps zeros inside the text.
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
  }
  void SetText(std::u16string_view text) override {
    if (!Usable()) return;
    QGuiApplication::clipboard()->setText(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
  }
  void Clear() override {
    if (Usable()) QGuiApplication::clipboard()->clear();
  }

 private:
  // The application is ensured first, since the clipboard cannot be asked for without one.
  static bool Usable() { return EnsureQtApplication() && IsQtUiThread(); }
};

// Keeps the text inside the process and needs neither Qt nor the UI thread. It has no lock; the
// calls below reach it under Clipboard::lock.
class MemoryClipboardSink : public win32::ClipboardSink {
 public:
  std::optional<std::u16string> GetText() override { return text_; }
  void SetText(std::u16string_view text) override { text_ = std::u16string(text); }
  void Clear() override { text_.reset(); }

 private:
  std::optional<std::u16string> text_;
};

// The state behind all the calls below, read and changed under its lock. The thread that opened
// the clipboard, not the window, decides who may use it.
struct Clipboard {
  std::mutex lock;
  std::unique_ptr<win32::ClipboardSink> sink;
  // 0 while closed.
  DWORD open_thread = 0;
  HWND open_window = nullptr;
  // Set by EmptyClipboard and kept after closing, so GetClipboardOwner can answer later.
  HWND owner = nullptr;
  // The blocks GetClipboardData handed out; freed when the clipboard closes.
  std::list<HGLOBAL> answered;
};

Clipboard& TheClipboard() {
  static auto* clipboard = new Clipboard;
  return *clipboard;
}

// The caller holds the lock, as for the other functions ending in Locked. The desktop sink is made
// on first use, unless SetClipboardSink has put another in place.
win32::ClipboardSink& SinkLocked(Clipboard& clipboard) {
  if (!clipboard.sink) clipboard.sink = std::make_unique<QtClipboardSink>();
  return *clipboard.sink;
}

// Thread IDs are never 0, so a closed clipboard does not pass as opened here.
bool OpenedHereLocked(const Clipboard& clipboard) { return clipboard.open_thread == GetCurrentThreadId(); }

bool IsTextFormat(UINT format) { return format == CF_UNICODETEXT || format == CF_TEXT || format == CF_OEMTEXT; }

// The text of a block up to its terminator (or its end).
std::u16string TextOfBlock(UINT format, HANDLE data) {
  const SIZE_T size = GlobalSize(data);
  const void* bytes = GlobalLock(data);
  std::u16string text;
  if (!bytes) return text;
  if (format == CF_UNICODETEXT) {
    const auto* chars = static_cast<const WCHAR*>(bytes);
    // A block can be larger than its text, and the search stops at its end if no terminator turns
    // up. Ten bytes starting with "ab" and a zero are five units, of which two are taken.
    text.assign(chars, std::find(chars, chars + size / sizeof(WCHAR), u'\0'));
  } else {
    const auto* chars = static_cast<const char*>(bytes);
    text = FromAnsi(std::string(chars, std::find(chars, chars + size, '\0')).c_str());
  }
  GlobalUnlock(data);
  return text;
}

HGLOBAL BlockOfText(UINT format, const std::u16string& text) {
  if (format == CF_UNICODETEXT) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(WCHAR));
    if (!block) return nullptr;
    auto* chars = static_cast<WCHAR*>(GlobalLock(block));
    std::copy(text.begin(), text.end(), chars);
    GlobalUnlock(block);
    return block;
  }
  // The block is sized from the converted text, because its byte count can differ from the number
  // of UTF-16 units.
  const std::string narrow = ToAnsi(text);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, narrow.size() + 1);
  if (!block) return nullptr;
  auto* chars = static_cast<char*>(GlobalLock(block));
  std::copy(narrow.begin(), narrow.end(), chars);
  GlobalUnlock(block);
  return block;
}

// Blocks from GetClipboardData belong to the clipboard. Callers must copy what they need before
// they close or empty it, as both calls end up here.
void FreeAnsweredLocked(Clipboard& clipboard) {
  for (HGLOBAL block : clipboard.answered) GlobalFree(block);
  clipboard.answered.clear();
}

}  // namespace

BOOL OpenClipboard(HWND owner) {
  Clipboard& clipboard = TheClipboard();
  std::lock_guard<std::mutex> guard(clipboard.lock);
  // The same thread may open again: that succeeds and replaces the window. Openings are not
  // counted, so one CloseClipboard ends them all.
  if (clipboard.open_thread != 0 && !OpenedHereLocked(clipboard)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  clipboard.open_thread = GetCurrentThreadId();
  clipboard.open_window = owner;
  return TRUE;
}

BOOL CloseClipboard() {
  Clipboard& clipboard = TheClipboard();
  std::lock_guard<std::mutex> guard(clipboard.lock);
  if (!OpenedHereLocked(clipboard)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  FreeAnsweredLocked(clipboard);
  clipboard.open_thread = 0;
  clipboard.open_window = nullptr;
  return TRUE;
}

BOOL EmptyClipboard() {
  Clipboard& clipboard = TheClipboard();
  std::lock_guard<std::mutex> guard(clipboard.lock);
  if (!OpenedHereLocked(clipboard)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  FreeAnsweredLocked(clipboard);
  SinkLocked(clipboard).Clear();
  // Ownership goes to the window named in OpenClipboard, so opening with null leaves the clipboard
  // without an owner.
  clipboard.owner = clipboard.open_window;
  return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
  Clipboard& clipboard = TheClipboard();
  std::lock_guard<std::mutex> guard(clipboard.lock);
  if (!OpenedHereLocked(clipboard)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  // Rendering on request (a null block) is not offered: the text must come along.
  if (!IsTextFormat(format) || !data || GlobalSize(data) == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // The sink holds UTF-16 whatever the format was, so text set as CF_TEXT can be fetched as
  // CF_UNICODETEXT and the reverse.
  SinkLocked(clipboard).SetText(TextOfBlock(format, data));
  // The clipboard owns the block now; its text has been taken.
  GlobalFree(data);
  return data;
}

HANDLE GetClipboardData(UINT format) {
  Clipboard& clipboard = TheClipboard();
  std::lock_guard<std::mutex> guard(clipboard.lock);
  if (!OpenedHereLocked(clipboard) || !IsTextFormat(format)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const std::optional<std::u16string> text = SinkLocked(clipboard).GetText();
  if (!text) return nullptr;
  HGLOBAL block = BlockOfText(format, *text);
  // Each call builds a new block and records it here, so asking twice gives two handles, both
  // released later by FreeAnsweredLocked.
  if (block) clipboard.answered.push_back(block);
  return block;
}

// Works without opening the clipboard. All three text formats give the same answer, since each is
// converted from the one stored text.
BOOL IsClipboardFormatAvailable(UINT format) {
  if (!IsTextFormat(format)) return FALSE;
  Clipboard& clipboard = TheClipboard();
  std::lock_guard<std::mutex> guard(clipboard.lock);
  return SinkLocked(clipboard).GetText().has_value();
}

HWND GetClipboardOwner() {
  Clipboard& clipboard = TheClipboard();
  std::lock_guard<std::mutex> guard(clipboard.lock);
  return clipboard.owner;
}

namespace win32 {

std::unique_ptr<ClipboardSink> SetClipboardSink(std::unique_ptr<ClipboardSink> sink) {
  Clipboard& clipboard = TheClipboard();
  std::lock_guard<std::mutex> guard(clipboard.lock);
  std::unique_ptr<ClipboardSink> previous = std::move(clipboard.sink);
  // The built-in sink is dropped and null returned in its place. Handing that null back later
  // restores the desktop clipboard, as SinkLocked then builds a fresh one; a sink of the caller's
  // own is returned with its ownership.
  if (dynamic_cast<QtClipboardSink*>(previous.get())) previous.reset();
  clipboard.sink = std::move(sink);
  return previous;
}

std::unique_ptr<ClipboardSink> MakeMemoryClipboardSink() { return std::make_unique<MemoryClipboardSink>(); }

}  // namespace win32
