// The clipboard: Unicode and ANSI text, through a replaceable sink (the desktop's
// clipboard through Qt by default, an in-memory one in tests).
//
// As on Windows a thread opens the clipboard before it reads or writes and closes it
// after; while one window (or thread) has it open, OpenClipboard elsewhere fails.
// SetClipboardData takes ownership of a GlobalAlloc block holding zero-terminated text
// (CF_UNICODETEXT: UTF-16; CF_TEXT: the ANSI code page); GetClipboardData answers a
// block the clipboard owns, valid until the clipboard is emptied or closed. Each text
// format is offered in the other form too. Any thread; the Qt sink's work is done on the
// UI thread.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_CLIPBOARD_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_CLIPBOARD_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "win32/global_memory.h"
#include "win32/types.h"

#define CF_TEXT 1
#define CF_BITMAP 2
#define CF_OEMTEXT 7
#define CF_UNICODETEXT 13
#define CF_LOCALE 16

BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
// Only while open; the clipboard owner becomes the window that opened it.
BOOL EmptyClipboard();
// Only while open, for CF_UNICODETEXT and CF_TEXT (other formats fail with
// ERROR_INVALID_PARAMETER). Answers `data`, or null on failure (the block then stays the
// caller's).
HANDLE SetClipboardData(UINT format, HANDLE data);
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
HWND GetClipboardOwner();

namespace win32 {

// Where the clipboard's text lives. Called with the clipboard open, on the thread that
// opened it.
class ClipboardSink {
 public:
  virtual ~ClipboardSink() = default;
  virtual std::optional<std::u16string> GetText() = 0;
  virtual void SetText(std::u16string_view text) = 0;
  virtual void Clear() = 0;
};

// Replaces the sink; null goes back to the desktop's clipboard. Answers the previous
// sink (null when it was the default one).
std::unique_ptr<ClipboardSink> SetClipboardSink(std::unique_ptr<ClipboardSink> sink);
// A clipboard that lives in this process only.
std::unique_ptr<ClipboardSink> MakeMemoryClipboardSink();

}  // namespace win32

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_CLIPBOARD_H_
