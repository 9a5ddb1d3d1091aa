// The filters that the number and string filter columns hand to the grid's mode, so that
// the bounds or the text the user sets in the popup narrow the rows like every other
// filter. Both stay inactive (rejecting nothing) until the user applies a setting; the
// popup's dialog hands each setting over as a grid task, so the filters change only where
// the mode filters (the GRID thread).
//
//   CGridNumberFilter  keeps cells whose leading integer (0 for a text without one) lies
//                      within the bounds, both inclusive
//   CGridStringFilter  keeps cells equal to its text, case-sensitive and whole; an empty
//                      text keeps everything
//
// Switched off (a header-filter reset), either keeps everything until a setting is applied
// again.

#ifndef TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_NUMBER_STRING_FILTERS_H_
#define TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_NUMBER_STRING_FILTERS_H_

#include "ui/grid/grid_filter.h"

class CGridNumberFilter : public CGridFilter {
 public:
  // Needs no value list: enabled from the start.
  CGridNumberFilter() { m_bEnabled = true; }

  bool IsFiltered() override { return m_bEnabled && m_bApplied; }
  BOOL Filter(const CString& cellText) override;
  void SetBounds(int nLower, int nUpper);

  // Whether the bounds reject the cell.
  static bool Rejects(int nLower, int nUpper, const CString& cellText);

 private:
  bool m_bApplied = false;
  int m_nLower = 0;
  int m_nUpper = 0;
};

class CGridStringFilter : public CGridFilter {
 public:
  CGridStringFilter() { m_bEnabled = true; }

  bool IsFiltered() override { return m_bEnabled && !m_Text.IsEmpty(); }
  BOOL Filter(const CString& cellText) override;
  void SetText(const CString& text) {
    m_Text = text;
    m_bEnabled = true;
  }

  static bool Rejects(const CString& filterText, const CString& cellText);

 private:
  CString m_Text;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_NUMBER_STRING_FILTERS_H_
