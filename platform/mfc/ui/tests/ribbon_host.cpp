/*
 * Builds a shown frame with a ribbon and, if asked, a status bar, and lets tests click its
 * elements and answer its pop-up menus. Commands in two ID ranges end in one handler that records
 * them, while the update handlers turn the host's public flags into enabled or checked states.
 * Clicks aim at an element's rectangle, so the layout that ends Create has to come first.
 */
#include "ribbon_host.h"

#include "win32/menu.h"

namespace mfc_test {

// The first matching entry wins: kCmdSound and kCmdDepth also lie in the last range, 41002 to
// 41005, so their own entries must stay above it.
BEGIN_MESSAGE_MAP(RibbonHost, CFrameWndEx)
  ON_COMMAND_RANGE(kCmdOrders, kCmdAbout, &RibbonHost::OnCommandRange)
  ON_COMMAND_RANGE(kOpenCommand, kGridCommand, &RibbonHost::OnCommandRange)
  ON_UPDATE_COMMAND_UI(kCmdSound, &RibbonHost::OnUpdateSound)
  ON_UPDATE_COMMAND_UI(kCmdOrders, &RibbonHost::OnUpdateOrders)
  ON_UPDATE_COMMAND_UI(kCmdDepth, &RibbonHost::OnUpdateDepth)
  ON_UPDATE_COMMAND_UI_RANGE(kCmdQuotes, kCmdDepthLong, &RibbonHost::OnUpdateEnabled)
END_MESSAGE_MAP()

RibbonHost::RibbonHost() = default;

// A failed ASSERT_TRUE leaves only this function, so a caller has to check HasFatalFailure before
// using the bars.
void RibbonHost::Create(bool withStatusBar) {
  ASSERT_TRUE(CFrameWndEx::Create(nullptr, u"Host", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CRect(0, 0, 800, 400)));
  ASSERT_TRUE(ribbon.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP));
  if (withStatusBar) {
    ASSERT_TRUE(status.Create(this));
  }
  ShowWindow(SW_SHOW);
  RecalcLayout();
}

CPoint CentreOf(const CMFCRibbonBaseElement* element) { return element->GetRect().CenterPoint(); }

void ClickElement(CMFCRibbonBar& bar, const CMFCRibbonBaseElement* element) {
  win32::ClickForTesting(bar.GetSafeHwnd(), CentreOf(element));
  win32::PumpUntilIdleForTesting();
}

UINT MenuCommandOf(HMENU menu, const CString& text) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    CString item;
    // The call without a buffer gives the length without the terminator, hence the one added
    // below.
    const int length = GetMenuStringW(menu, static_cast<UINT>(i), nullptr, 0, MF_BYPOSITION);
    if (length > 0) {
      std::u16string buffer(static_cast<size_t>(length) + 1, u'\0');
      GetMenuStringW(menu, static_cast<UINT>(i), buffer.data(), length + 1, MF_BYPOSITION);
      item = buffer.c_str();
    }
    if (HMENU sub = GetSubMenu(menu, i)) {
      if (UINT found = MenuCommandOf(sub, text)) return found;
      continue;
    }
    if (item == text) return GetMenuItemID(menu, i);
  }
  return 0;
}

win32::ModalReply ChooseByText(const win32::ModalRequest& request, const CString& text) {
  // A text that is not in the menu ends it with 0, so no command is chosen.
  return win32::ModalReply::End(static_cast<INT_PTR>(MenuCommandOf(request.menu, text)));
}

}  // namespace mfc_test
