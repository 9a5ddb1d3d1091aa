// CTriggerCtl: the condition panel of the up and down triggers (kinds 1 and 2, template
// 2006): the target price the market must cross, with the direction text and, for a down
// trigger, its own title. The pane switches it to its zoomed-out layout with message 10124.

#ifndef TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_TRIGGER_CTL_H_
#define TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_TRIGGER_CTL_H_

#include "mfc/common_controls.h"
#include "mfc/gdi_objects.h"
#include "panels/condition_panel_dlg.h"
#include "panels/panel_frame.h"
#include "ui/widgets/global_futures_price_edit.h"

class CTriggerCtl : public CPricePanelDlg {
  DECLARE_DYNAMIC(CTriggerCtl)

 public:
  CTriggerCtl();
  ~CTriggerCtl() override;

  void SetPriceProperty(int decimals, int ticks_per_point, double tick) override;
  void ResetPanel() override;
  bool CheckInput() override;
  void SetLang(int language) override;
  void SetTriggerKind(int kind) override;
  void SetUpTrigger(bool up) override;
  bool IsUpTrigger() override;
  double GetTriggerPrice() override;

  bool IsZoomedOut() const { return m_bZoomedOut; }
  const adv_order_panels::RectMap& GetRecordedRects() const { return m_mapRects; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnSize(UINT type, int cx, int cy);
  LRESULT OnZoom(WPARAM wParam, LPARAM lParam);
  void OnDeltaposSpin(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

 private:
  bool HandleMinusKey();

  double m_dTargetPrice = 0;
  int m_nUp = 1;
  CString m_strDirection;
  int m_nTriggerKind = 1;
  bool m_bMinusArmed = false;
  bool m_bZoomedOut = false;
  adv_order_panels::RectMap m_mapRects;
  CGlobalFuturesPriceEdit m_PriceEdit;
  CSpinButtonCtrl m_Spin;
  CFont m_NormalFont;
  CFont m_LargeFont;
};

#endif  // TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_TRIGGER_CTL_H_
