// CTickerInfoDLG (dialog 6114): the tick chart's pop-up of the tick under the cursor, three
// rows of a label and a value (price, volume, time) on alternating bands. It never takes the
// focus; closing it only hides it. UI thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TICKER_INFO_DLG_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TICKER_INFO_DLG_H_

#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"

class CTickerInfoDLG : public CDialog {
 public:
  enum {
    IDD = 6114,
    kPriceLabel = 6000,
    kVolumeLabel = 6001,
    kTimeLabel = 6002,
    kPriceValue = 6004,
    kVolumeValue = 6006,
    kTimeValue = 6007,
  };

  explicit CTickerInfoDLG(CWnd* pParent = nullptr);
  ~CTickerInfoDLG() override;

  // The modeless window, a pop-up owned by `pParent`.
  BOOL CreatePopup(CWnd* pParent);

 protected:
  BOOL OnInitDialog() override;
  void OnCancel() override {}
  void OnOK() override {}
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  BOOL OnEraseBkgnd(CDC* pDC);
  void OnClose();
  DECLARE_MESSAGE_MAP()

 private:
  CBrush m_LightBrush;
  CBrush m_DarkBrush;
  CBrush m_BackBrush;
  CFont m_LabelFont;
  CFont m_ValueFont;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TICKER_INFO_DLG_H_
