/*
 * Lets the user rename the selected report and shows its category. SetReportInfo loads a report,
 * OnNameChange strips refused characters while the name is edited, and OnConfirm checks the name
 * and sends the request. The answer comes to API_request_report_list_update_RSP, which only
 * prepares a closure; OnRenameDone then does the window work. Each request's sequence number ties
 * its answer to an entry in m_Pending, so the selection may change in between.
 */
#include "report_desk/general_info_dlg.h"

#include <cstdio>
#include <cstring>

#include <boost/bind/bind.hpp>

#include "mfc/controls.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "module/control_texts.h"
#include "module/report_desk_ids.h"
#include "module/report_desk_module.h"
#include "module/report_request_sender.h"
#include "report_desk/report_generator_pane.h"
#include "report_desk/report_generator_views.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/report_records.h"
#include "ui/widgets/trv_message_box.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

// The characters a report name cannot hold: it names the report's files too.
constexpr char16_t kRefusedChars[] = u"/\\*?<>:\"|";

}  // namespace

IMPLEMENT_DYNAMIC(CGeneralInfoDlg, CDialog)

BEGIN_MESSAGE_MAP(CGeneralInfoDlg, CDialog)
  ON_BN_CLICKED(CGeneralInfoDlg::kConfirmButton, &CGeneralInfoDlg::OnConfirm)
  ON_EN_CHANGE(CGeneralInfoDlg::kNameEdit, &CGeneralInfoDlg::OnNameChange)
  ON_MESSAGE(report_desk_ids::kLanguageMessage, &CGeneralInfoDlg::OnLanguage)
END_MESSAGE_MAP()

CGeneralInfoDlg::CGeneralInfoDlg() : CDialog(kTemplate, nullptr) {}

// The window is destroyed here, while the object is still a whole CGeneralInfoDlg and its members
// exist.
CGeneralInfoDlg::~CGeneralInfoDlg() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CGeneralInfoDlg::CreateIn(CWnd* parent) { return report_desk::CreateChildDialog(*this, kTemplate, parent); }

CComboBox* CGeneralInfoDlg::Category() { return static_cast<CComboBox*>(GetDlgItem(kCategoryCombo)); }
CEdit* CGeneralInfoDlg::NameEdit() { return static_cast<CEdit*>(GetDlgItem(kNameEdit)); }

BOOL CGeneralInfoDlg::OnInitDialog() {
  const BOOL result = CDialog::OnInitDialog();
  // The font must be set before CreateIn, since this handler runs during creation. The dialog
  // holds only a pointer, so the owner must keep the font alive as long as the controls use it.
  if (m_pCaptionFont != nullptr) {
    for (int id : {kGroup, kNameLabel, kCategoryLabel}) {
      if (CWnd* wnd = GetDlgItem(id)) wnd->SetFont(m_pCaptionFont);
    }
  }
  if (CEdit* edit = NameEdit()) edit->SetLimitText(kMaxNameChars);
  LoadControlTexts();
  return result;
}

void CGeneralInfoDlg::LoadControlTexts() { report_desk::LoadControlTexts(*this, {u"STATIC", u"DIALOG", u"BUTTON"}); }

LRESULT CGeneralInfoDlg::OnLanguage(WPARAM, LPARAM) {
  LoadControlTexts();
  return 0;
}

void CGeneralInfoDlg::SetCategoryList(const std::vector<report_desk::ReportClassListData>& classes) {
  CComboBox* combo = Category();
  if (combo == nullptr) return;
  for (const report_desk::ReportClassListData& item : classes) combo->AddString(item.ClassName.GetString());
}

void CGeneralInfoDlg::SetReportInfo(int reportID, const CString& name, const CString& category) {
  m_nReportID = reportID;
  if (CEdit* edit = NameEdit()) {
    edit->SetWindowText(name.GetString());
    edit->EnableWindow(TRUE);
  }
  // A category that is not in the list gives -1, and SetCurSel(-1) clears the selection.
  if (CComboBox* combo = Category()) combo->SetCurSel(combo->FindString(0, category.GetString()));
  if (CWnd* confirm = GetDlgItem(kConfirmButton)) confirm->EnableWindow(TRUE);
}

void CGeneralInfoDlg::OnNameChange() {
  // At 0 the next change is let through unchecked and the counter becomes 1; from then on changes
  // are checked. This is what stops the handler from answering its own SetWindowText.
  if (m_nNameCheck == 0) {
    m_nNameCheck = 1;
    return;
  }
  CEdit* edit = NameEdit();
  if (edit == nullptr) return;
  CString text;
  edit->GetWindowText(text);
  CString cleaned;
  for (int i = 0; i < text.GetLength(); ++i) {
    // The count of 9 covers the refused characters without the string's terminator.
    if (std::char_traits<char16_t>::find(kRefusedChars, 9, text[i]) == nullptr) cleaned += text[i];
  }
  if (cleaned.GetLength() == text.GetLength()) return;
  int start = 0;
  int end = 0;
  // The selection is read before SetWindowText, which resets it.
  edit->GetSel(start, end);
  // SetWindowText raises EN_CHANGE again before it returns. The nested call finds 0, sets 1 and
  // leaves.
  m_nNameCheck = 0;
  edit->SetWindowText(cleaned.GetString());
  // Typing a?b puts the caret at 2 after the question mark; once that is removed, the caret goes
  // to 1, between a and b.
  const int caret = start > 0 ? start - 1 : 0;
  edit->SetSel(caret, caret);
}

void CGeneralInfoDlg::OnConfirm() {
  CEdit* edit = NameEdit();
  if (edit == nullptr || m_nReportID == -1) return;
  CString name;
  edit->GetWindowText(name);
  const CString heading = report_desk::LoadReportText(14286);
  // Without a mediator the name cannot be compared with the others, so it is refused as if it were
  // in use.
  if (m_pMediator == nullptr || m_pMediator->IsReportNameUsed(m_nReportID, name)) {
    TrvMessageBox(this, heading.GetString(), report_desk::LoadReportText(14285).GetString(), IDI_ERROR, CSize(0, 0),
                  kTrvMessageBoxOk, 1);
    return;
  }
  auto handle = CAPI_request_report_list_update::CreateInstance();
  auto& field = handle->GetData();
  // The API field holds bytes in the ANSI code page, where one character may take more than one
  // byte, so the length is measured after conversion.
  const CW2A narrow(name.GetString(), CP_ACP);
  // Cut, a name would lose the end of a character or name another report: it is refused.
  if (std::strlen(narrow) >= sizeof(field.ReportName)) {
    TrvMessageBox(this, heading.GetString(),
                  report_desk::LoadReportText(report_desk_ids::kReportNameTooLongText).GetString(), IDI_ERROR,
                  CSize(0, 0), kTrvMessageBoxOk, 1);
    return;
  }
  // The button stays disabled while the request is out, which keeps a second press from sending
  // the same rename again.
  if (CWnd* confirm = GetDlgItem(kConfirmButton)) confirm->EnableWindow(FALSE);
  field.ReportID = m_nReportID;
  std::snprintf(field.ReportName, sizeof(field.ReportName), "%s", static_cast<LPCSTR>(narrow));
  const int sequence = ++m_nSequence;
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CGeneralInfoDlg::API_request_report_list_update_RSP, this, _1, sequence, _2);
  // The ID and name are stored before sending, so the answer finds them even if another report is
  // selected or the edit box changes meanwhile.
  m_Pending[sequence] = {m_nReportID, name};
  report_desk::SendReportRequest(handle);
}

void CGeneralInfoDlg::API_request_report_list_update_RSP(const boost::shared_ptr<CAPITrait>& handle, int sequence,
                                                         boost::function<void()>* closure) {
  if (handle->m_pRspError != nullptr) {
    // The closure is set before the throw, so the caller still has it when the exception arrives
    // and the pending entry can be removed.
    if (closure != nullptr) *closure = [this, sequence] { OnRenameDone(sequence, false); };
    throw new CAPIException(handle->m_pRspError->ErrNo);
  }
  const auto* reply = dynamic_cast<const _request_report_list_update_rsp_t*>(handle->m_pAPIStruct);
  const bool success = reply != nullptr && reply->Result == 1;
  if (closure != nullptr) *closure = [this, sequence, success] { OnRenameDone(sequence, success); };
}

void CGeneralInfoDlg::OnRenameDone(int sequence, bool success) {
  const auto pending = m_Pending.find(sequence);
  if (pending == m_Pending.end()) return;
  // The binding copies the entry, because erase on the next line destroys the original.
  const auto [reportID, name] = pending->second;
  m_Pending.erase(pending);
  if (!success) return;
  if (m_pMediator != nullptr) m_pMediator->RenameReport(reportID, name);
  // If another report was selected meanwhile, SetReportInfo has already set the button for that
  // one, and this answer leaves it alone.
  if (reportID == m_nReportID) {
    if (CWnd* confirm = GetDlgItem(kConfirmButton)) confirm->EnableWindow(TRUE);
  }
}
