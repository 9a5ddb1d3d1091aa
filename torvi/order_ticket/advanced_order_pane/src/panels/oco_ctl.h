// COcoCtl: the condition panel of the one-cancels-other kind (kind 3, template 2269): the
// stop price and its toler, with the reference price the pane gives and the toler price
// (the stop price with the toler added or taken away, by the order's side).

#ifndef TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_OCO_CTL_H_
#define TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_OCO_CTL_H_

#include "mfc/common_controls.h"
#include "mfc/gdi_objects.h"
#include "panels/condition_panel_dlg.h"
#include "panels/panel_frame.h"
#include "ui/widgets/global_futures_price_edit.h"

class COcoCtl : public CPricePanelDlg {
  DECLARE_DYNAMIC(COcoCtl)

 public:
  COcoCtl();
  ~COcoCtl() override;

  void SetPriceProperty(int decimals, int ticks_per_point, double tick) override;
  void SetZoom(BOOL zoomed_out) override;
  void ResetPanel() override;
  bool CheckInput() override;
  void SetLang(int language) override;
  void SetReferencePrice(double price, int side) override;
  double GetTriggerToler() override;
  double GetTriggerTolerPrice() override;

  // The pane's fonts for the zoomed-out and the normal layout.
  void SetZoomFonts(CFont* large, CFont* normal);
  bool IsZoomedOut() const { return m_bZoomedOut; }
  int GetAddMode() const { return m_nAddMode; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnSize(UINT type, int cx, int cy);
  void OnPriceChange();
  void OnDeltaposStopSpin(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDeltaposTolerSpin(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

 private:
  void UpdateTolerPrice();

  double m_dStopPrice = 0;
  double m_dToler = 0;
  int m_nSide = 0;
  int m_nAddMode = 1;
  bool m_bZoomedOut = false;
  bool m_bInitialised = false;
  CFont* m_pLargeFont = nullptr;
  CFont* m_pNormalFont = nullptr;
  adv_order_panels::RectMap m_mapRects;
  CGlobalFuturesPriceEdit m_StopEdit;
  CGlobalFuturesPriceEdit m_TolerEdit;
  CSpinButtonCtrl m_StopSpin;
  CSpinButtonCtrl m_TolerSpin;
};

#endif  // TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_OCO_CTL_H_
