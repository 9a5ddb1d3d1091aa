// CPingPong2Order: the condition panel of the second ping-pong kind (kind 10, template
// 3383): the ask and bid spreads and the number of loops, sent as typed (negative ones
// too); the spins stop at -100,000 and 100,000.

#ifndef TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_PING_PONG2_ORDER_H_
#define TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_PING_PONG2_ORDER_H_

#include "mfc/common_controls.h"
#include "mfc/gdi_objects.h"
#include "panels/condition_panel_dlg.h"
#include "panels/panel_frame.h"

class CPingPong2Order : public CPricePanelDlg {
  DECLARE_DYNAMIC(CPingPong2Order)

 public:
  CPingPong2Order();
  ~CPingPong2Order() override;

  void SetPriceProperty(int decimals, int ticks_per_point, double tick) override;
  void SetZoom(BOOL zoomed_out) override;
  void ResetPanel() override;
  void SetLang(int language) override;
  int GetAskSpread() override;
  int GetBidSpread() override;
  int GetAutoRegen() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnDeltaposAskSpin(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDeltaposBidSpin(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDeltaposLoopSpin(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

 private:
  void Step(CSpinButtonCtrl& spin, int& value, NMHDR* pNMHDR);

  int m_nAskSpread = 0;
  int m_nBidSpread = 0;
  int m_nTotalLoop = 0;
  adv_order_panels::RectMap m_mapRects;
  CSpinButtonCtrl m_AskSpin;
  CSpinButtonCtrl m_BidSpin;
  CSpinButtonCtrl m_LoopSpin;
};

#endif  // TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_PING_PONG2_ORDER_H_
