// CQuoteBoardView: the view of one quote tab, a form of one row of order controls (template
// 6027) above the tab's splitter frame (the market tree and the quote grid). It keeps the
// tab's order settings (account, quantity, confirmation, T+1), refreshes the rows from the
// price caches every 250 ms on a thread of its own, limits a tab to 20 symbols from the
// tree, sends a quote request for the selected symbol, shows or hides the tree column, and
// saves and restores the tab's symbols, groups and settings.
//
// The refresh thread takes the model's rows as shared pointers under the document's lock,
// applies the latest price and bid/ask records to them after unlocking, then waits while
// the grid's thread writes the cells the rows sent (at each row's current place in the
// grid); about once a second it has the grid's columns fitted there. A pass that fails is
// logged and the thread goes on. OnDestroy stops the thread and waits for it while still
// answering the messages a pass in progress sends; the subscriptions and the windows go
// after it has ended.
//
// UI thread, but for the refresh thread's own loop.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_VIEW_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_VIEW_H_

#include <deque>
#include <memory>
#include <vector>

#include "buttonst/button_st.h"
#include "mfc/c_string.h"
#include "mfc/common_controls.h"
#include "mfc/controls.h"
#include "mfc/settings_store.h"
#include "oxedit/ox_numeric_edit.h"
#include "quoteboard/quote_board_model.h"
#include "quoteboard/timer_trigger.h"
#include "shared_controls/search_account_edit.h"
#include "ui/panes/base_views.h"

class CQuoteBoardDocument;
class CQuoteBoardList;
class CTreeSelectionLink;
class IQuoteBoardFrame;
class CAPITrait;
struct tagEXCHANGE_SYMBOLDETAILS_LIST_RSP;

// The most symbols a tab takes from the tree.
inline constexpr int kQuoteTabSymbolLimit = 20;
// Asks the view to lay out its frame (posted by OnSize with the same parameters).
inline constexpr UINT WM_QUOTE_LAYOUT_FRAME = WM_USER + 0xD2;

class CQuoteBoardView : public CBaseFormView {
  DECLARE_DYNCREATE(CQuoteBoardView)

 public:
  enum { IDD = 6027 };

  CQuoteBoardView();
  ~CQuoteBoardView() override;

  CQuoteBoardDocument* GetQuoteDocument() const;
  // The list pane's grid; null before the initial update.
  CQuoteBoardList* GetGrid() const { return m_pGrid; }
  // The list pane's grid is going (its window before this view's): the refresh thread, which
  // writes into it, ends first, and the view lets go of it.
  void ReleaseGrid();
  IQuoteBoardFrame* GetFrame() const { return m_pFrame.get(); }

  CString GetAccount();
  int GetQty();
  bool IsConfirm();
  bool IsTPlusOne();
  void ResetQty();
  // The tab's account: every row's Pos cell shows its position in it ("0" without one).
  void SetAccount(const CString& account);
  // False, after telling the user, when the tab holds 20 rows or more.
  bool CheckSymbolLimit();
  int IsTreeShown() const { return m_nTreeShown; }
  // The owners of the account edit's look-ups, which a closing tab waits for.
  void GetAccountEditVisitors(std::vector<void*>& visitors) { m_AccountEdit.OnOnwerWindowsClose(visitors); }
  // Sets the tree button's state and inverts the flag; callers pass !IsTreeShown().
  void ToggleTreeSelection(bool show);

  void SaveTabState(CSettingsStore& store);
  void LoadTabState(CSettingsStore& store);
  void RestoreTabState(const CString& account, const CString& list, bool is_list2, const CString& group_infos,
                       const CString& row_group_info, int qty, int confirm);
  // A symbol detail look-up's answer: the symbol joins the tab. 0.
  int OnSymbolDetail(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* detail, int group);

  void OnCustomerSettingChange() override;
  void SetLang(int language) override;

  // One refresh pass, as the thread runs it: 0 without a document or grid, else 1.
  int RefreshFromPriceCaches();
  // The symbols list of the grid's rows, as saved ("A;0,B;1").
  CString BuildSymbolList();

  BOOL Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
              UINT nID, CCreateContext* pContext = nullptr) override;
  void OnInitialUpdate() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  void OnDestroy();
  void OnSize(UINT nType, int cx, int cy);
  void OnTimer(UINT_PTR nIDEvent);
  LRESULT LayoutFrame(WPARAM wParam, LPARAM lParam);
  LRESULT OnDropSymbol(WPARAM wParam, LPARAM lParam);
  LRESULT OnFitColumns(WPARAM wParam, LPARAM lParam);
  LRESULT OnStartRefresh(WPARAM wParam, LPARAM lParam);
  void OnQuoteRequest();
  void OnConfirmNo();
  void OnTreeButton();
  void OnQtySpin(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

 private:
  static unsigned __stdcall RefreshThreadProc(void* view);
  void RefreshLoop();
  void StopRefreshThread();
  void UpdateConfirmRadios();
  void ParseSymbolList(const CString& list, bool is_list2);
  void OnQuoteRequestReply(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);

  std::unique_ptr<IQuoteBoardFrame> m_pFrame;
  CQuoteBoardList* m_pGrid = nullptr;
  CSearchAccountEdit m_AccountEdit;
  bool m_bInitialized = false;
  CString m_strAccount;
  COXNumericEdit m_QtyEdit;
  int m_nQty = 1;
  CSpinButtonCtrl m_QtySpin;
  int m_nConfirmChoice = 0;
  int m_nTPlusOneChoice = 0;
  std::deque<int> m_RestoreGroups;
  std::unique_ptr<CTreeSelectionLink> m_pTreeLink;
  int m_nTreeShown = 0;
  CButtonST m_TreeButton;
  CTimerTrigger m_RedrawTrigger;
  HANDLE m_hRefreshThread = nullptr;
  unsigned m_nRefreshThreadId = 0;
  HANDLE m_hStopEvent = nullptr;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_VIEW_H_
