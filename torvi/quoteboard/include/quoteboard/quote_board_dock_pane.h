// CQuoteBoardDockPane: the dockable pane in which the main program shows a quote board
// (control IDs 41600-41699). Its client area is an inner MDI frame
// (CQuoteBoardMainFrame) whose tabs are the quote tabs. The pane saves its tabs with its
// state ("%sQuoteBoard-%d" under the "Panes" path: "TabNum", then per tab "\Tab_<n>" with
// "Title", the tab state of CQuoteBoardView and "WindowID"), restores them from there or,
// once the host tells it its window ID (message 6137), from the user's workspace
// ("SOFTWARE\TORVICLIENTG\<user>\Workspace\QuoteBoard-<id>", the user's ID enciphered as
// the profile name is), taking each workspace tab only once. It passes account, language,
// font and preference changes to every tab, and lists its tabs' objects for the safe
// close. A saved "TabNum" of 20 or more restores no tab. UI thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_DOCK_PANE_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_DOCK_PANE_H_

#include <vector>

#include "mfc/c_string.h"
#include "quoteboard/quote_tabs_dock_pane.h"

class CQuoteBoardMainFrame;
class CQuoteBoardView;
class CSettingsStore;

// The host tells a new quote pane its window ID (wParam).
inline constexpr UINT WM_QUOTE_BOARD_VIEW_ID = WM_USER + 0x13F9;

class CQuoteBoardDockPane : public CQuoteTabsDockPane {
  DECLARE_SERIAL(CQuoteBoardDockPane)

 public:
  // The window ID before the host sends one.
  static constexpr int kDefaultWindowId = 41600;
  // Saved tab counts from this on restore nothing.
  static constexpr int kTabLimit = 20;

  CQuoteBoardDockPane();
  ~CQuoteBoardDockPane() override;

  CQuoteBoardMainFrame* GetMainFrame() const;
  int GetWindowId() const { return m_nWindowId; }

  BOOL SaveState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  CString GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID) const;
  // The workspace key of `window_id` for the signed-on user; empty when the user's ID
  // cannot be enciphered.
  static CString WorkspaceKey(int window_id);

  void GetVistors(std::vector<void*>& visitors) override;
  void OnCustomerSettingChange() override;

 protected:
  LRESULT OnQuoteBoardViewID(WPARAM wParam, LPARAM lParam);
  bool HasTabValues(CDocument* document) override;
  void SaveTabValues(CDocument& document, CSettingsStore& tab) override;
  DECLARE_MESSAGE_MAP()

 private:
  // The tab `index` to restore into, named `title`: a new tab for index > 0, the frame's
  // first one for 0. Null when there is none to fill; `stop` when the frame has no tabs.
  CQuoteBoardView* TabToRestore(int index, const CString& title, bool& stop);

  int m_nWindowId = kDefaultWindowId;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_BOARD_DOCK_PANE_H_
