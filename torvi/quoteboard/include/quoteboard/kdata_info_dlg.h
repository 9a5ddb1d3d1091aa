// CKdataInfoDlg (dialog 6025): the K-line chart's pop-up of the bar under the cursor, eight
// rows of a label and a value (symbol, date, time, open, close, high, low, volume) on
// alternating bands, with a close mark at its top-right corner. It is dragged by any point
// but the close mark; a click on the mark, or closing it, only hides it. The values are
// shown as they stand ("&" is no mnemonic). UI thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_KDATA_INFO_DLG_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_KDATA_INFO_DLG_H_

#include "mfc/c_string.h"
#include "mfc/gdi_objects.h"
#include "ui/panes/base_dialogs.h"

class CKdataInfoDlg : public CBaseDlg {
 public:
  enum {
    IDD = 6025,
    kTitle = 6014,
    kTimeLabel = 6008,
    kOpenLabel = 6009,
    kCloseLabel = 6010,
    kHighLabel = 6011,
    kLowLabel = 6012,
    kVolumeLabel = 6013,
    kDateLabel = 6015,
    kSymbolLabel = 6016,
    kTimeValue = 6017,
    kOpenValue = 6018,
    kCloseValue = 6019,
    kHighValue = 6020,
    kLowValue = 6021,
    kVolumeValue = 6022,
    kDateValue = 6023,
    kSymbolValue = 6024,
  };

  explicit CKdataInfoDlg(CWnd* pParent = nullptr);
  ~CKdataInfoDlg() override;

  // The modeless window, a pop-up owned by `pParent`.
  BOOL CreatePopup(CWnd* pParent);
  // Value `id` becomes " " followed by `text`, every "&" doubled.
  void SetValue(UINT id, const CString& text);
  // The close mark, in client coordinates.
  CRect CloseRect();
  void SetLang(int language) override;

 protected:
  BOOL OnInitDialog() override;
  void OnCancel() override {}
  void OnOK() override {}
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  BOOL OnEraseBkgnd(CDC* pDC);
  void OnPaint();
  LRESULT OnNcHitTest(CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  void OnClose();
  DECLARE_MESSAGE_MAP()

 private:
  CBrush m_LightBrush;
  CBrush m_DarkBrush;
  CFont m_LabelFont;
  CFont m_ValueFont;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_KDATA_INFO_DLG_H_
