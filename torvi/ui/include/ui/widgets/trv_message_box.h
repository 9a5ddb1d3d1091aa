// The message boxes every library of the terminal shows: a box without a caption, with a
// bold title line, a text, an optional system icon and either an OK button (type 1) or a
// CONFIRM and a CANCEL button (type 2), modal or modeless; the quantity prompt of the
// quote panes; and a small modeless prompt.
//
// The boxes come from the widget library's own templates whichever library calls: for
// the whole call the resource handle is the library's module, and the previous one comes
// back before the call returns, also when an exception passes. The buttons show the
// resource strings of their control IDs, so they follow the user's language. The box
// can be dragged by any point. On the UI thread.

#ifndef TORVI_UI_INCLUDE_UI_WIDGETS_TRV_MESSAGE_BOX_H_
#define TORVI_UI_INCLUDE_UI_WIDGETS_TRV_MESSAGE_BOX_H_

#include "mfc/common_controls.h"
#include "mfc/controls.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"

// The box's buttons.
inline constexpr UINT kTrvMessageBoxOk = 1;
inline constexpr UINT kTrvMessageBoxConfirm = 2;

// The box. Modal (bModal non-zero): IDOK for OK and CONFIRM, IDCANCEL for CANCEL and
// Escape, -1 when the box cannot be made. Modeless: the box shows without a parent window
// and goes (freeing itself) on any of its buttons; the call answers 0 at once, and a
// modeless box takes its text only together with a title. Any type but the two above
// shows nothing (-1 modal, 0 modeless). The title shows "&" as it stands; lpszIcon
// names one of the system's predefined icons (IDI_ERROR, ...) or is null; a size with
// both sides non-zero replaces the default 300 x 101 pixels.
int TrvMessageBox(CWnd* pOwner, LPCWSTR lpszTitle, LPCWSTR lpszText, LPCWSTR lpszIcon, CSize size, UINT nType,
                  int bModal);

// The box with a quantity entry, always modal; the text only with a title. CONFIRM is
// enabled while the quantity is not 0. nQuantity gets the quantity when the user
// confirmed, else 0.
int QuoteMessageBox(int& nQuantity, CWnd* pOwner, LPCWSTR lpszTitle, LPCWSTR lpszText, LPCWSTR lpszIcon, CSize size,
                    UINT nType);

// A small modeless prompt without a parent window; it closes when the user closes it.
// The arguments are not shown.
void MsgPromptDlg(CWnd* pOwner, LPCWSTR lpszTitle, LPCWSTR lpszText, LPCWSTR lpszDetail);

class CTrvMessageBox : public CDialog {
  DECLARE_DYNAMIC(CTrvMessageBox)

 public:
  CTrvMessageBox(UINT nIDTemplate, CWnd* pParent, int bModal);
  ~CTrvMessageBox() override;

  // Before the box is made.
  void SetTitle(const CString& strTitle);
  void SetText(const CString& strText) { m_strText = strText; }
  void SetIcon(HICON hIcon) { m_hIcon = hIcon; }
  void SetBoxSize(CSize size);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  // The title font, and the title and text in their controls.
  void SetUpTexts();
  // The buttons in the user's language.
  void ReloadButtonTexts();
  void LayOut();
  void LayOutFixed();
  // The size the text needs within a width.
  CSize MeasureText(int nWidth) const;
  // A modal box ends with the result; a modeless one goes.
  void Finish(int nResult);

  void OnPaint();
  LRESULT OnNcHitTest(CPoint point);
  void OnConfirm();
  void OnCancelButton();
  void OnOkButton();
  void PostNcDestroy() override;

  CString m_strTitle;
  CString m_strText;
  HICON m_hIcon = nullptr;
  int m_nWidth = 300;
  int m_nHeight = 101;
  CFont m_fontTitle;
  int m_bModal;

  DECLARE_MESSAGE_MAP()
};

class CQuoteMessageBox : public CTrvMessageBox {
  DECLARE_DYNAMIC(CQuoteMessageBox)

 public:
  CQuoteMessageBox(UINT nIDTemplate, CWnd* pParent);
  ~CQuoteMessageBox() override;

  int GetQuantity() const { return m_nQuantity; }

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  void LayOutQuantity();
  void OnQuantityChange();
  void OnQuoteConfirm();

  int m_nQuantity = 0;
  CStatic m_label;
  CEdit m_edit;
  CSpinButtonCtrl m_spin;

  DECLARE_MESSAGE_MAP()
};

class CMsgPromptDlg : public CDialog {
  DECLARE_DYNAMIC(CMsgPromptDlg)

 public:
  CMsgPromptDlg();
  ~CMsgPromptDlg() override;

  BOOL OnInitDialog() override;
  void OnCancel() override;

 protected:
  void OnTimer(UINT_PTR nIDEvent);
  void PostNcDestroy() override;

  DECLARE_MESSAGE_MAP()
};

#endif  // TORVI_UI_INCLUDE_UI_WIDGETS_TRV_MESSAGE_BOX_H_
