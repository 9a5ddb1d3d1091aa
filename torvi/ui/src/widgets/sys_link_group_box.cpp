/*
 * Puts a clickable link where a button control's caption would be. PreSubclassWindow builds the
 * link from the caption, and OnNotify turns a click on it into the BN_CLICKED a plain button would
 * send, so the parent dialog handles it under the box's own ID. Enabling and focus are passed on
 * to the link.
 */
#include "ui/widgets/sys_link_group_box.h"

namespace {

// The link control's ID inside the box.
constexpr UINT kLinkId = 0xFFFF;

CString LinkMarkup(const CString& text) {
  CString markup;
  markup.Format(u"<a>%s</a>", text.GetString());
  return markup;
}

}  // namespace

BEGIN_MESSAGE_MAP(CSysLinkGroupBox, CButton)
  ON_WM_ENABLE()
  ON_WM_SETFOCUS()
END_MESSAGE_MAP()

void CSysLinkGroupBox::PreSubclassWindow() {
  CButton::PreSubclassWindow();
  CString text;
  GetWindowText(text);
  CClientDC dc(this);
  CFont* previous = dc.SelectObject(GetFont());
  const CSize extent = dc.GetTextExtent(text);
  dc.SelectObject(previous);
  // The width is measured on the bare caption, without the tags, plus 5 pixels: a 60 pixel caption
  // gives a link from 5 to 70.
  m_Link.Create(LinkMarkup(text), WS_CHILD | WS_VISIBLE, CRect(5, 0, 5 + extent.cx + 5, extent.cy), this, kLinkId);
  m_Link.SetFont(GetFont());
  m_Link.ShowWindow(SW_SHOW);
}

void CSysLinkGroupBox::SetLinkText(const CString& text) { m_Link.SetWindowText(LinkMarkup(text)); }

BOOL CSysLinkGroupBox::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header->code == NM_CLICK && header->hwndFrom == m_Link.m_hWnd) {
    if (CWnd* parent = GetParent()) {
      parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), reinterpret_cast<LPARAM>(m_hWnd));
    }
    *pResult = 0;
    return TRUE;
  }
  return CButton::OnNotify(wParam, lParam, pResult);
}

void CSysLinkGroupBox::OnEnable(BOOL bEnable) {
  m_Link.EnableWindow(bEnable);
  Default();
}

void CSysLinkGroupBox::OnSetFocus(CWnd* /*pOldWnd*/) { m_Link.SetFocus(); }
