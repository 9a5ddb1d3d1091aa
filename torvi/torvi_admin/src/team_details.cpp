/*
 * Lists the teams of one user and lets that user dismiss a team they lead or leave one they belong
 * to. Each action builds an API handle, binds a response method to it and passes it to m_Sender.
 * The response methods read the reply and hand back, through out, a closure that does the list
 * work; on an error they throw. Rows are keyed by team id, and the leader flag in the item data
 * chooses between dismissing and leaving. Closing the window only hides it, so the list survives
 * until the window is destroyed.
 */
#include "admin/team_details.h"

#include <string>
#include <utility>
#include <vector>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "admin/admin_fields.h"
#include "admin/admin_texts.h"
#include "admin/admin_windows.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "shared_controls/monitoring/monitoring_cell_traits.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/team_title_user_replies.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/gdi.h"
#include "win32/listview.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

constexpr UINT kTeamHeadingsText = 44058;
// Clicks in this column alone trigger an action; its cell text is DISMISS or LEAVE.
constexpr int kActionColumn = 4;

struct UserTeamRow {
  CString id;
  CString name;
  CString leader;
};

using admin::FieldText;

// CONFIRM / CANCEL; true for CONFIRM.
bool Confirmed(CWnd* owner, UINT title, const CString& text) {
  return TrvMessageBox(owner, admin::LanguageText(title).GetString(), text.GetString(), nullptr, CSize(0, 0), 2, 1) ==
         IDOK;
}

}  // namespace

IMPLEMENT_DYNAMIC(CTeamDetails, CDialog)

BEGIN_MESSAGE_MAP(CTeamDetails, CDialog)
  ON_WM_SIZE()
  ON_WM_NCHITTEST()
  ON_WM_CLOSE()
  ON_BN_CLICKED(CTeamDetails::kCloseButton, &CTeamDetails::OnCloseButton)
  ON_NOTIFY(NM_CLICK, CTeamDetails::kList, &CTeamDetails::OnClickList)
  ON_MESSAGE(CTeamDetails::WM_LOAD_USER_TEAMS, &CTeamDetails::OnLoadUserTeams)
END_MESSAGE_MAP()

CTeamDetails::CTeamDetails(CWnd* pParent)
    : CDialog(kTemplateId, pParent), m_Sender([](const Handle& handle) { handle->Request(); }) {}

BOOL CTeamDetails::Create(CWnd* pParent) { return CDialog::Create(kTemplateId, pParent); }

// The object deletes itself after its window is gone, so it has to be created with new and not
// used after destruction.
void CTeamDetails::PostNcDestroy() {
  CDialog::PostNcDestroy();
  delete this;
}

BOOL CTeamDetails::OnInitDialog() {
  CDialog::OnInitDialog();
  m_List.SubclassDlgItem(kList, this);
  m_CloseButton.SubclassDlgItem(kCloseButton, this);
  admin::CreateBoldCaptionFont(*this, m_LabelFont);
  if (CWnd* heading = GetDlgItem(kHeading)) heading->SetFont(&m_LabelFont);
  m_List.SetCellMargin(1.2);
  admin::SetArialListFont(m_List);
  m_List.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_List.InsertHiddenLabelColumn();
  const char16_t* headings[] = {u"Team", u"Leader", u"Status"};
  for (int column = 1; column <= 3; ++column)
    m_List.InsertColumnTrait(column, headings[column - 1], LVCFMT_LEFT, -1, column, nullptr);
  m_List.InsertColumnTrait(kActionColumn, u"", LVCFMT_LEFT, 120, kActionColumn, new CGridColumnTraitTeamStatus);
  m_List.SetRowColor(RGB(183, 196, 198), RGB(225, 231, 232));
  m_List.FitAllColumns(TRUE);
  CenterWindow();
  admin::ApplyControlTexts(*this, true);
  admin::SetHeadingsFromText(m_List, admin::LanguageText(kTeamHeadingsText), 4);
  return TRUE;
}

void CTeamDetails::Send(const Handle& handle) {
  if (m_Sender) m_Sender(handle);
}

void CTeamDetails::OnSize(UINT nType, int cx, int cy) {
  CDialog::OnSize(nType, cx, cy);
  // WM_SIZE can arrive during creation, before OnInitDialog has attached the list.
  if (m_List.GetSafeHwnd() == nullptr) return;
  CRect list;
  m_List.GetWindowRect(&list);
  ScreenToClient(&list);
  // Keeps the list's top and gives it the rest: a height of 400 with the top at 60 leaves 340.
  m_List.MoveWindow(0, list.top, cx, cy - list.top);
}

LRESULT CTeamDetails::OnNcHitTest(CPoint) { return HTCAPTION; }

// Closing hides rather than destroys, so PostNcDestroy does not delete the object here.
void CTeamDetails::OnClose() { ShowWindow(SW_HIDE); }
void CTeamDetails::OnCloseButton() { ShowWindow(SW_HIDE); }
void CTeamDetails::OnCancel() { ShowWindow(SW_HIDE); }

// Loading -------------------------------------------------------------------------------------

LRESULT CTeamDetails::OnLoadUserTeams(WPARAM, LPARAM) {
  auto handle = CAPI_user_multiteam_list_filed::CreateInstance();
  // No request goes out if the user id cannot be copied whole into its field.
  if (!admin::CopyWholeText(handle->GetData().UserID, sizeof(handle->GetData().UserID), m_strUserID)) return 0;
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CTeamDetails::OnTeamsRsp, this, _1, _2);
  Send(handle);
  return 0;
}

void CTeamDetails::OnTeamsRsp(const Handle& handle, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) {
    // Set before the throw, since nothing after it runs; an error empties the list instead of
    // leaving old teams on show.
    if (out != nullptr) *out = [this] { m_List.DeleteAllItems(); };
    throw new CAPIException(handle->m_pRspError->ErrNo);
  }
  const auto* reply = dynamic_cast<const tagUSER_MULTITEAM_LIST_RSP*>(handle->m_pAPIStruct);
  // The closure keeps converted strings in a shared vector, so it needs neither the handle nor the
  // reply when it runs.
  auto rows = boost::make_shared<std::vector<UserTeamRow>>();
  // A reply of another type or without items gives no rows, and the closure then just clears the
  // list.
  if (reply != nullptr && reply->Items != nullptr) {
    for (int index = 0; index < reply->TotalItem; ++index) {
      const auto& item = reply->Items[index];
      rows->push_back({FieldText(item.TeamID), FieldText(item.TeamName), FieldText(item.TeamLeader)});
    }
  }
  if (out == nullptr) return;
  *out = [this, rows] {
    m_List.DeleteAllItems();
    m_List.SetRedraw(FALSE);
    for (const UserTeamRow& row : *rows) {
      // Leadership is worked out by comparing the leader's id with this user's. It decides the
      // status text, the action text and the item data, which have to agree because OnClickList
      // chooses the action by the item data alone.
      const bool leader = row.leader == m_strUserID;
      const int at = m_List.InsertItem(m_List.GetItemCount(), row.id);
      m_List.SetItemText(at, 1, row.name);
      m_List.SetItemText(at, 2, row.leader);
      m_List.SetItemText(at, 3, leader ? u"Leader" : u"Member");
      m_List.SetItemText(at, kActionColumn, leader ? u"DISMISS" : u"LEAVE");
      m_List.SetItemData(at, leader ? 1 : 0);
    }
    m_List.SetRedraw(TRUE);
    m_List.FitAllColumns(FALSE);
  };
}

// Acting on a row -----------------------------------------------------------------------------

void CTeamDetails::OnClickList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  if (click->iItem < 0 || click->iItem >= m_List.GetItemCount() || click->iSubItem != kActionColumn) return;
  const CString team_id = m_List.GetItemText(click->iItem, 0);
  const CString team_name = m_List.GetItemText(click->iItem, 1);
  if (m_List.GetItemData(click->iItem) == 1) {
    Dismiss(team_id, team_name);
  } else {
    Leave(team_id, team_name);
  }
}

void CTeamDetails::Dismiss(const CString& team_id, const CString& team_name) {
  CString text;
  text.Format(admin::LanguageText(44125).GetString(), team_name.GetString());
  if (!Confirmed(this, 44124, text)) return;
  auto handle = CAPI_team_list_delete_field::CreateInstance();
  if (!admin::CopyWholeText(handle->GetData().TeamID, sizeof(handle->GetData().TeamID), team_id)) return;
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CTeamDetails::OnDismissRsp, this, _1, _2);
  Send(handle);
}

void CTeamDetails::OnDismissRsp(const Handle& handle, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const tagTEAM_LIST_DELETE_RSP*>(handle->m_pAPIStruct);
  // Only a Result of 1 removes the row; any other answer leaves the list as it was.
  if (reply == nullptr || reply->Result != 1 || out == nullptr) return;
  const CString team_id = FieldText(reply->TeamID);
  *out = [this, team_id] {
    // Deletes by the team id used as row key, so it does not depend on where the row stood when
    // the request went out.
    m_List.DeleteItem(team_id.GetString());
    m_List.FitAllColumns(FALSE);
    m_List.Invalidate();
  };
}

void CTeamDetails::Leave(const CString& team_id, const CString& team_name) {
  CString text;
  text.Format(admin::LanguageText(44123).GetString(), m_strUserID.GetString(), team_name.GetString());
  if (!Confirmed(this, 44122, text)) return;
  auto handle = CAPI_team_members_delete_Field::CreateInstance();
  tagTEAM_MEMBERS_DELETE& record = handle->GetData();
  if (!admin::CopyWholeText(record.TeamID, sizeof(record.TeamID), team_id) ||
      !admin::CopyWholeText(record.UserID, sizeof(record.UserID), m_strUserID)) {
    return;
  }
  // Taken only after both ids were copied, so a failed copy leaves no pending entry. The entry is
  // stored before Send because the answer is matched through it.
  const int request = ++m_nRequest;
  m_PendingLeaves[request] = team_id;
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CTeamDetails::OnLeaveRsp, this, request, _1, _2);
  Send(handle);
}

void CTeamDetails::OnLeaveRsp(int request, const Handle& handle, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) {
    // Failure also has to reach OnLeaveResult, or the pending entry would stay in the map.
    if (out != nullptr) *out = [this, request] { OnLeaveResult(request, false); };
    throw new CAPIException(handle->m_pRspError->ErrNo);
  }
  const auto* reply = dynamic_cast<const tagTEAM_MEMBERS_DELETE_RSP*>(handle->m_pAPIStruct);
  const bool success = reply != nullptr && reply->Result == 1;
  if (out != nullptr) *out = [this, request, success] { OnLeaveResult(request, success); };
}

void CTeamDetails::OnLeaveResult(int request, bool success) {
  // An entry is used up by its first result; a number already erased is ignored.
  const auto found = m_PendingLeaves.find(request);
  if (found == m_PendingLeaves.end()) return;
  if (success) {
    m_List.DeleteItem(found->second.GetString());
    m_List.FitAllColumns(FALSE);
  }
  // The team id inside the entry is used above, so the entry may go only now.
  m_PendingLeaves.erase(found);
}
