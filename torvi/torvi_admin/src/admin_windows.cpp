/*
 * Gives the admin dialogs shared helpers for fonts, painting, page selectors and label editing.
 * Editing runs as a pair: SendEndOfEdit wraps the typed text in a list-view end-of-edit
 * notification to the label's parent, and TakeEndOfEdit unpacks such a notification, writes the
 * label and posts a completion message. The page helpers rebuild a combo box whose entry index is
 * the zero-based page.
 */
#include "admin/admin_windows.h"

#include <string>

#include "admin/admin_messages.h"
#include "admin/admin_texts.h"
#include "mfc/controls.h"
#include "mfc/dc.h"
#include "mfc/gdi_objects.h"
#include "mfc/wnd.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/listview.h"

namespace admin {

void SetArialListFont(CGridListCtrlEx& grid) {
  CClientDC dc(&grid);
  CFont font;
  if (!font.CreatePointFont(85, u"Arial", &dc)) return;
  LOGFONTW logfont{};
  font.GetLogFont(&logfont);
  grid.SetListFont(logfont);
}

void CreateBoldCaptionFont(CWnd& window, CFont& font, int points) {
  CClientDC dc(&window);
  LOGFONTW caption{};
  // A negative height asks for character height rather than cell height; 9 points at 96 DPI gives
  // -12.
  caption.lfHeight = -MulDiv(points, dc.GetDeviceCaps(LOGPIXELSY), 72);
  caption.lfWeight = FW_BOLD;
  caption.lfCharSet = DEFAULT_CHARSET;
  // Six characters take the five letters and the terminating null.
  std::char_traits<char16_t>::copy(caption.lfFaceName, u"Arial", 6);
  font.CreateFontIndirect(&caption);
}

void FillBandBetween(CWnd& parent, CDC& dc, CWnd& upper, CWnd& lower, CWnd& across, COLORREF colour) {
  if (upper.GetSafeHwnd() == nullptr || lower.GetSafeHwnd() == nullptr || across.GetSafeHwnd() == nullptr) return;
  CRect top;
  CRect bottom;
  CRect width;
  upper.GetWindowRect(&top);
  lower.GetWindowRect(&bottom);
  across.GetWindowRect(&width);
  parent.ScreenToClient(&top);
  parent.ScreenToClient(&bottom);
  parent.ScreenToClient(&width);
  dc.FillSolidRect(CRect(width.left, top.bottom, width.right, bottom.top), colour);
}

// The text is drawn without a background of its own, so the returned brush shows behind it. The
// brush is shared, so the caller must not delete it.
HBRUSH ColourCaptionOnBand(CDC& dc) {
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(RGB(255, 255, 255));
  // One for every caption, for the program's life.
  static CBrush* const band = new CBrush(kBandGrey);
  return static_cast<HBRUSH>(band->GetSafeHandle());
}

void FillPageSelector(CComboBox& pages, int count) {
  pages.ResetContent();
  const CString format = LanguageTextOr(44178, u"PAGE %d");
  for (int page = 1; page <= count; ++page) {
    CString entry;
    entry.Format(format.GetString(), page);
    pages.AddString(entry);
  }
  if (count > 0) pages.SetCurSel(0);
}

void RelabelPageSelector(CComboBox& pages) {
  const int selected = pages.GetCurSel();
  // Filling selects entry 0, so the old selection has to be read first and is put back afterwards.
  FillPageSelector(pages, pages.GetCount());
  if (selected >= 0) pages.SetCurSel(selected);
}

void InvalidateInParent(CWnd& window) {
  CWnd* parent = window.GetParent();
  if (parent == nullptr) return;
  CRect area;
  window.GetWindowRect(&area);
  parent->ScreenToClient(&area);
  parent->InvalidateRect(&area);
}

void SendEndOfEdit(CWnd& editor, CWnd& label, bool take, CString text) {
  CWnd* owner = label.GetParent();
  if (owner == nullptr) return;
  NMLVDISPINFOW notice{};
  notice.hdr.hwndFrom = label.GetSafeHwnd();
  notice.hdr.idFrom = static_cast<UINT_PTR>(editor.GetDlgCtrlID());
  notice.hdr.code = LVN_ENDLABELEDITW;
  if (take) {
    notice.item.mask = LVIF_TEXT | LVIF_PARAM;
    // The buffer belongs to the by-value copy, which stays alive because SendMessage returns only
    // after the owner has handled the notification.
    notice.item.pszText = text.GetBuffer();
    notice.item.cchTextMax = text.GetLength();
  }
  owner->SendMessage(WM_NOTIFY, static_cast<WPARAM>(label.GetDlgCtrlID()), reinterpret_cast<LPARAM>(&notice));
  if (take) text.ReleaseBuffer();
}

void TakeEndOfEdit(CWnd& label, const CString& prefix, const NMHDR* header) {
  const auto* notice = reinterpret_cast<const NMLVDISPINFOW*>(header);
  // A cancelled edit arrives with a zero mask and leaves the label's text alone, but focus and
  // repainting still follow.
  if ((notice->item.mask & LVIF_TEXT) != 0 && notice->item.pszText != nullptr) {
    label.SetWindowText(prefix + CString(notice->item.pszText));
    if (CWnd* parent = label.GetParent()) {
      parent->PostMessage(WM_LABEL_EDIT_DONE, static_cast<WPARAM>(label.GetDlgCtrlID()), 0);
    }
  }
  label.SetFocus();
  InvalidateInParent(label);
}

}  // namespace admin
