// The lists of the report panes and their drawn cells.
//
//   CReportList   a keyed grid list with a plain two-colour header (CColorHeaderCtrl) whose
//                 columns cannot be dragged. With the row tip enabled (off at first), a
//                 tooltip wanted on a selected row sends WM_REPORT_ROW_TIP (wParam the row)
//                 to the parent once, and the mouse leaving that row sends it again with -1;
//                 a finished label edit sends WM_REPORT_LABEL_EDITED.
//   CGridColumnTraitReport        a print's state drawn as a button by the row's item data:
//                                 1 and 3 green, 2 yellow, 4 gold, 5 dark green with white
//                                 text; 0 and other values are drawn by the list
//   CGridColumnTraitReportSaveAs  the available reports' SAVE AS: 2 to 4 grey, 5 pink
//   CGridColumnTraitSchedule      a bold drop-down cell that opens only in the last row
//   CGridColumnTraitReportRemove  the available reports' remove cell: a drawn cross
//   CGridColumnTraitTaskButton    a task's remove cross, and a plus on the add row
//
// A print's state travels as item data: PROCESSING is 2, VIEW 1; a downloadable report's 3,
// 4 while it downloads and 5 once its PDF is there. UI thread.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_LIST_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_LIST_H_

#include <set>

#include "mfc/gdi_objects.h"
#include "ui/grid/color_header_ctrl.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_torvi_list.h"
#include "ui/grid/traits/grid_column_trait_combo.h"
#include "win32/message.h"

inline constexpr UINT WM_REPORT_ROW_TIP = WM_USER + 3000;
inline constexpr UINT WM_REPORT_LABEL_EDITED = WM_USER + 3002;

class CReportList : public CGridTorviList {
  DECLARE_DYNAMIC(CReportList)

 public:
  CReportList();
  ~CReportList() override;

  void EnableRowTip(BOOL enable) { m_nTipsOff = enable ? 0 : 1; }
  BOOL IsRowTipEnabled() const { return m_nTipsOff == 0; }
  void SetHeaderColors(const COLORREF& background, const COLORREF& text);
  CColorHeaderCtrl& GetColorHeader() { return m_ColorHeader; }
  int GetTipRowForTesting() const { return m_nTipRow; }

  bool OnDisplayCellTooltip(int nRow, int nCol, CString& text) override;
  using CGridTorviList::OnDisplayCellTooltip;

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
  void PreSubclassWindow() override;
  BOOL OnHeaderBeginDrag(UINT id, NMHDR* pNMHDR, LRESULT* pResult) override;
  BOOL OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) override;
  void OnMouseMove(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  void TakeOverHeader();

  CColorHeaderCtrl m_ColorHeader;
  int m_nTipsOff = 1;
  int m_nTipShown = 0;
  int m_nTipRow = -1;
};

// The available reports' list: the newest row of each report name is shaded.
class CAvailableReportList : public CReportList {
  DECLARE_DYNAMIC(CAvailableReportList)

 public:
  static constexpr COLORREF kShade = RGB(255, 198, 207);

  CAvailableReportList();
  ~CAvailableReportList() override;

  void AddShaded(const CString& key) { m_ShadedKeys.insert(key); }
  void RemoveShaded(const CString& key) { m_ShadedKeys.erase(key); }
  bool IsShaded(const CString& key) const { return m_ShadedKeys.count(key) != 0; }

  bool OnDisplayRowColor(int nRow, COLORREF& textColor, COLORREF& backColor) override;

 private:
  std::set<CString> m_ShadedKeys;
};

class CGridColumnTraitReport : public CGridColumnTraitText {
 public:
  static CGridColumnTraitReport* CreateInstance() { return new CGridColumnTraitReport; }
  CGridColumnTraitReport();
  ~CGridColumnTraitReport() override;

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  bool OnClickEditStart(CGridListCtrlEx& owner, int nRow, int nCol, CPoint pt) override;
  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;
  void OnEditEnd() override {}

  // The fill and text colour of item data `state`; false when the list draws it.
  virtual bool ColorsOf(DWORD_PTR state, COLORREF& fill, COLORREF& text) const;

 protected:
  CFont m_BoldFont;
};

class CGridColumnTraitReportSaveAs : public CGridColumnTraitReport {
 public:
  static CGridColumnTraitReportSaveAs* CreateInstance() { return new CGridColumnTraitReportSaveAs; }
  bool ColorsOf(DWORD_PTR state, COLORREF& fill, COLORREF& text) const override;
};

class CGridColumnTraitSchedule : public CGridColumnTraitCombo {
 public:
  static CGridColumnTraitSchedule* CreateInstance() { return new CGridColumnTraitSchedule; }
  CGridColumnTraitSchedule();
  ~CGridColumnTraitSchedule() override;

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  bool OnClickEditStart(CGridListCtrlEx& owner, int nRow, int nCol, CPoint pt) override;

  // The drop-down's entries: all of them go, or the first of one text.
  void ClearItems();
  void RemoveItem(const CString& text);
  int GetItemCount() const { return static_cast<int>(m_ComboItems.size()); }
  const std::vector<CString>& GetItemTexts() const { return m_ComboItems; }

 private:
  CFont m_BoldFont;
};

class CGridColumnTraitReportRemove : public CGridColumnTraitText {
 public:
  static CGridColumnTraitReportRemove* CreateInstance() { return new CGridColumnTraitReportRemove; }
  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  bool OnClickEditStart(CGridListCtrlEx&, int, int, CPoint) override { return true; }
  CWnd* OnEditBegin(CGridListCtrlEx&, int, int) override { return nullptr; }
  void OnEditEnd() override {}
};

// The task reports' buttons: a drawn plus on the list's last row (the add row), a drawn
// cross on the others. The click is the list's own.
class CGridColumnTraitTaskButton : public CGridColumnTraitReportRemove {
 public:
  static CGridColumnTraitTaskButton* CreateInstance() { return new CGridColumnTraitTaskButton; }
  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
};

namespace report_desk {

// Fits a report pane's columns: without `force` only when the fit-columns preference is on.
// The shown columns from 1 to count-3 take their headings' widths, the state column
// (count-2) its contents' (its heading's while the list is empty); the label column and the
// last one are left alone.
void FitReportListColumns(CReportList& list, BOOL force);

}  // namespace report_desk

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_LIST_H_
