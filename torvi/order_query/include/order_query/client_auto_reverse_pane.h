// CClientAutoReversePane: every client auto-reverse setting of the broker in a grid, one row
// per account, exchange and symbol, with its on/off box, the account, the symbol and the bid
// and ask spreads. A click on a box switches every row of its key and sends the update; a
// double click on the symbol or a spread edits the row in the add/update dialog, and ADD
// NEW makes a setting there. REQUEST reloads the list, and stays disabled until the answer
// or ten seconds. Only the auto-reverse tab creates it, as its one page. UI thread.

#ifndef TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_CLIENT_AUTO_REVERSE_PANE_H_
#define TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_CLIENT_AUTO_REVERSE_PANE_H_

#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/docking/pane_dialog.h"
#include "order_query/client_auto_reverse_mode.h"
#include "ui/grid/modes/grid_mode.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"

class CClientAutoReverseUpdateDlg;

class CClientAutoReversePane : public CPaneDialog {
  DECLARE_DYNAMIC(CClientAutoReversePane)

 public:
  enum : UINT {
    kTemplate = 7108,
    kList = 7109,
    kRequest = 7110,
    kAccountEdit = 7111,
    kHeadingsText = 7113,
    kAddNew = 7114,
    kAccountLabel = 7115,
    kRequestTimer = 101,
  };
  using Row = boost::shared_ptr<CClientAutoReverseListItem>;
  using GridMode = CAsynGridMode<CClientAutoReverseListContainer>;

  CClientAutoReversePane();
  ~CClientAutoReversePane() override;

  void SetLang(int language);
  void OnCustomSettingChange();
  // The grid's owners and then the model, for the safe close.
  void GetVistors(std::vector<void*>& visitors);

  void OnBnClickedRequest();
  void OnBnClickedAddNew();
  void OnListResult(boost::shared_ptr<CClientAutoReverseListContainer> list);
  void OnUpdateResult();
  void OnEnableBoxClicked(int row, int column);
  // The Enable of the shown row; 0 outside the rows.
  int GetEnableAt(int row) const;
  CString GetItemText(Row row, int column) const;

  bool IsRequestPending() const { return m_bPending; }
  CMultipurposeGridListCtrl& GetListForTesting() { return m_wndList; }
  CClientAutoReverseMode& GetModelForTesting() { return *m_pMode; }
  GridMode& GetGridModeForTesting() { return *m_pGridMode; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnShowControlBarMenu(CPoint point) override;
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  void OnUpdateRequest(CCmdUI* pCmdUI);
  void OnNMDblclkList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnTimer(UINT_PTR nIDEvent);
  void OnSize(UINT nType, int cx, int cy);
  LRESULT OnSetFontSize(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  void InitListCtrl();
  void LoadControlTexts();
  void LoadHeadings();
  void OpenUpdateDialog(Row setting);
  // Sends the setting; a text too long for its field is refused with a message.
  void SendUpdate(const CString& account, const CString& symbol, const CString& exchange, int bid, int ask, int enable);

  CMultipurposeGridListCtrl m_wndList;
  std::unique_ptr<GridMode> m_pGridMode;
  boost::shared_ptr<CClientAutoReverseMode> m_pMode;
  boost::shared_ptr<CClientAutoReverseListContainer> m_pList;
  CString m_strAccount;
  bool m_bPending = false;
  int m_nCountdown = 0;
};

#endif  // TORVI_ORDER_QUERY_INCLUDE_ORDER_QUERY_CLIENT_AUTO_REVERSE_PANE_H_
