// CGridSorter and its family: the comparers with which a grid whose rows live in a mode
// sorts them, one per column, created by the column's header trait. Each answers whether
// the left text sorts before the right one (a less-than predicate; the descending order is
// the caller's). None keeps state or throws, so the GRID thread may call them freely.
//
//   CGridSorter          the texts, code unit by code unit
//   CGridSorterDate      dates, the date part only       } text order when either text
//   CGridSorterTime      times of day, the time part only} is not one
//   CGridSorterDateTime  dates with their time           }
//   CGridSorterPercent   the leading numbers ("12.5%")
//   CGridSorterPrice     prices with grouping; "", "-" and "AO" are not prices and come first
//   CGridSorterQty       whole quantities with grouping
//
// The number sorters also give each text a key (HasSortKey, SortKey) that orders as their
// Compare does, so a sort reads each text once instead of in every comparison.

#ifndef TORVI_UI_INCLUDE_UI_GRID_GRID_SORTER_H_
#define TORVI_UI_INCLUDE_UI_GRID_GRID_SORTER_H_

#include <string>
#include <string_view>

#include "mfc/c_string.h"

// A text's place in a keyed sorter's order: the rank first, then the whole number, then
// the number (compared with <, as the sorters' own Compare does).
struct CGridSortKey {
  int rank = 0;
  long long whole = 0;
  double number = 0;

  bool operator<(const CGridSortKey& other) const {
    if (rank != other.rank) return rank < other.rank;
    if (whole != other.whole) return whole < other.whole;
    return number < other.number;
  }
};

class CGridSorter {
 public:
  CGridSorter(const CGridSorter&) = default;
  virtual ~CGridSorter() = default;

  // The caller owns the new sorter.
  static CGridSorter* CreateInstance() { return new CGridSorter; }

  virtual bool Compare(const CString& left, const CString& right) const;
  // Sorters that compare whole rows instead of texts answer true.
  virtual bool IsAdvSorter() const { return false; }
  // Sorters whose order is that of their texts' keys answer true; SortKey is then what
  // Compare compares.
  virtual bool HasSortKey() const { return false; }
  virtual CGridSortKey SortKey(const CString& /*text*/) const { return CGridSortKey(); }

 protected:
  CGridSorter() = default;
};

// The three sorters of points in time differ only in what they parse.
class CGridSorterDate : public CGridSorter {
 public:
  CGridSorterDate(const CGridSorterDate&) = default;
  static CGridSorterDate* CreateInstance() { return new CGridSorterDate; }
  bool Compare(const CString& left, const CString& right) const override;

 private:
  CGridSorterDate() = default;
};

class CGridSorterTime : public CGridSorter {
 public:
  CGridSorterTime(const CGridSorterTime&) = default;
  static CGridSorterTime* CreateInstance() { return new CGridSorterTime; }
  bool Compare(const CString& left, const CString& right) const override;

 private:
  CGridSorterTime() = default;
};

class CGridSorterDateTime : public CGridSorter {
 public:
  CGridSorterDateTime(const CGridSorterDateTime&) = default;
  static CGridSorterDateTime* CreateInstance() { return new CGridSorterDateTime; }
  bool Compare(const CString& left, const CString& right) const override;

 private:
  CGridSorterDateTime() = default;
};

class CGridSorterPercent : public CGridSorter {
 public:
  CGridSorterPercent(const CGridSorterPercent&) = default;
  static CGridSorterPercent* CreateInstance() { return new CGridSorterPercent; }
  bool Compare(const CString& left, const CString& right) const override;
  bool HasSortKey() const override { return true; }
  CGridSortKey SortKey(const CString& text) const override;

 private:
  CGridSorterPercent() = default;
};

class CGridSorterPrice : public CGridSorter {
 public:
  CGridSorterPrice(const CGridSorterPrice&) = default;
  static CGridSorterPrice* CreateInstance() { return new CGridSorterPrice; }
  bool Compare(const CString& left, const CString& right) const override;
  bool HasSortKey() const override { return true; }
  CGridSortKey SortKey(const CString& text) const override;

 private:
  CGridSorterPrice() = default;
  static bool IsPriceStr(const CString& text);
  // "-1,234.5" is -1234.5: the fraction, the groups after each ",", then the leading part,
  // the sign taken from the text.
  static double StringToDouble(std::u16string_view text);
};

class CGridSorterQty : public CGridSorter {
 public:
  CGridSorterQty(const CGridSorterQty&) = default;
  static CGridSorterQty* CreateInstance() { return new CGridSorterQty; }
  bool Compare(const CString& left, const CString& right) const override;
  bool HasSortKey() const override { return true; }
  CGridSortKey SortKey(const CString& text) const override;

 private:
  CGridSorterQty() = default;
  // As StringToDouble, without a fraction: digits after a point are dropped.
  static long StringToLong(std::u16string_view text);
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_GRID_SORTER_H_
