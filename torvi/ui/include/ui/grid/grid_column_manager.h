// CGridColumnManager: how a grid keeps its column layout. The grid calls it when a layout
// is to be restored (OnColumnSetup) or saved (focus loss, a resize, a column shown or
// hidden), and asks it what its header menu offers. Every hook is inert here; the profile
// manager (CGridColumnManagerProfile) keeps named layouts. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_GRID_COLUMN_MANAGER_H_
#define TORVI_UI_INCLUDE_UI_GRID_GRID_COLUMN_MANAGER_H_

#include "mfc/c_string.h"
#include "mfc/collections.h"
#include "win32/types.h"

class CGridListCtrlEx;

class CGridColumnManager {
 public:
  virtual ~CGridColumnManager() = default;

  virtual bool IsHeaderMenuEnabled() { return true; }
  virtual bool HasColumnEditor(CGridListCtrlEx& /*owner*/, int /*nCol*/, CString& /*title*/) { return false; }
  virtual void OpenColumnEditor(CGridListCtrlEx& /*owner*/, int /*nCol*/) {}
  virtual bool HasColumnPicker(CGridListCtrlEx& /*owner*/, CString& /*title*/) { return false; }
  virtual void OpenColumnPicker(CGridListCtrlEx& /*owner*/) {}
  virtual BOOL HasColumnsDefault(CGridListCtrlEx& /*owner*/, CString& /*title*/) { return FALSE; }
  virtual void ResetColumnsDefault(CGridListCtrlEx& /*owner*/) {}
  // Fills `profiles` and answers the active one.
  virtual CString HasColumnProfiles(CGridListCtrlEx& /*owner*/, CStringArray& /*profiles*/, CString& /*title*/) {
    return CString();
  }
  virtual void SwichColumnProfile(CGridListCtrlEx& /*owner*/, const CString& /*profile*/) {}
  virtual void OnColumnSetup(CGridListCtrlEx& /*owner*/) {}
  virtual void OnOwnerKillFocus(CGridListCtrlEx& /*owner*/) {}
  virtual void OnColumnResize(CGridListCtrlEx& /*owner*/) {}
  virtual void OnColumnPick(CGridListCtrlEx& /*owner*/) {}
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_GRID_COLUMN_MANAGER_H_
