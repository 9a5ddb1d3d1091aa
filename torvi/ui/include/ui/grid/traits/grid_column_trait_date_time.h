// Columns of dates and times, edited in a date-time picker over the cell and sorted by
// their value. Cell texts are read as OLE dates with the trait's parse flags and locale; a
// text that cannot be read, or that the picker would not show exactly so, counts as
// 1 January 1970 00:00:00.
//
//   CGridColumnTraitDateTime    the picker tells the grid the text it shows
//   CGridColumnTraitDateTimeEx  the picker starts no earlier than the moment it opens, and
//                               calls the pane's handler with (row, time)
//
// Owned by the grid once inserted. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_DATE_TIME_H_
#define TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_DATE_TIME_H_

#include <boost/function.hpp>

#include "mfc/c_string.h"
#include "mfc/ole_date_time.h"
#include "ui/grid/grid_column_trait_text.h"

class CDateTimeCtrl;
class CGridEditorDateTimeCtrl;

class CGridColumnTraitDateTime : public CGridColumnTraitText {
 public:
  CGridColumnTraitDateTime() = default;
  CGridColumnTraitDateTime(const CGridColumnTraitDateTime&) = default;
  CGridColumnTraitDateTime& operator=(const CGridColumnTraitDateTime&) = default;

  static CGridColumnTraitDateTime* CreateInstance() { return new CGridColumnTraitDateTime; }

  // The picker's format ("yyyy-MM-dd"); empty keeps the picker's own.
  void SetFormat(const CString& format) { m_Format = format; }
  CString GetFormat() const { return m_Format; }
  void SetParseDateTime(DWORD dwFlags, LCID lcid) {
    m_ParseDateTimeFlags = dwFlags;
    m_ParseDateTimeLCID = lcid;
  }
  void SetStyle(DWORD dwStyle) { m_DateTimeStyle = dwStyle; }
  DWORD GetStyle() const { return m_DateTimeStyle; }

  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;
  // The difference in whole days, so values less than a day apart sort as equal.
  int OnSortRows(LPCWSTR pszLeftValue, LPCWSTR pszRightValue, BOOL bAscending) override;
  virtual CDateTimeCtrl* CreateDateTimeCtrl(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& rect);

  // The cell text's date, or 1 January 1970 00:00:00.
  COleDateTime ParseDateTime(LPCWSTR text) const;

 protected:
  CDateTimeCtrl* CreateEditor(CGridEditorDateTimeCtrl* editor, CGridListCtrlEx& owner, int nCol, const CRect& rect);

  CString m_Format;
  DWORD m_ParseDateTimeFlags = 0;
  LCID m_ParseDateTimeLCID = 0x400;
  DWORD m_DateTimeStyle = 0;
};

class CGridColumnTraitDateTimeEx : public CGridColumnTraitDateTime {
 public:
  static CGridColumnTraitDateTimeEx* CreateInstance() { return new CGridColumnTraitDateTimeEx; }

  void SetEditHandleFunc(boost::function<void(int, const COleDateTime&)> handler) { m_Handler = handler; }
  CDateTimeCtrl* CreateDateTimeCtrl(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& rect) override;

 private:
  boost::function<void(int, const COleDateTime&)> m_Handler;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_DATE_TIME_H_
