// CBullBear: the condition panel of the bull and bear kind (kind 7, template 3204): the
// stop gain, the stop loss and the loss toler, each checked against the tick grid.

#ifndef TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_BULL_BEAR_H_
#define TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_BULL_BEAR_H_

#include "mfc/common_controls.h"
#include "mfc/gdi_objects.h"
#include "panels/condition_panel_dlg.h"
#include "ui/widgets/global_futures_price_edit.h"

class CBullBear : public CPricePanelDlg {
  DECLARE_DYNAMIC(CBullBear)

 public:
  CBullBear();
  ~CBullBear() override;

  void SetPriceProperty(int decimals, int ticks_per_point, double tick) override;
  void InitPanel() override;
  void ResetPanel() override;
  bool CheckInput() override;
  void SetLang(int language) override;
  double GetTolerGain() override;
  double GetTolerLoss() override;
  double GetTriggerToler() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnDeltaposGainSpin(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDeltaposLossSpin(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDeltaposTolerSpin(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

 private:
  double m_dGain = 0;
  double m_dLoss = 0;
  double m_dToler = 0;
  double m_dTickSize = 0;
  CGlobalFuturesPriceEdit m_GainEdit;
  CGlobalFuturesPriceEdit m_LossEdit;
  CGlobalFuturesPriceEdit m_TolerEdit;
  CSpinButtonCtrl m_GainSpin;
  CSpinButtonCtrl m_LossSpin;
  CSpinButtonCtrl m_TolerSpin;
};

#endif  // TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_BULL_BEAR_H_
