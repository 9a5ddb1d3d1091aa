// A feature-pack frame with a ribbon at the top and a ribbon status bar at the bottom,
// commands and their update handlers in its message map. It records the commands it
// handled. Made with new, it deletes itself with its window, as frames do.

#ifndef PLATFORM_MFC_UI_TESTS_RIBBON_HOST_H_
#define PLATFORM_MFC_UI_TESTS_RIBBON_HOST_H_

#include <memory>
#include <vector>

#include "mfc/feature_pack.h"
#include "mfc/frame_wnd_ex.h"
#include "mfc_test_support.h"

namespace mfc_test {

inline constexpr UINT kCmdOrders = 41001;
inline constexpr UINT kCmdQuotes = 41002;
inline constexpr UINT kCmdSound = 41003;
inline constexpr UINT kCmdDepth = 41004;
inline constexpr UINT kCmdDepthLong = 41005;
inline constexpr UINT kCmdLogin = 41006;
inline constexpr UINT kCmdExit = 41007;
inline constexpr UINT kCmdDate = 41008;
inline constexpr UINT kCmdQty = 41009;
inline constexpr UINT kCmdLocked = 41010;
inline constexpr UINT kCmdNotice = 41011;
inline constexpr UINT kCmdAbout = 41012;

class RibbonHost : public CFrameWndEx {
 public:
  RibbonHost();

  // Makes the window (shown, 800 x 400) with the bars.
  void Create(bool withStatusBar = true);
  // The state the update handlers report.
  bool soundOn = false;
  bool ordersEnabled = true;
  bool depthEnabled = true;
  std::vector<UINT> commands;

  CMFCRibbonBar ribbon;
  CMFCRibbonStatusBar status;

 protected:
  void OnCommandRange(UINT nID) { commands.push_back(nID); }
  void OnUpdateSound(CCmdUI* pCmdUI) { pCmdUI->SetCheck(soundOn); }
  void OnUpdateOrders(CCmdUI* pCmdUI) { pCmdUI->Enable(ordersEnabled); }
  void OnUpdateDepth(CCmdUI* pCmdUI) { pCmdUI->Enable(depthEnabled); }
  void OnUpdateEnabled(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
  DECLARE_MESSAGE_MAP()
};

// The centre of an element, in its bar's client coordinates.
CPoint CentreOf(const CMFCRibbonBaseElement* element);
// Clicks the element of the bar and handles what follows.
void ClickElement(CMFCRibbonBar& bar, const CMFCRibbonBaseElement* element);
// The ID of the item whose text is `text` in the menu or its sub-menus (0 for none).
UINT MenuCommandOf(HMENU menu, const CString& text);
// A responder that chooses the item with the text in the pop-up menu it is shown.
win32::ModalReply ChooseByText(const win32::ModalRequest& request, const CString& text);

}  // namespace mfc_test

#endif  // PLATFORM_MFC_UI_TESTS_RIBBON_HOST_H_
