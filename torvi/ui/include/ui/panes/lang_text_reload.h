// CLangTextReload: how a pane base gives its controls the texts of the language the user
// has just switched to. Dialog control texts are resource strings whose numbers equal the
// control IDs; a pane excepts the controls whose texts it sets itself.
//
// Reload walks the direct children of the window in window order (grandchildren are not
// visited). A child of class "STATIC", "DIALOG" or "BUTTON" (any case) whose ID is not
// excepted gets the string of its ID through CResMgr, set with SetDlgItemText (so of
// several children sharing an ID only the first changes); a string found nowhere
// empties it. Other children keep their texts; with kRepaintLists, list views are
// repainted so that their headings follow. Nothing is cached between reloads. On the UI
// thread.

#ifndef TORVI_UI_INCLUDE_UI_PANES_LANG_TEXT_RELOAD_H_
#define TORVI_UI_INCLUDE_UI_PANES_LANG_TEXT_RELOAD_H_

#include <set>

#include "mfc/c_string.h"
#include "win32/types.h"

class CWnd;

class CLangTextReload {
 public:
  enum ListViews { kKeepLists, kRepaintLists };

  // The set only grows; an ID added twice is held once.
  void AddExceptID(UINT nID) { m_exceptIDs.insert(nID); }
  bool IsExcepted(UINT nID) const { return m_exceptIDs.count(nID) != 0; }
  void Reload(CWnd* pWnd, ListViews lists = kKeepLists) const;

  // The buttons (and child dialogs) of a message box take the strings of their IDs; one
  // whose string is found nowhere keeps its text.
  static void ReloadButtons(CWnd* pWnd);

  // The resource string `nID` in the current language; empty when there is none.
  static CString LoadText(UINT nID);
  // The caption string of a pane: its first line, without leading white space.
  static CString LoadCaption(UINT nID);

 private:
  std::set<UINT> m_exceptIDs;
};

#endif  // TORVI_UI_INCLUDE_UI_PANES_LANG_TEXT_RELOAD_H_
