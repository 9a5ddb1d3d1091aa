// CTodayOrderListPopup: the small borderless list of two or three choices that the order
// status and acknowledgement cells open beside the clicked cell. A click hides it and
// posts WM_ORDER_CELL_CHOICE to the parent of the grid: wParam the choice code (0, 1, 2,
// or -1 for a click beside the rows), lParam MAKELPARAM(row, column) of the cell. Losing
// activation any other way hides it too, posting nothing; either way it writes -1 into the
// owning cell's current row and repaints the grid. It sends no request itself.
//
// List types: 0 inactivate or cancel, 1 an acknowledgement state (rows by the options: 0
// Done, Standby, Waiting; 1 Done, Standby; 2 Done, Waiting; 3 Waiting), 3 re-queue or
// cancel, 4 the single "Ack it". Created once, hidden, by the owning cell trait with
// Create(); re-filled by RefreshList. UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_TODAY_ORDER_LIST_POPUP_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_TODAY_ORDER_LIST_POPUP_H_

#include "mfc/afxwin.h"
#include "shared_controls/order_cell_messages.h"
#include "ui/grid/status_pop_up_list.h"

inline constexpr UINT IDD_TODAY_ORDER_LIST_POPUP = 11006;
inline constexpr UINT IDC_TODAY_ORDER_LIST = 11007;

class CTodayOrderListPopup : public CDialog {
  DECLARE_DYNAMIC(CTodayOrderListPopup)

 public:
  explicit CTodayOrderListPopup(CWnd* pParent = nullptr);
  ~CTodayOrderListPopup() override;

  // From template 11006, hidden, without a parent.
  BOOL Create();
  void SetGridWnd(HWND grid) { m_hGrid = grid; }
  void SetCurRowPtr(int* row) { m_pCurRow = row; }
  void SetCell(const int& row, const int& column) {
    m_nRow = row;
    m_nColumn = column;
  }
  void SetListType(int type) { m_nListType = type; }
  void SetAckOptions(int options) { m_nAckOptions = options; }
  int GetListType() const { return m_nListType; }
  void RefreshList();
  CString GetStateText(int language, int entry) const;
  CStatusPopUpList& GetList() { return m_List; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnNMClickList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
  DECLARE_MESSAGE_MAP()

 private:
  struct Row {
    const char16_t* key;
    int entry;
    int data;
  };
  void AddRow(const Row& row, int language);
  int ChoiceOf(int row) const;

  CStatusPopUpList m_List;
  HWND m_hGrid = nullptr;
  int m_nRow = -1;
  int m_nColumn = -1;
  int* m_pCurRow = nullptr;
  int m_nListType = 0;
  int m_nAckOptions = 1;
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_TODAY_ORDER_LIST_POPUP_H_
