// The chart pane library's calls: two kinds of K-line chart pane, the plain one (KChartM)
// and the advanced one (KChartX), given as run-time classes that the main frame creates and
// docks like any dockable pane, and told their symbol and chart type once they exist.
//
// A chart pane fills itself with the chart view the program's view maker makes for it
// (SetKChartViewMaker, set at start-up) and hands that view its symbol and chart type;
// without a maker, or when the maker makes no view, it draws its symbol and type itself.
//
// Both kinds are serializable: a pane's record (Serialize) is the base pane's, then its symbol
// and chart type, so that a stored workspace makes it again showing what it showed; a record
// read before the window is made is what the new window's view is handed.
//
// The advanced panes can be found again by a key of the caller's choice: AddAdvKChartPane
// remembers the pane last added for a key, and ShowLastAdvKChartPane brings it back with a
// new symbol and type while it lives. On the UI thread.

#ifndef PLATFORM_KITS_CANDLE_INCLUDE_CANDLE_KCHART_PANES_H_
#define PLATFORM_KITS_CANDLE_INCLUDE_CANDLE_KCHART_PANES_H_

#include <functional>
#include <vector>

#include "mfc/afxcontrolbars.h"

// How the panes get their charts: `make` makes a child view filling `pane` (null when it
// cannot), `show` hands such a view the pane's symbol and chart type, `shown` reads back the
// symbol and chart type the view shows (a person may have changed them in the chart), and
// `visitors` adds the objects whose work in flight must be withdrawn before the view may end.
struct KChartViewMaker {
  std::function<CWnd*(CWnd* pane)> make;
  std::function<void(CWnd* view, const CString& symbol, int chartType)> show{};
  std::function<void(CWnd* view, CString& symbol, int& chartType)> shown{};
  std::function<void(CWnd* view, std::vector<void*>& visitors)> visitors{};
};
// The maker of the panes made from now on; an empty one turns views off.
void SetKChartViewMaker(KChartViewMaker maker);

// The pane of either kind: a dockable pane that draws its symbol and chart type. Made with
// new from its run-time class, it deletes itself with its window.
class CKChartPaneBase : public CDockablePane {
  DECLARE_DYNAMIC(CKChartPaneBase)

 public:
  const CString& GetSymbol() const { return m_strSymbol; }
  int GetChartType() const { return m_nChartType; }
  void SetSymbolAndType(const CString& symbol, int chartType);
  // The chart view the maker made, while it lives; null without one.
  CWnd* GetChartView() const;
  // What the pane's closer withdraws before the pane ends: the view's visitors, if any.
  void GetVistors(std::vector<void*>& visitors) const;
  void Serialize(CArchive& ar) override;

 protected:
  void PostNcDestroy() override { delete this; }
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  void OnPaint();
  BOOL OnEraseBkgnd(CDC* pDC);
  // A right click in the chart view is the chart's own menu's: the pane's docking menu is
  // shown only for a right click on the pane itself.
  void OnContextMenu(CWnd* pWnd, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  CString m_strSymbol;
  int m_nChartType = 1;
  HWND m_hChartView = nullptr;
  // Told a symbol and chart type, by a caller or by the record it was read from.
  bool m_bTold = false;
};

class CKChartMPane : public CKChartPaneBase {
  DECLARE_SERIAL(CKChartMPane)
};

class CKChartXPane : public CKChartPaneBase {
  DECLARE_SERIAL(CKChartXPane)
};

namespace KChartX {

// The advanced chart pane's class.
CRuntimeClass* GetChartXPaneRT();
// FALSE when `pane` is not a chart pane of this library.
BOOL SetSymbolAndType(CBasePane* pane, const CString& symbol, int chartType);
// The pane last added under `key`, if it still lives: it gets the symbol and type, is shown
// and activated, and the answer is TRUE. FALSE when there is none (or `key` is null).
BOOL ShowLastAdvKChartPane(const char* key, const CString& symbol, int chartType);
// Remembers `pane` (an advanced chart pane) as the one of `key`; a null key or pane, or a
// pane of another class, is not remembered.
void AddAdvKChartPane(const char* key, CBasePane* pane);

}  // namespace KChartX

namespace KChartM {

// The plain chart pane's class.
CRuntimeClass* GetKChartPane();
BOOL SetSymbolAndType(CBasePane* pane, const CString& symbol, int chartType);

}  // namespace KChartM

#endif  // PLATFORM_KITS_CANDLE_INCLUDE_CANDLE_KCHART_PANES_H_
