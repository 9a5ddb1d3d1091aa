#include "torvi/account_settings/email_disclaimers.h"

#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "ui/panes/lang_text_reload.h"
#include "win32/dialog_message.h"
#include "win32/gdi.h"
#include "win32/window_class.h"

IMPLEMENT_DYNAMIC(CNoticeDisclaimerDialog, CDialog)
IMPLEMENT_DYNAMIC(CEmailDisclaimer, CNoticeDisclaimerDialog)
IMPLEMENT_DYNAMIC(CLogonEmailDisclaimer, CNoticeDisclaimerDialog)

BEGIN_MESSAGE_MAP(CNoticeDisclaimerDialog, CDialog)
  ON_BN_CLICKED(CNoticeDisclaimerDialog::kAgree, &CNoticeDisclaimerDialog::OnAgree)
  ON_BN_CLICKED(CNoticeDisclaimerDialog::kNotAgree, &CNoticeDisclaimerDialog::OnNotAgree)
END_MESSAGE_MAP()

CNoticeDisclaimerDialog::CNoticeDisclaimerDialog(UINT template_id, UINT heading, UINT agree_box, CWnd* pParent)
    : CDialog(template_id, pParent), m_nHeading(heading), m_nAgreeBox(agree_box) {}

CEmailDisclaimer::CEmailDisclaimer(CWnd* pParent) : CNoticeDisclaimerDialog(kTemplateId, 1252, kAgreeBox, pParent) {}

CLogonEmailDisclaimer::CLogonEmailDisclaimer(CWnd* pParent)
    : CNoticeDisclaimerDialog(kTemplateId, 44829, kAgreeBox, pParent) {}

void CNoticeDisclaimerDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, static_cast<int>(m_nAgreeBox), m_chkAgree);
}

BOOL CNoticeDisclaimerDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  LOGFONTW heading{};
  heading.lfWeight = FW_BOLD;
  heading.lfUnderline = TRUE;
  m_fontHeading.CreateFontIndirect(&heading);
  if (CWnd* title = GetDlgItem(m_nHeading)) title->SetFont(&m_fontHeading);
  // Every text, the edits' too, is the language's; the caption stays.
  for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    WCHAR name[32] = {};
    ::GetClassNameW(child->GetSafeHwnd(), name, 32);
    const CString kind(name);
    if (kind.CompareNoCase(u"STATIC") == 0 || kind.CompareNoCase(u"DIALOG") == 0 ||
        kind.CompareNoCase(u"BUTTON") == 0 || kind.CompareNoCase(u"EDIT") == 0) {
      child->SetWindowText(CLangTextReload::LoadText(static_cast<UINT>(child->GetDlgCtrlID())));
    }
  }
  return TRUE;
}

void CNoticeDisclaimerDialog::OnAgree() {
  UpdateData(FALSE);
  if (m_chkAgree.GetCheck() == BST_CHECKED) OnOK();
}

void CNoticeDisclaimerDialog::OnNotAgree() { OnCancel(); }
