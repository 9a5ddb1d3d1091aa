// CGridFilter: the filter a column's header trait hands to a grid whose rows live in a
// mode. The base narrows nothing. A row is shown only when every filter that IsFiltered
// accepts it. Always held by boost::shared_ptr; read and changed by the GRID thread's
// tasks, never by the UI side directly.

#ifndef TORVI_UI_INCLUDE_UI_GRID_GRID_FILTER_H_
#define TORVI_UI_INCLUDE_UI_GRID_GRID_FILTER_H_

#include <vector>

#include "mfc/c_string.h"
#include "win32/types.h"

class CGridFilter {
 public:
  CGridFilter() = default;
  CGridFilter(const CGridFilter&) = default;
  CGridFilter& operator=(const CGridFilter&) = default;
  virtual ~CGridFilter() = default;

  // Whether the filter is narrowing its column.
  virtual bool IsFiltered() { return false; }
  // TRUE rejects the row.
  virtual BOOL Filter(const CString& /*cellText*/) { return FALSE; }
  // The value-list filters' list.
  virtual void SetTypes(const std::vector<CString>& /*types*/) {}
  virtual void AddType(const CString& /*type*/) {}
  // Filters that test row objects instead of cell texts answer true.
  virtual bool IsAdvFilter() { return false; }

  bool IsEnabled() const { return m_bEnabled; }
  // A filter switched off narrows nothing until it is set again (its list or bounds).
  void SetEnabled(bool enabled) { m_bEnabled = enabled; }

 protected:
  bool m_bEnabled = false;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_GRID_FILTER_H_
