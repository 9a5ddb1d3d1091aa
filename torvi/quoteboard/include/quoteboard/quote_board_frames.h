// The frames of the quote board's windows:
//   CQuoteBoardMainFrame  the inner MDI frame that fills a quote board dock pane; its MDI
//                         children, shown as tabs of one tab group (CTorviTabCtrl, type 1,
//                         whose "+" asks for a new tab while fewer than 5 are open), are
//                         the quote tabs. Its first tab "NEW 1" opens with it. Close
//                         buttons show on the tabs only while two or more are open.
//   CQuoteBoardMDIFrame   the MDI child of one tab, with the tab's quote document and
//                         CQuoteBoardView; it closes through the safe close, so that no
//                         reply, push or queued task of the tab's objects arrives after it.
//   CQuoteBoardFrame      the splitter frame below a quote view's control row: the market
//                         tree on the left (hidden at first), the market list pane on the
//                         right. The view reaches it through IQuoteBoardFrame
//                         (quote_board_frame.h), whose factory UseQuoteBoardFrames sets.
// UI thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_FRAMES_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_FRAMES_H_

#include <memory>
#include <vector>

#include "mfc/c_string.h"
#include "quoteboard/quote_board_frame.h"
#include "quoteboard/quote_tabs_main_frame.h"
#include "quoteboard/tree_list_frame.h"
#include "shared_controls/mdi_frame_wnd_ex2.h"

class CMarketListPaneView;
class CQuoteBoardDocument;
class CQuoteBoardView;
class CSymbolTreeCtrl;
class CTreeSelectionLink;

// Asks a quote pane's inner frame or a tab view for a new tab: wParam a CString* title
// (empty for the next "NEW %d"), lParam a CQuoteBoardView** that receives the tab's view, or
// null.
inline constexpr UINT WM_QUOTE_NEW_TAB = WM_USER + 0x5056;
// An account change: wParam a CString* account (or null).
inline constexpr UINT WM_QUOTE_CHANGE_ACCOUNT = WM_USER + 0x5059;
// A tab's child frame tells the inner frame that the tab closes.
inline constexpr UINT WM_QUOTE_TAB_CLOSING = WM_USER + 0x838;

// The objects of a tab that the safe close must wait for: the document's, each quote view and
// its account edit's, each tree pane's tree control, and every other view.
void CollectQuoteTabVisitors(CQuoteBoardDocument& document, std::vector<void*>& visitors);

class CQuoteBoardMainFrame : public CQuoteTabsMainFrame {
  DECLARE_DYNCREATE(CQuoteBoardMainFrame)

 public:
  // The frame's resource ID, which its MDI tab strip takes as its message text.
  static constexpr UINT kResourceId = 44181;

  CQuoteBoardMainFrame();
  ~CQuoteBoardMainFrame() override;

  // FALSE without a template or document, or when the tab's frame cannot be made; `view`
  // then stays as it was.
  BOOL NewTab(const CString& title, CQuoteBoardView** view);
  // The number the next untitled tab takes.
  int GetUntitledCounter() const { return m_nUntitledCounter; }

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnNewTab(WPARAM wParam, LPARAM lParam);
  LRESULT OnChangeAccount(WPARAM wParam, LPARAM lParam);
  LRESULT OnTabClosing(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  int m_nUntitledCounter = 0;
};

class CQuoteBoardMDIFrame : public CMDIChildWndEx2 {
  DECLARE_DYNCREATE(CQuoteBoardMDIFrame)

 public:
  CQuoteBoardMDIFrame() = default;
  bool IsClosing() const { return m_bClosing; }
  // Runs once the safe close has dropped the tab's work: tells the inner frame, then closes.
  void CloseTab();

 protected:
  void OnClose();
  DECLARE_MESSAGE_MAP()

 private:
  bool m_bClosing = false;
};

class CQuoteBoardFrame : public CTreeListFrame {
  DECLARE_DYNCREATE(CQuoteBoardFrame)

 public:
  // The tree column's and the list column's first sizes.
  static constexpr SIZE kTreeSize{200, 500};
  static constexpr SIZE kListSize{300, 700};

  CQuoteBoardFrame();

  CSymbolTreeCtrl* GetTreeCtrl() const;
  CQuoteBoardList* GetGrid() const;
  CMarketListPaneView* GetListPane() const;
  CWnd* GetTreePane() const { return TreeColumnView(); }
  void SetTreeLink(CTreeSelectionLink* link);
  void ShowSplitPane(BOOL show) { ShowTreeColumn(show != FALSE); }

 private:
  CTreeSelectionLink* m_pTreeLink = nullptr;
};

// Every new quote view gets a CQuoteBoardFrame.
void UseQuoteBoardFrames();

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_FRAMES_H_
