// The teams hierarchy's editing: teams added, deleted, renamed, described and given a
// leader from the team list, duplicated from its menu, users dropped on a team and members
// removed from the tree. Each tracked request keeps a pending entry under the pane's
// counter until its answer's closure; the answers find their team and member by their IDs,
// so that one arriving after a reload changes nothing it no longer finds.
#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include <boost/bind/bind.hpp>

#include "admin/admin_fields.h"
#include "admin/admin_texts.h"
#include "admin/staff_sel.h"
#include "admin/team_master.h"
#include "admin/teams_hierarchy.h"
#include "mfc/controls.h"
#include "mfc/menu.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handle_record.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/team_title_user_replies.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/cursor.h"
#include "win32/listview.h"
#include "win32/menu.h"
#include "win32/treeview.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

// These IDs are passed to admin::LanguageTextOr, and each call gives an English text as its second
// argument.
constexpr UINT kDeleteTitleText = 44126;
constexpr UINT kDeleteQuestionText = 44167;
constexpr UINT kTeamDetailsText = 44170;
constexpr UINT kDuplicateText = 44373;
constexpr UINT kDeleteMemberText = 44176;
constexpr UINT kRemoveTitleText = 44122;
constexpr UINT kRemoveQuestionText = 44123;
// Both membership requests, the one for a single dropped user and the one for several, send this
// value, so a user joins a team on the same terms whichever path the drop takes.
constexpr int kAuthorizeType = 2;
// The three flags are separate bits of UpdateFlag, which tells which field of the update record is
// filled. UpdateTeam sends one of them at a time.
constexpr int kLeaderFlag = 1;
constexpr int kNameFlag = 2;
constexpr int kDescriptionFlag = 4;

// Maps a team list column to its update bit: column 2 gives 2, column 3 gives 1 and column 4 gives
// 4. Other columns give 0, which FinishUpdate takes as a failed update because no bit can match
// it.
int FlagOfColumn(int column) {
  return column == 2 ? kNameFlag : column == 3 ? kLeaderFlag : column == 4 ? kDescriptionFlag : 0;
}

}  // namespace

// True only for IDOK, so leaving the box in another way counts as a refusal. Callers copy the IDs
// they need before asking, because the pane may change while the box is open.
bool CTeamsHierarchy::Confirm(const CString& title, const CString& text) {
  return TrvMessageBox(this, title.GetString(), text.GetString(), nullptr, CSize(0, 0), 2, 1) == IDOK;
}

void CTeamsHierarchy::Notice(const CString& text) {
  TrvMessageBox(this, u"Team Master", text.GetString(), nullptr, CSize(0, 0), 1, 1);
}

// Adding and deleting teams -----------------------------------------------------------------

void CTeamsHierarchy::OnClickTeamList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  // A click outside the rows reports item -1; it clears the tree's selection as well.
  if (click->iItem < 0) SelectNode(nullptr, false);
}

void CTeamsHierarchy::AddTeam() {
  if (!m_bCanEdit) return;
  // The last row is the entry row: the user types a new team's name and description there, and it
  // has no team ID yet.
  const int last = LastRow();
  const CString name = m_TeamList.GetItemText(last, 2);
  if (name.IsEmpty()) return;
  const CString description = m_TeamList.GetItemText(last, 4);
  auto handle = CAPI_team_list_insert_field::CreateInstance();
  // Names and descriptions are cut to the field's size, while IDs elsewhere go through
  // CopyWholeText and stop the request when too long: a shortened name is still a name, but a
  // shortened ID could denote another team.
  admin::CopyCutText(handle->GetData().Name, sizeof(handle->GetData().Name), name);
  admin::CopyCutText(handle->GetData().Desc, sizeof(handle->GetData().Desc), description);
  const int request = ++m_nRequest;
  // The typed texts are kept because the reply brings only the new ID. The entry is stored before
  // Send, so that it is already there however soon the answer comes.
  m_PendingInserts[request] = {name, description};
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CTeamsHierarchy::OnInsertRsp, this, request, _1, _2);
  Send(handle);
}

void CTeamsHierarchy::OnInsertRsp(int request, const Handle& handle, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) {
    // The closure is set before the throw, as nothing after the throw runs. It lets FinishInsert
    // drop the pending entry of a failed request too.
    if (out != nullptr) *out = [this, request] { FinishInsert(request, false, CString()); };
    throw new CAPIException(handle->m_pRspError->ErrNo);
  }
  const auto* reply = dynamic_cast<const tagTEAM_LIST_INSERT_RSP*>(handle->m_pAPIStruct);
  const bool success = reply != nullptr && reply->Result == 1;
  // The ID is copied into a string here, so the closure does not depend on the reply's memory when
  // it runs later.
  const CString team_id = success ? admin::FieldText(reply->TeamID) : CString();
  if (out != nullptr) *out = [this, request, success, team_id] { FinishInsert(request, success, team_id); };
}

// Ends an insertion on success and on failure alike. An unknown request number is ignored, so
// running the closure twice adds one row.
void CTeamsHierarchy::FinishInsert(int request, bool success, const CString& team_id) {
  const auto found = m_PendingInserts.find(request);
  if (found == m_PendingInserts.end()) return;
  // Binds to a copy of the entry, not to the entry itself; the names stay valid after the erase
  // below.
  const auto [name, description] = found->second;
  m_PendingInserts.erase(found);
  if (success) AddTeamRow(team_id, name, description);
}

// Turns the entry row into a team row and puts a fresh entry row below it, then brings the name
// map, the row records and the tree up to date. OnInsertRsp reaches it through FinishInsert,
// duplicating directly from its closure.
void CTeamsHierarchy::AddTeamRow(const CString& team_id, const CString& name, const CString& description) {
  m_TeamList.SetRedraw(FALSE);
  const int last = LastRow();
  // The row is deleted and inserted again because the team ID is given at insertion and is the key
  // that GetKeyIndex later looks up. With three teams the entry row is 3: it goes, the new team is
  // inserted at 3, and the empty row follows at 4.
  if (last >= 0) m_TeamList.DeleteItem(last);
  const int row = m_TeamList.InsertItem(std::max(last, 0), team_id.GetString());
  if (row >= 0) {
    m_TeamList.SetItemText(row, 2, name);
    m_TeamList.SetItemText(row, 4, description);
  }
  AppendEmptyRow();
  m_TeamList.SetRedraw(TRUE);
  FinishTeamColumns();
  m_TeamNames[team_id] = name;
  m_TeamRows.push_back({team_id, name, CString(), description});
  AppendTeamNode(team_id, name);
}

// Asks first, then sends the row's team ID. The row stays in the list until the server confirms,
// so a refused deletion needs nothing undone.
void CTeamsHierarchy::DeleteTeam(int row) {
  if (!m_bCanEdit || !IsTeamRow(row)) return;
  if (!Confirm(admin::LanguageTextOr(kDeleteTitleText, u"DELETE THIS ITEM"),
               admin::LanguageTextOr(kDeleteQuestionText, u"Are you sure to delete this item ?"))) {
    return;
  }
  auto handle = CAPI_team_list_delete_field::CreateInstance();
  if (!admin::CopyWholeText(handle->GetData().TeamID, sizeof(handle->GetData().TeamID),
                            m_TeamList.GetItemText(row, 0))) {
    Notice(CString(u"The team ID is too long for its field."));
    return;
  }
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CTeamsHierarchy::OnDeleteRsp, this, _1, _2);
  Send(handle);
}

void CTeamsHierarchy::OnDeleteRsp(const Handle& handle, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const tagTEAM_LIST_DELETE_RSP*>(handle->m_pAPIStruct);
  // A confirmed deletion reloads the pane instead of taking out the row, so list, tree and users
  // are renewed together. Without a confirmed result no closure is set and the pane stays as it
  // is.
  if (reply != nullptr && reply->Result == 1 && out != nullptr) *out = [this] { Load(); };
}

// Renaming, describing and choosing a leader ------------------------------------------------

LRESULT CTeamsHierarchy::OnCellEdited(WPARAM wParam, LPARAM lParam) {
  if (wParam != kTeamList) return 0;
  // The row is in the low word and the column in the high word. The cast through short keeps
  // negative values: 0xFFFF becomes -1, not 65535.
  const int row = static_cast<short>(LOWORD(lParam));
  const int column = static_cast<short>(HIWORD(lParam));
  // Only name and description are typed into cells. The leader in column 3 comes from
  // ChooseLeader, and edits in the entry row wait for AddTeam.
  if (!m_bCanEdit || !IsTeamRow(row) || (column != 2 && column != 4)) return 0;
  UpdateTeam(row, column, m_TeamList.GetItemText(row, column));
  return 0;
}

// Sends one changed field of a team. What the pending entry's value means depends on the column:
// for name and description it is the old text, to be put back on failure, since the cell already
// shows the new one; for the leader it is the new user ID, to be shown on success, since the cell
// has not changed yet.
void CTeamsHierarchy::UpdateTeam(int row, int column, const CString& value) {
  const CString team_id = m_TeamList.GetItemText(row, 0);
  const TeamRow* team = TeamRowOf(team_id);
  auto handle = CAPI_team_list_update_field::CreateInstance();
  tagTEAM_LIST_UPDATE& record = handle->GetData();
  if (!admin::CopyWholeText(record.TeamID, sizeof(record.TeamID), team_id)) {
    Notice(CString(u"The team ID is too long for its field."));
    return;
  }
  PendingUpdate pending{team_id, CString(), column, FlagOfColumn(column)};
  record.UpdateFlag = pending.flag;
  if (column == 2) {
    admin::CopyCutText(record.Name, sizeof(record.Name), value);
    // The old name comes from the pane's record, because the list cell has already been
    // overwritten by the edit.
    if (team != nullptr) pending.value = team->name;
  } else if (column == 4) {
    admin::CopyCutText(record.Desc, sizeof(record.Desc), value);
    if (team != nullptr) pending.value = team->description;
  } else {
    // A leader is a user ID, so it must fit whole. This check and the one on the team ID come
    // before the pending entry is made, so a refused request leaves no entry behind.
    if (!admin::CopyWholeText(record.Leader, sizeof(record.Leader), value)) {
      Notice(CString(u"The user ID is too long for a team leader."));
      return;
    }
    pending.value = value;
  }
  const int request = ++m_nRequest;
  m_PendingUpdates[request] = pending;
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CTeamsHierarchy::OnUpdateRsp, this, request, _1, _2);
  Send(handle);
}

void CTeamsHierarchy::OnUpdateRsp(int request, const Handle& handle, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) {
    if (out != nullptr) *out = [this, request] { FinishUpdate(request, false); };
    throw new CAPIException(handle->m_pRspError->ErrNo);
  }
  // For an update the arrival of a reply of the right type is the success; no result field is
  // read.
  const bool success = dynamic_cast<const tagTEAM_LIST_UPDATE_RSP*>(handle->m_pAPIStruct) != nullptr;
  if (out != nullptr) *out = [this, request, success] { FinishUpdate(request, success); };
}

// Applies or undoes an update according to the column stored with it. The row is looked up again
// by team ID, because rows may have moved since the request was sent.
void CTeamsHierarchy::FinishUpdate(int request, bool success) {
  const auto found = m_PendingUpdates.find(request);
  if (found == m_PendingUpdates.end()) return;
  const PendingUpdate pending = found->second;
  m_PendingUpdates.erase(found);
  // The bit that was sent must belong to the stored column. For columns 2, 3 and 4 this holds, as
  // UpdateTeam derives the flag from the same column; for another column both sides are 0 and the
  // update counts as failed.
  success = success && (pending.flag & FlagOfColumn(pending.column)) != 0;
  const int row = m_TeamList.GetKeyIndex(pending.team_id.GetString());
  if (!success) {
    // Name and description go back to their old text. A failed leader change has nothing to undo,
    // since its cell is written only on success.
    if (pending.column != 3 && row >= 0) {
      m_TeamList.SetItemText(row, pending.column, pending.value);
      m_TeamList.SetColumnWidthAuto(pending.column, TRUE, TRUE);
    }
    return;
  }
  if (pending.column == 2) {
    // A new name appears in the list, the tree, the name map and the users' team entries, so the
    // pane is reloaded instead of patched.
    Load();
  } else if (pending.column == 3) {
    if (row >= 0) m_TeamList.SetItemText(row, 3, pending.value);
    // The leader is held in the list cell, the row record and m_TeamLeaders. FinishMemberDelete
    // compares against the last, so the three have to change together.
    if (TeamRow* team = TeamRowOf(pending.team_id)) team->leader = pending.value;
    m_TeamLeaders[pending.team_id] = pending.value;
    HTREEITEM node = GetTeamNode(pending.team_id);
    if (node == nullptr) return;
    // The first child's image is reset before the sort below, which may move that node to another
    // position.
    if (HTREEITEM first = m_Tree.GetChildItem(node)) m_Tree.SetItemImage(first, 2, 2);
    for (HTREEITEM child = m_Tree.GetChildItem(node); child != nullptr; child = m_Tree.GetNextSiblingItem(child)) {
      if (m_Tree.GetItemText(child) == pending.value) {
        // The chosen user may already be a member with a node of their own; it is removed so that
        // the insertion below does not show them twice. The loop must end here, as child is no
        // longer a valid handle for GetNextSiblingItem.
        m_Tree.DeleteItem(child);
        break;
      }
    }
    m_Tree.SortChildren(node);
    // Inserted after the sort, so the sort cannot move the new leader's node. The last argument is
    // true here and false for a dropped member.
    InsertMemberNode(node, pending.value, true);
  } else if (pending.column == 4) {
    if (TeamRow* team = TeamRowOf(pending.team_id); team != nullptr && row >= 0) {
      team->description = m_TeamList.GetItemText(row, 4);
    }
  }
}

void CTeamsHierarchy::OnDblClickTeamList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  if (click->iSubItem == 3) ChooseLeader(click->iItem);
}

// Picks a leader through m_StaffChooser when one is set, otherwise through the CStaffSel dialog;
// both give the chosen user ID and whether it was accepted.
void CTeamsHierarchy::ChooseLeader(int row) {
  if (!m_bCanEdit || !IsTeamRow(row)) return;
  const CString team_id = m_TeamList.GetItemText(row, 0);
  CString chosen;
  bool accepted = false;
  if (m_StaffChooser) {
    accepted = m_StaffChooser(team_id, m_Users, chosen);
  } else {
    CStaffSel dialog;
    dialog.SetTeam(team_id, &m_Users);
    accepted = dialog.DoModal() == IDOK;
    chosen = dialog.m_strChosenID;
  }
  if (!accepted) return;
  // The team may have gone while the dialog was open: its row is found again by its key.
  const int now = m_TeamList.GetKeyIndex(team_id.GetString());
  if (now < 0 || now == LastRow()) {
    if (row == LastRow()) m_TeamList.SetItemText(row, 3, chosen);
    return;
  }
  // Choosing the present leader again sends nothing.
  if (chosen == m_TeamList.GetItemText(now, 3)) return;
  UpdateTeam(now, 3, chosen);
}

// The team menu and duplicating -------------------------------------------------------------

void CTeamsHierarchy::OnRClickTeamList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  // The entry row gets no menu, as it has no team to show or duplicate.
  if (!m_bCanEdit || !IsTeamRow(click->iItem)) return;
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  menu.AppendMenu(MF_STRING, kTeamDetails, admin::LanguageTextOr(kTeamDetailsText, u"Team Details").GetString());
  menu.AppendMenu(MF_STRING, kDuplicate, admin::LanguageTextOr(kDuplicateText, u"Duplicate").GetString());
  CPoint cursor;
  ::GetCursorPos(&cursor);
  // The cursor stays in screen coordinates, which TrackPopupMenu expects. The choice comes back as
  // a command to this pane, and its handlers read the selected row, not the clicked item.
  menu.TrackPopupMenu(TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
}

void CTeamsHierarchy::OnTeamDetails() {
  const int row = FirstSelectedTeamRow();
  if (!m_bCanEdit || !IsTeamRow(row)) return;
  const CString team_id = m_TeamList.GetItemText(row, 0);
  const TeamRow* team = TeamRowOf(team_id);
  if (team == nullptr) return;
  // A copy: a reload while the dialog runs renews the pane's rows.
  const TeamRow shown = *team;
  CTeamMaster dialog;
  dialog.SetTeam(&shown);
  // The dialog sends its requests through the same sender as the pane.
  dialog.SetSender(m_Sender);
  if (HTREEITEM node = GetTeamNode(team_id)) {
    for (HTREEITEM child = m_Tree.GetChildItem(node); child != nullptr; child = m_Tree.GetNextSiblingItem(child)) {
      // A member node's text is the user ID, the key of m_Users. Nodes whose user is no longer
      // known are passed over.
      const auto user = m_Users.find(m_Tree.GetItemText(child));
      if (user != m_Users.end()) dialog.AddMember(user->second.user_id, user->second.name, user->second.title);
    }
  }
  dialog.DoModal();
}

// Duplicating takes two requests: the first creates a team under the new name, and its answer
// sends the members with the ID the server gave. The request fills in just the name; neither
// description nor leader is carried over.
void CTeamsHierarchy::OnDuplicate() {
  const int row = FirstSelectedTeamRow();
  if (!m_bCanEdit || !IsTeamRow(row)) return;
  const CString team_id = m_TeamList.GetItemText(row, 0);
  if (TeamRowOf(team_id) == nullptr) return;
  CString name;
  bool accepted = false;
  if (m_NameAsker) {
    accepted = m_NameAsker(name);
  } else {
    CTeamDuplicate dialog;
    accepted = dialog.DoModal() == IDOK;
    name = dialog.m_strName;
  }
  if (!accepted || name.IsEmpty()) return;
  // The node is looked up after the dialog, as a reload in the meantime would have replaced the
  // tree's handles.
  HTREEITEM node = GetTeamNode(team_id);
  if (node == nullptr) return;
  // The member list is shared by the callback and its closure, so it outlives this method without
  // being copied at each step. This request therefore needs no pending entry: what the answer
  // needs is bound into the callback.
  auto users = std::make_shared<std::vector<CString>>();
  for (HTREEITEM child = m_Tree.GetChildItem(node); child != nullptr; child = m_Tree.GetNextSiblingItem(child)) {
    const auto user = m_Users.find(m_Tree.GetItemText(child));
    if (user != m_Users.end()) users->push_back(user->second.user_id);
  }
  auto handle = CAPI_team_list_insert_field::CreateInstance();
  admin::CopyCutText(handle->GetData().Name, sizeof(handle->GetData().Name), name);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CTeamsHierarchy::OnDuplicateRsp, this, users, name, _1, _2);
  Send(handle);
}

void CTeamsHierarchy::OnDuplicateRsp(std::shared_ptr<std::vector<CString>> users, const CString& name,
                                     const Handle& handle, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const tagTEAM_LIST_INSERT_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr || reply->Result != 1 || out == nullptr) return;
  const CString team_id = admin::FieldText(reply->TeamID);
  *out = [this, users, name, team_id] {
    AddTeamRow(team_id, name, CString());
    // The members can be sent only now, since the request needs the new team's ID. Page -1 means
    // that no tab was noted, unlike after a drop. An empty team ends with the added row.
    if (!users->empty()) SendMultiInsert(team_id, *users, -1);
  };
}

// Dropping users on a team ------------------------------------------------------------------

LRESULT CTeamsHierarchy::OnDragOverNode(WPARAM wParam, LPARAM) {
  // The node under the dragged users becomes the selected one, and OnDrop later reads the
  // selection as its target.
  SelectNode(reinterpret_cast<HTREEITEM>(wParam), false);
  return 0;
}

// Adds the selected users to the team under the cursor. One user goes as a single request whose
// answer patches the tree; several users, or the ALL row, go as one list whose answer reloads the
// pane.
LRESULT CTeamsHierarchy::OnDrop(WPARAM, LPARAM) {
  if (!m_bCanEdit || !m_UserList.IsDraging()) return 0;
  HTREEITEM target = m_Tree.GetSelectedItem();
  if (target == nullptr) return 0;
  // Dropping on a member means dropping on their team. One step up is enough, as the tree has
  // teams at the top and members below them.
  if (HTREEITEM parent = m_Tree.GetParentItem(target)) target = parent;
  std::vector<CString> users;
  bool all = false;
  POSITION position = m_UserList.GetFirstSelectedItemPosition();
  while (position != nullptr) {
    const CString id = m_UserList.GetItemText(m_UserList.GetNextSelectedItem(position), 0);
    if (id == u"ALL") {
      all = true;
      // ALL covers everyone, so the other selected rows no longer matter.
      break;
    }
    users.push_back(id);
  }
  const CString* key = TeamKeyOf(target);
  if ((!all && users.empty()) || key == nullptr) return 0;
  // Copied, because key points at a string held elsewhere and a reload during the question below
  // could renew it.
  const CString team_id = *key;
  const auto name = m_TeamNames.find(team_id);
  // Remembers the team by name, as its tree handle would not survive a reload.
  if (name != m_TeamNames.end()) m_strReselectTeam = name->second;
  CComboBox* pages = GetPages();
  const int page = pages != nullptr ? pages->GetCurSel() : -1;
  if (all) {
    CString question;
    question.Format(u"Add 'ALL' users to team '%s' ?", name != m_TeamNames.end() ? name->second.GetString() : u"");
    if (!Confirm(CString(u"Team Master"), question)) return 0;
    // The IDs collected before the ALL row was met are dropped, then each known user is listed
    // once from the map's keys.
    users.clear();
    for (const auto& [id, user] : m_Users) users.push_back(id);
    SendMultiInsert(team_id, users, page);
    return 0;
  }
  if (users.size() > 1) {
    SendMultiInsert(team_id, users, page);
    return 0;
  }
  auto handle = CAPI_team_members_insert_Field::CreateInstance();
  tagTEAM_MEMBERS_INSERT& record = handle->GetData();
  if (!admin::CopyWholeText(record.TeamID, sizeof(record.TeamID), team_id) ||
      !admin::CopyWholeText(record.UserID, sizeof(record.UserID), users.front())) {
    Notice(CString(u"The team or user ID is too long for its field."));
    return 0;
  }
  record.AuthorizeType = kAuthorizeType;
  const int request = ++m_nRequest;
  m_PendingAdditions[request] = {team_id, users.front()};
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CTeamsHierarchy::OnMemberInsertRsp, this, request, _1, _2);
  Send(handle);
  return 0;
}

void CTeamsHierarchy::OnMemberInsertRsp(int request, const Handle& handle, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) {
    if (out != nullptr) *out = [this, request] { FinishMemberInsert(request, false); };
    throw new CAPIException(handle->m_pRspError->ErrNo);
  }
  const auto* reply = dynamic_cast<const tagTEAM_MEMBERS_INSERT_RSP*>(handle->m_pAPIStruct);
  // Here a result other than 0 counts as success, while the team insertion and the member removal
  // look for exactly 1.
  const bool success = reply != nullptr && reply->Result != 0;
  if (out != nullptr) *out = [this, request, success] { FinishMemberInsert(request, success); };
}

void CTeamsHierarchy::FinishMemberInsert(int request, bool success) {
  const auto found = m_PendingAdditions.find(request);
  if (found == m_PendingAdditions.end()) return;
  const PendingMember member = found->second;
  m_PendingAdditions.erase(found);
  const auto user = m_Users.find(member.user_id);
  HTREEITEM node = GetTeamNode(member.team_id);
  // The pending entry is already gone at this point. User and team must both still exist, for
  // either may have vanished in a reload while the request was under way.
  if (!success || user == m_Users.end() || node == nullptr) return;
  InsertMemberNode(node, member.user_id, false);
  m_Tree.Expand(node, TVE_EXPAND);
  // The user's own team list follows the tree; FinishMemberDelete takes the entry out again by
  // team ID.
  user->second.teams.emplace_back(member.team_id, m_TeamNames[member.team_id]);
  m_UserList.FitAllColumns(FALSE);
}

// Sends several users for one team in a single request. The page is only carried through to the
// answer, which restores it after the reload.
void CTeamsHierarchy::SendMultiInsert(const CString& team_id, const std::vector<CString>& users, int page) {
  auto handle = CAPI_team_multimembers_insert_field::CreateInstance();
  tagTEAM_MULTIMEMBERS_INSERT& record = handle->GetData();
  if (!admin::CopyWholeText(record.TeamID, sizeof(record.TeamID), team_id)) {
    Notice(CString(u"The team ID is too long for its field."));
    return;
  }
  // Stops before an allocation of zero bytes.
  if (users.empty()) return;
  // The handle owns the rows and frees them with itself.
  auto* list = static_cast<TeamMemberUser*>(AllocateHandleRows(users.size() * sizeof(TeamMemberUser)));
  if (list == nullptr) return;
  // The rows are raw memory, so they are zeroed before the IDs are copied in.
  std::memset(static_cast<void*>(list), 0, users.size() * sizeof(TeamMemberUser));
  int count = 0;
  for (const CString& user : users) {
    // The count moves on only when an ID fits, so the next user takes the slot of one that did
    // not. With three users and the second too long, count goes 1, 1, 2, the third lands in slot 1
    // and UserCount is 2.
    if (admin::CopyWholeText(list[count].UserID, sizeof(list[count].UserID), user)) ++count;
  }
  record.AuthorizeType = kAuthorizeType;
  record.UserCount = count;
  record.UserList = list;
  // The counter moves on as for the other requests, though no pending entry is kept: the answer
  // needs just the page.
  ++m_nRequest;
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CTeamsHierarchy::OnMultiInsertRsp, this, page, _1, _2);
  Send(handle);
}

void CTeamsHierarchy::OnMultiInsertRsp(int page, const Handle& handle, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const tagTEAM_MULTIMEMBERS_INSERT_RSP*>(handle->m_pAPIStruct);
  bool any = false;
  // The server answers for each user separately. One accepted user is enough for a reload, which
  // then shows who was really added; if none was, the pane is left alone.
  for (int index = 0; reply != nullptr && reply->Items != nullptr && index < reply->TotalItem; ++index) {
    any = any || reply->Items[index].Result == 1;
  }
  // The page shown when the users were dropped comes back after the reload.
  if (any && out != nullptr) {
    *out = [this, page] {
      m_nPageToRestore = page;
      Load();
    };
  }
}

// Removing a member -------------------------------------------------------------------------

void CTeamsHierarchy::OnRClickTree(NMHDR*, LRESULT* pResult) {
  *pResult = 0;
  CPoint cursor;
  ::GetCursorPos(&cursor);
  CPoint point = cursor;
  // HitTest needs the tree's client coordinates, the menu further down screen coordinates, hence
  // the two points.
  m_Tree.ScreenToClient(&point);
  HTREEITEM node = m_Tree.HitTest(point);
  if (node == nullptr) return;
  // The selection is set before the menu opens, because OnDeleteMember takes the selected node as
  // the member to remove.
  m_Tree.SelectItem(node);
  // A top-level node is a team, and teams are not removed from this menu.
  if (!m_bCanEdit || m_Tree.GetParentItem(node) == nullptr) return;
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  menu.AppendMenu(MF_STRING, kDeleteMember, admin::LanguageTextOr(kDeleteMemberText, u"Delete").GetString());
  menu.TrackPopupMenu(TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
}

void CTeamsHierarchy::OnDeleteMember() {
  HTREEITEM member = m_Tree.GetSelectedItem();
  HTREEITEM team = member != nullptr ? m_Tree.GetParentItem(member) : nullptr;
  // With a team selected, or nothing, team is null here. TeamKeyOf has to answer null for it, as
  // the check below relies on that.
  const CString* key = TeamKeyOf(team);
  if (!m_bCanEdit || key == nullptr) return;
  const CString user_id = m_Tree.GetItemText(member);
  const CString team_id = *key;
  CString question;
  // A translated text must keep two %s in this order, the user ID and then the team's node text,
  // since Format fills them by position.
  question.Format(admin::LanguageTextOr(kRemoveQuestionText, u"Are you sure to remove %s from %s ?").GetString(),
                  user_id.GetString(), m_Tree.GetItemText(team).GetString());
  if (!Confirm(admin::LanguageTextOr(kRemoveTitleText, u"REMOVE FROM THE TEAM"), question)) return;
  auto handle = CAPI_team_members_delete_Field::CreateInstance();
  tagTEAM_MEMBERS_DELETE& record = handle->GetData();
  if (!admin::CopyWholeText(record.TeamID, sizeof(record.TeamID), team_id) ||
      !admin::CopyWholeText(record.UserID, sizeof(record.UserID), user_id)) {
    Notice(CString(u"The team or user ID is too long for its field."));
    return;
  }
  const int request = ++m_nRequest;
  m_PendingRemovals[request] = {team_id, user_id};
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CTeamsHierarchy::OnMemberDeleteRsp, this, request, _1, _2);
  Send(handle);
}

void CTeamsHierarchy::OnMemberDeleteRsp(int request, const Handle& handle, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) {
    if (out != nullptr) *out = [this, request] { FinishMemberDelete(request, false); };
    throw new CAPIException(handle->m_pRspError->ErrNo);
  }
  const auto* reply = dynamic_cast<const tagTEAM_MEMBERS_DELETE_RSP*>(handle->m_pAPIStruct);
  const bool success = reply != nullptr && reply->Result == 1;
  if (out != nullptr) *out = [this, request, success] { FinishMemberDelete(request, success); };
}

// Takes a removed member out of each place that names them: the leader records if they led the
// team, the user's own team list and the tree.
void CTeamsHierarchy::FinishMemberDelete(int request, bool success) {
  const auto found = m_PendingRemovals.find(request);
  if (found == m_PendingRemovals.end()) return;
  const PendingMember member = found->second;
  m_PendingRemovals.erase(found);
  if (!success) return;
  const auto leader = m_TeamLeaders.find(member.team_id);
  // Only the leader of this very team is cleared; a user who leads another team keeps that entry.
  if (leader != m_TeamLeaders.end() && leader->second == member.user_id) {
    m_TeamLeaders.erase(leader);
    const int row = m_TeamList.GetKeyIndex(member.team_id.GetString());
    if (row >= 0) m_TeamList.SetItemText(row, 3, CString());
    if (TeamRow* team = TeamRowOf(member.team_id)) team->leader.Empty();
  }
  if (const auto user = m_Users.find(member.user_id); user != m_Users.end()) {
    auto& teams = user->second.teams;
    teams.erase(
        std::remove_if(teams.begin(), teams.end(), [&](const auto& team) { return team.first == member.team_id; }),
        teams.end());
  }
  if (HTREEITEM node = GetTeamNode(member.team_id)) {
    for (HTREEITEM child = m_Tree.GetChildItem(node); child != nullptr; child = m_Tree.GetNextSiblingItem(child)) {
      if (m_Tree.GetItemText(child) == member.user_id) {
        m_Tree.DeleteItem(child);
        // The deleted handle must not be asked for its next sibling, so the loop ends with it.
        break;
      }
    }
  }
}

// Keeping the list and the tree in step -----------------------------------------------------

void CTeamsHierarchy::OnTeamItemChanged(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
  // Reacts only when a row becomes selected and focused at once. Rows losing their selection, as
  // when OnTreeSelChanged clears them, carry another state and do not reach the tree.
  if (change->uNewState != (LVIS_SELECTED | LVIS_FOCUSED)) return;
  if (IsTeamRow(change->iItem)) {
    SelectNode(GetTeamNode(m_TeamList.GetItemText(change->iItem, 0)), false);
  } else {
    SelectNode(nullptr, false);
  }
}

void CTeamsHierarchy::OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* change = reinterpret_cast<const NMTREEVIEWW*>(pNMHDR);
  HTREEITEM node = change->itemNew.hItem;
  if (node == nullptr) return;
  m_Tree.SelectDropTarget(node);
  // A selected member stands for their team, so the list shows the team's row in both cases.
  HTREEITEM team = m_Tree.GetParentItem(node) != nullptr ? m_Tree.GetParentItem(node) : node;
  const CString* key = TeamKeyOf(team);
  if (key == nullptr) return;
  POSITION position = m_TeamList.GetFirstSelectedItemPosition();
  std::vector<int> selected;
  while (position != nullptr) selected.push_back(m_TeamList.GetNextSelectedItem(position));
  // The selected rows are collected first and cleared afterwards, because clearing them during the
  // walk would change the selection being walked.
  for (int row : selected) m_TeamList.SetItemState(row, 0, LVIS_SELECTED);
  const int row = m_TeamList.GetKeyIndex(key->GetString());
  if (row >= 0) m_TeamList.SelectRow(row, TRUE);
}
