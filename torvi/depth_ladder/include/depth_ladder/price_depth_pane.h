// CPriceDepthPane: the five-level depth pane — the five best bids and asks of many symbols,
// two rows a symbol, with the order options its price pick lists use (quantity, confirmation,
// T+1) and a quote request. A splitter holds the symbol tree (hidden at first) and the depth
// list; the pane's command handler owns the depth model and links the three. The host makes
// it through CreatePriceDepth or its run-time class; its dialog initialisation makes the
// library remember it and its destruction forgets it. It keeps its quantity in the
// application's profile ("%sPriceDepthPane-%d"). UI thread.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_PRICE_DEPTH_PANE_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_PRICE_DEPTH_PANE_H_

#include <memory>
#include <vector>

#include "mfc/c_string.h"
#include "mfc/controls.h"
#include "ui/panes/rc_pane_dialog.h"

class CPriceDepthCmdHander;
class CPriceDepthRightPartFormView;
class CSplittChildFrameWnd;

class CPriceDepthPane : public CRCPaneDialog {
  DECLARE_SERIAL(CPriceDepthPane)

 public:
  CPriceDepthPane();
  ~CPriceDepthPane() override;

  UINT GetDlgTemplateID() const override { return 8004; }
  // The quantity, clamped to the configured range (and shown so when it was out of it).
  unsigned GetQty();
  int GetQuoteQty();
  // 1 when the choice is "Yes".
  int GetTPlusStatus();
  int IsConfirmOrder();
  int IsSymbolTreeVisable() const;
  void ShowSymbolTree(int show);
  void ResetQty();
  // The host's 3424: the symbol goes to the list, once looked up.
  void InsertSymbol(CString& symbol);
  // The signed-on user's ID.
  virtual CString GetClientCode();

  void GetVistors(std::vector<void*>& visitors) override;
  void OnCustomerSettingChange() override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  BOOL SaveState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  CString GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID);

  // What the depth list shows: its row count and a cell's text.
  int GetListRowCount();
  CString GetListCellText(int row, int column);

  CPriceDepthCmdHander* GetHandler() const { return m_pHandler.get(); }
  CPriceDepthRightPartFormView* GetListView() const { return m_pListView; }
  CSplittChildFrameWnd* GetSplitFrame() const { return m_pSplitFrame.get(); }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnInitDialogMessage(WPARAM wParam, LPARAM lParam);
  void OnSize(UINT nType, int cx, int cy);
  void OnDestroy();
  void OnBnClickAddBtn();
  void OnBnClickBtnQuoteRequest();
  void OnBnClickedBtnClearall() {}
  void OnRadioBnNoClicked();
  LRESULT OnNotifyChangeAccountID(WPARAM, LPARAM) { return 0; }
  void OnUpdateEnabled(CCmdUI* pCmdUI);
  // From the placeholder's top left to the client area's bottom right.
  CRect SplitFrameRect();
  DECLARE_MESSAGE_MAP()

  std::unique_ptr<CSplittChildFrameWnd> m_pSplitFrame;
  std::unique_ptr<CPriceDepthCmdHander> m_pHandler;
  int m_nQty = 1;
  int m_nConfirm = 0;
  int m_nQuoteQty = 1;
  int m_nTPlus = 1;
  CButton m_TreeToggle;
  CPriceDepthRightPartFormView* m_pListView = nullptr;
};

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_PRICE_DEPTH_PANE_H_
