// CQuoteTabsDockPane: the dock pane of a quote board or of option chains, whose client area
// is an inner MDI frame of tabs (CQuoteTabsMainFrame), made with the pane's window and gone
// with it. The pane keeps the frame over its client area, hands account changes down to it
// and language and font changes to every tab's views, and saves the number of its tabs with
// each tab's values under its profile section ("TabNum", then "\Tab_<n>"). UI thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_TABS_DOCK_PANE_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_TABS_DOCK_PANE_H_

#include "mfc/c_string.h"
#include "ui/panes/rc_dockable_pane.h"

class CDocTemplate;
class CDocument;
class CFrameWnd;
class CQuoteTabsMainFrame;
class CSettingsStore;

class CQuoteTabsDockPane : public CBaseDockpane {
  DECLARE_DYNAMIC(CQuoteTabsDockPane)

 public:
  // `make_frame` makes the inner frame (not yet created); the frame takes an account change
  // as `account_message`.
  CQuoteTabsDockPane(CFrameWnd* (*make_frame)(), UINT account_message);
  ~CQuoteTabsDockPane() override;

  void SetLang(int language) override;
  void SetFont(int size) override;

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  void OnDestroy();
  // wParam a CString* account (or null), handed to the frame.
  LRESULT OnChangeAccountID(WPARAM wParam, LPARAM lParam);

  // `message` to the views of every tab.
  void SendToViews(UINT message, WPARAM wParam);
  // What a document does before its views get `message`; nothing by default.
  virtual void BeforeViewsMessage(CDocument& document, UINT message);
  // The frame's document template; null without the frame.
  const CDocTemplate* DocTemplate() const;

  // "TabNum" and each tab's values under `section`; `result` when they are written, FALSE
  // when a tab has no child frame.
  BOOL SaveTabs(const CString& section, BOOL result);
  // Whether the tab of `document` has values to save (a key is made for it only then).
  virtual bool HasTabValues(CDocument* document) = 0;
  virtual void SaveTabValues(CDocument& document, CSettingsStore& tab) = 0;

  DECLARE_MESSAGE_MAP()

  CQuoteTabsMainFrame* m_pMainFrame = nullptr;

 private:
  CFrameWnd* (*const m_fnMakeFrame)();
  const UINT m_nAccountMessage;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_QUOTE_TABS_DOCK_PANE_H_
