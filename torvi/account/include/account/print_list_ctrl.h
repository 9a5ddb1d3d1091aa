// CPrintListCtrl: a grid list that prints a list control (itself or another) as a boxed
// table under a title: the user picks a printer, each column is as wide as its longest
// text (the heading, or a cell; an empty cell counts as "E") plus 30 units, and the rows
// follow page after page. Everything is in the printer's units: the title box at (50, 130)
// on the first page with the grey heading row under it, later pages from y 130 with rows
// only. The job is named "Periodical List".
//
// Print (or PrintList) answers true when a job was printed whole: false for a list without
// rows or a cancelled print dialog (no job is started), and false when a printer call
// fails, after the job was abandoned (nothing is written). UI thread; the dialog is modal.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_PRINT_LIST_CTRL_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_PRINT_LIST_CTRL_H_

#include <vector>

#include "mfc/c_string.h"
#include "mfc/gdi_objects.h"
#include "ui/grid/grid_list_ctrl_ex.h"

class CDC;
class CListCtrl;

class CPrintListCtrl : public CGridListCtrlEx {
 public:
  static constexpr int kLeft = 50;
  static constexpr int kTop = 130;
  static constexpr int kMargin = 5;

  CPrintListCtrl();
  ~CPrintListCtrl() override;

  bool Print(CListCtrl& list, CString title);
  bool PrintList(CListCtrl& list, CString title) { return Print(list, std::move(title)); }

  // The widths of the last job's columns.
  const std::vector<int>& GetColumnWidths() const { return m_ColumnWidths; }

 protected:
  // The two passes of a job; each answers false when a page could not be ended or started.
  bool PrintHeader(CListCtrl& list, CString title);
  bool PrintRows(CListCtrl& list);

 private:
  void CreateFonts(HDC hdc);
  void ReleaseFonts();
  CSize Measure(CFont& font, const CString& text);

  RECT m_PageRect{};
  HDC m_hPrinterDC = nullptr;
  SIZE m_TextExtent{};
  CFont m_TitleFont;
  CFont m_BodyFont;
  CFont m_HeaderFont;
  int m_nCurrentY = kTop;
  CDC* m_pPrinterDC = nullptr;
  int m_nMargin = kMargin;
  std::vector<int> m_ColumnWidths;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_PRINT_LIST_CTRL_H_
