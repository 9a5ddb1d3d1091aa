/*
 * Stateless helpers that work on the dialog or child passed in, so no call depends on an earlier
 * one. Text crosses between wide strings and the ANSI code page through one pair of converters,
 * and the fit check measures converted bytes, not characters. A missing child is skipped when
 * moved or resized and gives an empty rectangle when measured.
 */
#include "amendment/dialog_support.h"

#include <algorithm>
#include <string>

#include "amendment/amendment_ids.h"
#include "common_api/comm_data.h"
#include "common_api/safe_close.h"
#include "mfc/dc.h"
#include "mfc/gdi_objects.h"
#include "mfc/wnd.h"
#include "ui/panes/lang_text_reload.h"
#include "win32/code_page.h"
#include "win32/message_queue.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace order_amendment {

void ApplyLanguageTexts(CWnd* dialog, bool keep_when_empty) {
  if (keep_when_empty) {
    CCommData::DialogControlI18nHelper(dialog, nullptr);
  } else {
    CLangTextReload().Reload(dialog);
  }
}

void CloseSafely(CWnd* dialog, int ok) {
  const HWND window = dialog->GetSafeHwnd();
  // The closing step captures the window handle, not the CWnd, and asks IsWindow first, so nothing
  // is posted if the window has gone by then.
  SafeCloseWindow(dialog, [window, ok] {
    if (::IsWindow(window)) ::PostMessageW(window, amendment_ids::kWmSafeQuit, static_cast<WPARAM>(ok), 0);
  });
}

std::string ToAnsi(const CString& text) {
  return win32::WideToMultiByte(std::u16string_view(text.GetString(), static_cast<std::size_t>(text.GetLength())),
                                CP_ACP);
}

// Strictly less leaves a byte for the terminator: with a size of 11, 10 bytes fit and 11 do not,
// and a double-byte character counts as two.
bool FitsAnsiField(const CString& text, std::size_t size) { return ToAnsi(text).size() < size; }

CString FromAnsi(const char* text) {
  if (text == nullptr) return CString();
  return CString(win32::MultiByteToWide(std::string_view(text), CP_ACP));
}

CRect ChildRect(CWnd* dialog, UINT id) {
  CRect rect;
  if (CWnd* child = dialog->GetDlgItem(id)) {
    child->GetWindowRect(&rect);
    dialog->ScreenToClient(&rect);
  }
  return rect;
}

void MoveChild(CWnd* dialog, UINT id, int x, int y) {
  if (CWnd* child = dialog->GetDlgItem(id)) child->SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void ResizeChild(CWnd* dialog, UINT id, int width, int height) {
  if (CWnd* child = dialog->GetDlgItem(id)) {
    child->SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
  }
}

std::optional<HBRUSH> TwoToneStaticBrush(CDC* dc, CWnd* child, std::span<const UINT> light, std::span<const UINT> dark,
                                         CBrush& light_brush, CBrush& dark_brush) {
  const UINT id = child != nullptr ? static_cast<UINT>(child->GetDlgCtrlID()) : 0;
  const auto holds = [id](std::span<const UINT> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
  const bool is_light = holds(light);
  // Nothing is set on the DC before this return, so the caller can fall back to its base class's
  // colours.
  if (!is_light && !holds(dark)) return std::nullopt;
  dc->SetBkMode(TRANSPARENT);
  return static_cast<HBRUSH>((is_light ? light_brush : dark_brush).GetSafeHandle());
}

}  // namespace order_amendment
