// CDepthOrderSettingDlg: the depth order pane's four quantity presets (template 8123), modal
// and without a caption bar, each from 1 to 999. The caller copies the presets in, places
// it and runs it; on IDOK it reads them back.
//
//   CDepthOrderSettingDlg dialog(this);
//   dialog.SetPosition(point);
//   dialog.SetSettings(settings);
//   if (dialog.DoModal() == IDOK) ... dialog.GetSettings() ...
//
// The dialog drags by any point. On the UI thread.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_DEPTH_ORDER_SETTING_DLG_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_DEPTH_ORDER_SETTING_DLG_H_

#include "depth_ladder/ladder_settings.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"

class CDepthOrderSettingDlg : public CDialog {
  DECLARE_DYNAMIC(CDepthOrderSettingDlg)

 public:
  explicit CDepthOrderSettingDlg(CWnd* parent = nullptr);
  ~CDepthOrderSettingDlg() override;

  // Where the dialog's top-left corner goes, in screen coordinates.
  void SetPosition(CPoint point) { m_ptPosition = point; }
  CPoint GetPosition() const { return m_ptPosition; }
  void SetSettings(const DepthOrderSettings& settings);
  // The presets as the dialog last read them.
  DepthOrderSettings GetSettings() const;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  LRESULT OnNcHitTest(CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  UINT m_uPresets[4] = {1, 2, 3, 4};
  CPoint m_ptPosition;
  CFont m_fontTitle;
};

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_DEPTH_ORDER_SETTING_DLG_H_
