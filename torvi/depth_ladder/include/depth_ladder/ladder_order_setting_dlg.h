// CLadderOrderSettingDlg: the ladder's settings (template 8165), modal and without a caption
// bar: the four quantity steps, the stop-limit and market tolerances in rows, the base of a
// stop-limit trigger price, the three bull/bear values as prices of the pane's symbol (their
// spins step one tick), the freeze limit and the two bind switches. The caller copies the
// settings in, places it and runs it; on IDOK it reads them back and decides what changed.
//
//   CLadderOrderSettingDlg dialog(this);
//   dialog.SetPriceProperty(decimals, ticks_per_point, tick);
//   dialog.SetPosition(point);
//   dialog.SetSettings(settings);
//   if (dialog.DoModal() == IDOK) ... dialog.GetSettings() ...
//
// Hot Key shows the list of the ladder's hot keys in a modeless box. The dialog drags by any
// point. On the UI thread.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_ORDER_SETTING_DLG_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_ORDER_SETTING_DLG_H_

#include "depth_ladder/ladder_settings.h"
#include "mfc/common_controls.h"
#include "mfc/controls.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "ui/widgets/global_futures_price_edit.h"

class CLadderOrderSettingDlg : public CDialog {
  DECLARE_DYNAMIC(CLadderOrderSettingDlg)

 public:
  explicit CLadderOrderSettingDlg(CWnd* parent = nullptr);
  ~CLadderOrderSettingDlg() override;

  // The grid of the bull/bear prices.
  void SetPriceProperty(int decimals, int ticks_per_point, double tick);
  // Where the dialog's top-left corner goes, in screen coordinates.
  void SetPosition(CPoint point) { m_ptPosition = point; }
  void SetSettings(const LadderSettings& settings);
  // The values as the dialog last read them; the freeze limit as typed, unchecked.
  LadderSettings GetSettings() const;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  LRESULT OnNcHitTest(CPoint point);
  void OnSelchangeTriggerPrice();
  void OnDeltaposStopGain(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDeltaposStopLoss(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDeltaposLossGain(NMHDR* pNMHDR, LRESULT* pResult);
  void OnBnClickedHotKey();
  void OnBnClickedUpdate();
  void OnBnClickedCancel();
  DECLARE_MESSAGE_MAP()

 private:
  void StepPrice(CGlobalFuturesPriceEdit& edit, NMHDR* pNMHDR, LRESULT* pResult);

  LadderSettings m_Settings;
  UINT m_uFreezeLimit = 20;
  CPoint m_ptPosition;
  int m_nDecimals = 0;
  int m_nTicksPerPoint = 0;
  double m_dTick = 1.0;
  CFont m_fontTitle;
  CComboBox m_comboTriggerPrice;
  CGlobalFuturesPriceEdit m_editStopGain;
  CGlobalFuturesPriceEdit m_editStopLoss;
  CGlobalFuturesPriceEdit m_editLossGain;
};

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_ORDER_SETTING_DLG_H_
