// The frames of the option chain's windows:
//   COptionPriceMainFrame  the inner MDI frame that fills an option price pane; its MDI
//                          children, shown as tabs of one tab group (CTorviTabCtrl, type 1,
//                          whose "+" asks for a new tab while fewer than 5 are open), are the
//                          chain tabs, at most 10. Its first tab "NEW 1" opens with it. Close
//                          buttons show on the tabs only while two or more are open. Only
//                          the active tab polls prices; it refuses a second tab of a chain.
//   COptionPriceMDI        the MDI child of one tab, with the tab's document and its
//                          COptionPriceView.
//   COptionPriceFrame      the splitter frame below a price view's form: the class tree on the
//                          left, the chain on the right.
//   COptionPriceTabView    a tab view whose tabs are option price views (the library's
//                          exported view factory makes it).
// UI thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_PRICE_FRAMES_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_PRICE_FRAMES_H_

#include <memory>
#include <string>

#include "mfc/c_string.h"
#include "quoteboard/option_chain_roles.h"
#include "quoteboard/quote_board_tab_view.h"
#include "quoteboard/quote_tabs_main_frame.h"
#include "quoteboard/tree_list_frame.h"
#include "shared_controls/mdi_frame_wnd_ex2.h"

class COptionListView;
class COptionPriceDocument;
class COptionPriceView;
class COptionTreeView;

// Asks the inner frame or the tab view for a new tab: wParam a CString* name (empty for the
// next "NEW %d"), lParam (tab view only) a COptionPriceView** that receives the tab's view.
inline constexpr UINT WM_OPTION_NEW_TAB = WM_USER + 0x5056;
// The tab control tells its frame that the active tab changed (wParam its index).
inline constexpr UINT WM_OPTION_ACTIVE_TAB = WM_USER + 0x5058;
// An account change: wParam a CString* account (or null).
inline constexpr UINT WM_OPTION_CHANGE_ACCOUNT = WM_USER + 0x5059;
// A tab's child frame tells the inner frame that it closes (wParam the child frame).
inline constexpr UINT WM_OPTION_TAB_CLOSING = WM_USER + 0x838;
// Lay the inner frame out again.
inline constexpr UINT WM_OPTION_RELAYOUT = WM_USER + 0x357;
// To the main window: rebuild the list of open windows (wParam kOpenWindowsChanged).
inline constexpr UINT WM_OPTION_WINDOWS_CHANGED = 3125;
inline constexpr WPARAM kOpenWindowsChanged = 3137;

class COptionPriceMainFrame : public CQuoteTabsMainFrame, public IOptionChainFrame {
  DECLARE_DYNCREATE(COptionPriceMainFrame)

 public:
  // The frame's resource ID, which its MDI tab strip takes as its message text.
  static constexpr UINT kResourceId = 44486;
  static constexpr UINT kTemplateId = 6039;
  // The most tabs the frame opens on request.
  static constexpr int kTabLimit = 10;

  COptionPriceMainFrame();
  ~COptionPriceMainFrame() override;

  // False without a template, or when the document or the tab's frame cannot be made.
  BOOL NewTab(const CString& name);
  int GetTabCount() const;
  // The document of tab `index`; null when there is none.
  COptionPriceDocument* TabDocument(int index) const;
  bool HasChain(const std::string& market, const std::string& symbol_class, const std::string& date) const;

  // IOptionChainFrame
  bool HasOtherChain(const COptionPriceDocument* self, const std::string& market, const std::string& symbol_class,
                     const std::string& date) override;

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  LRESULT OnNewTab(WPARAM wParam, LPARAM lParam);
  LRESULT OnActiveTab(WPARAM wParam, LPARAM lParam);
  LRESULT OnChangeAccount(WPARAM wParam, LPARAM lParam);
  LRESULT OnTabClosing(WPARAM wParam, LPARAM lParam);
  LRESULT OnRelayout(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};

class COptionPriceMDI : public CMDIChildWndEx2 {
  DECLARE_DYNCREATE(COptionPriceMDI)

 public:
  COptionPriceMDI() = default;
  bool IsClosing() const { return m_bClosing; }

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnClose();
  DECLARE_MESSAGE_MAP()

 private:
  bool m_bClosing = false;
};

class COptionPriceFrame : public CTreeListFrame {
  DECLARE_DYNCREATE(COptionPriceFrame)

 public:
  static constexpr SIZE kTreeSize{300, 160};
  static constexpr SIZE kListSize{200, 1000};

  COptionPriceFrame();

  COptionTreeView* GetTreeView() const;
  COptionListView* GetListView() const;
  // Hands the toggle to the chain view, and the tree view to the toggle.
  void SetTreeToggle(class COptionTreeToggle* toggle);
  // The chain's selected symbol; empty without one.
  CString GetSelectedSymbol() const;
  // Shows or hides the tree column.
  void ShowTreePane(bool show);

 private:
  class COptionTreeToggle* m_pToggle = nullptr;
};

class COptionPriceTabView : public CMyTabView {
  DECLARE_DYNCREATE(COptionPriceTabView)

 public:
  COptionPriceTabView();

 protected:
  LRESULT OnNewTab(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_PRICE_FRAMES_H_
