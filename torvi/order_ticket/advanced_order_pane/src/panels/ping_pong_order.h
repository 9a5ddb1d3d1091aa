// CPingPongOrder: the condition panel of the ping-pong kind (kind 8, template 3335): the
// price of the return order, beside the reference price the pane gives with the order's
// direction.

#ifndef TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_PING_PONG_ORDER_H_
#define TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_PING_PONG_ORDER_H_

#include "mfc/common_controls.h"
#include "mfc/gdi_objects.h"
#include "panels/condition_panel_dlg.h"
#include "panels/panel_frame.h"
#include "ui/widgets/global_futures_price_edit.h"

// SetLang and SetReferencePrice do nothing until the window exists, so the reference price has to
// be given after creation. ResetPanel and GetTriggerTolerPrice also work on the members alone.
class CPingPongOrder : public CPricePanelDlg {
  DECLARE_DYNAMIC(CPingPongOrder)

 public:
  CPingPongOrder();
  ~CPingPongOrder() override;

  void SetPriceProperty(int decimals, int ticks_per_point, double tick) override;
  void SetZoom(BOOL zoomed_out) override;
  void ResetPanel() override;
  bool CheckInput() override;
  void SetLang(int language) override;
  void SetReferencePrice(double price, int side) override;
  double GetTriggerTolerPrice() override;

  // The fonts stay the caller's: the panel keeps bare pointers, never deletes them and passes them
  // on at each zoom switch, so they have to outlive that use.
  void SetZoomFonts(CFont* large, CFont* normal);
  bool IsZoomedOut() const { return m_bZoomedOut; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnSize(UINT type, int cx, int cy);
  void OnDeltaposSpin(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

 private:
  double m_dPrice = 0;
  int m_nSide = 0;
  bool m_bZoomedOut = false;
  CFont* m_pLargeFont = nullptr;
  CFont* m_pNormalFont = nullptr;
  // Filled once in OnInitDialog, before a zoom can move anything; recording again while zoomed out
  // would lose the normal places.
  adv_order_panels::RectMap m_mapRects;
  CGlobalFuturesPriceEdit m_PriceEdit;
  CSpinButtonCtrl m_Spin;
};

#endif  // TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_PING_PONG_ORDER_H_
