// CConditionPanelDlg: the dialog each of the order module's condition panels is. It is made
// from its template as a child of the pane, which owns it (destroying the window deletes
// nothing), and it answers its children's colours on the panels' background: statics drawn
// transparent, with buttons too or with hollow statics as the panel chooses. Each panel keeps
// ON_WM_CTLCOLOR in its own message map. CPricePanelDlg: a condition panel on the symbol's
// price grid, which keeps the symbol the pane gives it and the grid's decimals and ticks per
// point. UI thread.

#ifndef TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_CONDITION_PANEL_DLG_H_
#define TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_CONDITION_PANEL_DLG_H_

#include "advanced_order_pane/condition_panel.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"

class CConditionPanelDlg : public CDialog, public IConditionPanel {
  DECLARE_DYNAMIC(CConditionPanelDlg)

 public:
  // How a panel's children are drawn on its background.
  enum class Colours {
    kTransparentButtons,  // statics and buttons transparent
    kOpaqueButtons,       // statics transparent, buttons as they are
    kHollowStatics,       // statics on the null brush, buttons as they are
  };

  BOOL CreatePanel(UINT template_id, CWnd* parent) override;
  CWnd* GetPanelWindow() override { return this; }

 protected:
  explicit CConditionPanelDlg(Colours colours) : m_eColours(colours) {}

  void PostNcDestroy() override {}
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

  CBrush m_Brush;

 private:
  Colours m_eColours;
};

class CPricePanelDlg : public CConditionPanelDlg {
  DECLARE_DYNAMIC(CPricePanelDlg)

 public:
  void SetSymbol(const CString& symbol) override { m_strSymbol = symbol; }

 protected:
  explicit CPricePanelDlg(Colours colours) : CConditionPanelDlg(colours) {}

  CString m_strSymbol;
  int m_nDecimals = 0;
  int m_nTicksPerPoint = 0;
};

#endif  // TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_CONDITION_PANEL_DLG_H_
