// COptionPriceDockPane: the dockable pane in which the main program shows option chains
// (control IDs 41700-41799). Its client area is an inner MDI frame (COptionPriceMainFrame)
// whose tabs are the chain tabs. The pane saves its tabs with its state ("%sOptionPrice-%d"
// under the "Panes" path: "TabNum", then per tab "\Tab_<n>" with the tab document's values)
// and remembers, under the user's workspace ("SOFTWARE\TORVICLIENTG\<user>\Workspace\",
// the user's ID enciphered as the quote board pane does), which option pane saved last
// ("OptionsPrice_LastCloseWindowID"). A new pane told that window ID (message 6138) brings
// that pane's tabs back. It passes account, language, font and preference changes to every
// tab. At most 20 saved tabs are restored. UI thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_PRICE_DOCK_PANE_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_PRICE_DOCK_PANE_H_

#include <vector>

#include "mfc/c_string.h"
#include "quoteboard/quote_tabs_dock_pane.h"

class COptionPriceMainFrame;

// The host tells a new option pane its window ID (wParam).
inline constexpr UINT WM_OPTION_PRICE_VIEW_ID = WM_USER + 0x13FA;

class COptionPriceDockPane : public CQuoteTabsDockPane {
  DECLARE_SERIAL(COptionPriceDockPane)

 public:
  // Saved tab counts above this restore this many.
  static constexpr int kRestoreLimit = 20;

  COptionPriceDockPane();
  ~COptionPriceDockPane() override;

  COptionPriceMainFrame* GetMainFrame() const;

  // The signed-on user's workspace path; empty when the user's ID cannot be enciphered.
  static CString GetProfilePath();
  CString GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID) const;
  // -1 when nothing was saved.
  static int LoadLastCloseWindowId();
  void SaveLastCloseWindowId();
  // The first tab's chain title; empty without one.
  CString GetSymbolClass() const;

  BOOL SaveState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;

  void GetVistors(std::vector<void*>& visitors) override;
  void OnCustomerSettingChange() override;
  int OnSafeQuit();

 protected:
  LRESULT OnOptionPriceViewID(WPARAM wParam, LPARAM lParam);
  // A tab's title follows the language.
  void BeforeViewsMessage(CDocument& document, UINT message) override;
  bool HasTabValues(CDocument* document) override;
  void SaveTabValues(CDocument& document, CSettingsStore& tab) override;
  DECLARE_MESSAGE_MAP()
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_PRICE_DOCK_PANE_H_
