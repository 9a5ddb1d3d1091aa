// The terms a client accepts before switching a kind of notice e-mail off: CEmailDisclaimer
// for trade execution notices (template 439) and CLogonEmailDisclaimer for logon notices
// (template 44827). DoModal answers IDOK only when the box was ticked and Agree pressed;
// Agree without the tick does nothing. On the UI thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_ACCOUNT_SETTINGS_EMAIL_DISCLAIMERS_H_
#define TORVI_TORVI_INCLUDE_TORVI_ACCOUNT_SETTINGS_EMAIL_DISCLAIMERS_H_

#include "mfc/controls.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"

// What the two disclaimers share: a bold underlined heading, the body and the tick.
class CNoticeDisclaimerDialog : public CDialog {
  DECLARE_DYNAMIC(CNoticeDisclaimerDialog)

 public:
  static constexpr UINT kAgree = 1255;
  static constexpr UINT kNotAgree = 1263;

  BOOL OnInitDialog() override;

 protected:
  CNoticeDisclaimerDialog(UINT template_id, UINT heading, UINT agree_box, CWnd* pParent);
  void DoDataExchange(CDataExchange* pDX) override;
  void OnAgree();
  void OnNotAgree();
  DECLARE_MESSAGE_MAP()

  CButton m_chkAgree;

 private:
  UINT m_nHeading;
  UINT m_nAgreeBox;
  CFont m_fontHeading;
};

class CEmailDisclaimer : public CNoticeDisclaimerDialog {
  DECLARE_DYNAMIC(CEmailDisclaimer)

 public:
  static constexpr UINT kTemplateId = 439;
  static constexpr UINT kAgreeBox = 1262;
  explicit CEmailDisclaimer(CWnd* pParent = nullptr);
};

class CLogonEmailDisclaimer : public CNoticeDisclaimerDialog {
  DECLARE_DYNAMIC(CLogonEmailDisclaimer)

 public:
  static constexpr UINT kTemplateId = 44827;
  static constexpr UINT kAgreeBox = 44828;
  explicit CLogonEmailDisclaimer(CWnd* pParent = nullptr);
};

#endif  // TORVI_TORVI_INCLUDE_TORVI_ACCOUNT_SETTINGS_EMAIL_DISCLAIMERS_H_
