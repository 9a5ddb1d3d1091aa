// CGridDateFilter: the range of a date, time or date-time filter and the rules by which it
// keeps a value. The range runs from the after bound to the before bound, both inclusive
// (values less than half a second apart count as equal) within the minimum and maximum of
// the column's values; a value that is not valid always passes. Held beside the row tests
// of the date-time filters of the modes (CGridDateTimeExFilter), so that code reaching a
// column's filter can set its bounds without knowing the row type. Used where the mode
// works (the GRID thread with the asynchronous strategy).

#ifndef TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_DATE_FILTER_H_
#define TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_DATE_FILTER_H_

#include "mfc/ole_date_time.h"

class CGridDateFilter {
 public:
  virtual ~CGridDateFilter() = default;

  // A bound the user moved inward narrows the rows; all four dates must be valid.
  bool IsRangeNarrowed() const;
  // Whether `value` lies within the bounds (an invalid value always does).
  bool KeepsValue(const COleDateTime& value) const;
  // The column's values span minimum to maximum; both bounds go to the edges.
  void ResetRange(const COleDateTime& minimum, const COleDateTime& maximum);
  // Widens the range by a valid value; a bound left at the edge follows the edge.
  void WidenRange(const COleDateTime& value);

  void SetAfterDateTime(const COleDateTime& after) { m_After = after; }
  void SetBeforeDateTime(const COleDateTime& before) { m_Before = before; }
  const COleDateTime& GetAfterDateTime() const { return m_After; }
  const COleDateTime& GetBeforeDateTime() const { return m_Before; }
  const COleDateTime& GetMinDateTime() const { return m_Min; }
  const COleDateTime& GetMaxDateTime() const { return m_Max; }

 private:
  // 30 December 1899 00:00, valid, until the range is known.
  COleDateTime m_After;
  COleDateTime m_Before;
  COleDateTime m_Min;
  COleDateTime m_Max;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_DATE_FILTER_H_
