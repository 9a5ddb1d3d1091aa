#include "admin/user_master.h"

#include <utility>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "admin/admin_messages.h"
#include "admin/admin_texts.h"
#include "admin/admin_windows.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "shared_controls/monitoring/monitoring_cell_traits.h"
#include "torvi_core/taskmanage.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/error_rsp.h"
#include "torviapi/trade_push_records.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/panes/popup_frames.h"
#include "ui/widget_module.h"
#include "win32/gdi.h"
#include "win32/listview.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

HWND g_hUserMasterWnd = nullptr;
HWND g_hUserMasterDetailWnd = nullptr;

namespace {

constexpr UINT kHeadingsText = 44010;

enum UserMasterColumn {
  kUserIdColumn = 1,
  kUserNameColumn,
  kTitleColumn,
  kStatusColumn,
  kCreditLimitColumn,
  kCashLimitColumn,
  kLotLimitColumn,
  kExpiryDaysColumn,
  kColumnEnd,
};

constexpr const char16_t* kHeadings[kColumnEnd - 1] = {
    u"USER ID", u"USER NAME", u"TITLE", u"STATUS", u"CREDIT LIMIT", u"CASH LIMIT", u"Lot LIMIT", u"Expiry Days",
};

bool HasUserMasterRight() { return CCommData::GetInstance()->HaveThisRight(admin::kUserMasterRight); }

}  // namespace

IMPLEMENT_SERIAL(CUserMaster, CRCPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CUserMaster, CRCPaneDialog)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_CTLCOLOR()
  ON_MESSAGE(WM_INITDIALOG, &CUserMaster::OnInitDialog)
  ON_NOTIFY(NM_DBLCLK, admin::kUserMasterGrid, &CUserMaster::OnDblClkGrid)
  ON_MESSAGE(admin::WM_DF_CONNECTED, &CUserMaster::OnDataFeedConnected)
  ON_MESSAGE(admin::WM_HIDE_FLOATING_FRAME, &CUserMaster::OnHideFloatingFrame)
  ON_MESSAGE(admin::WM_USER_MASTER_FIELD_CHANGED, &CUserMaster::OnFieldChanged)
END_MESSAGE_MAP()

CUserMaster::CUserMaster()
    : m_pGridMode(new GridMode(new CGridTaskAsynProcessStrategy)),
      m_Sender([](const Handle& handle) { handle->Request(); }),
      m_Registrar([](void* visitor, PushCallback callback) {
        ContextAPIDelegate::s_ptr->GetBroadcastManageInstance()->RegUserStatusPush(visitor, callback);
      }) {}

CUserMaster::~CUserMaster() {
  if (g_hUserMasterWnd != nullptr && g_hUserMasterWnd == GetSafeHwnd()) g_hUserMasterWnd = nullptr;
  // The grid's queued GRID work is withdrawn; a task the GRID thread runs may still reach the
  // mode, so the mode, unbound from the grid, goes on that thread after it.
  ITaskManage* grid_queue = WidgetModule::GetGridListTaskManageInstance();
  grid_queue->RemoveTask(&m_wndGrid);
  m_pGridMode->SetAsynGridListPtr(nullptr);
  if (m_wndGrid.GetSafeHwnd() != nullptr) m_wndGrid.DestroyWindow();
  grid_queue->AddTaskInPack(boost::make_shared<CHPGridListBaseWorkTask>(
      nullptr, [mode = std::shared_ptr<GridMode>(m_pGridMode)]() mutable { mode.reset(); }));
  m_pGridMode = nullptr;
}

UINT CUserMaster::GetDlgTemplateID() const { return admin::kUserMasterTemplate; }

void CUserMaster::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, admin::kUserMasterGrid, m_wndGrid);
}

int CUserMaster::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CRCPaneDialog::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  return 0;
}

LRESULT CUserMaster::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  HandleInitDialog(wParam, lParam);
  InitGrid();
  if (HasUserMasterRight()) {
    RequestUserList();
    if (m_Registrar) m_Registrar(this, boost::bind(&CUserMaster::OnUserStatusPush, this, _1, _2));
  }
  CConfigData* config = CConfigData::GetInstance();
  SetLang(config->GetLangue());
  SetFont(static_cast<int>(config->GetFontSizeString()));
  g_hUserMasterWnd = GetSafeHwnd();
  return TRUE;
}

void CUserMaster::InitGrid() {
  m_wndGrid.SetMode(m_pGridMode);
  m_wndGrid.SetMultiColumnsSorter();
  m_pGridMode->SetGetItemTextFunc([this](Row row, int column) {
    CString text;
    GetCellText(row, column, text);
    return text;
  });
  m_wndGrid.SetCellMargin(1.2);
  admin::SetArialListFont(m_wndGrid);
  m_wndGrid.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_wndGrid.InsertHiddenLabelColumn();
  for (int column = kUserIdColumn; column < kColumnEnd; ++column) {
    CGridColumnTrait* trait =
        column == kStatusColumn ? new CGridColumnTraitColorNFText(this, &CUserMaster::StateColorCode) : nullptr;
    m_wndGrid.InsertColumnTrait(column, kHeadings[column - 1], LVCFMT_LEFT, 120, column - 1, trait,
                                CGridHeaderCtrlTraitTypeFilter::CreateInstance(), nullptr);
  }
  m_wndGrid.SetRowColor(RGB(183, 196, 198), RGB(225, 231, 232));
  m_wndGrid.FitAllColumns(TRUE);
  auto* profile = new CMultiGridListCtrlManagerProfile(CString(u"list\\UserMasterList"));
  profile->AddColumnProfile(CString(u"Default"));
  profile->AddColumnProfile(CString(u"Special"));
  m_wndGrid.SetupColumnConfig(profile);
}

void CUserMaster::GetCellText(const Row& row, int column, CString& text) const {
  if (!row) return;
  switch (column) {
    case kUserIdColumn:
      text = row->user_id;
      break;
    case kUserNameColumn:
      text = row->user_name;
      break;
    case kTitleColumn:
      text = row->title_name;
      break;
    case kStatusColumn:
      text = UserOnlineStateText(row->online_state);
      break;
    case kCreditLimitColumn:
      text = row->credit_limit;
      break;
    case kCashLimitColumn:
      text = row->cash_limit;
      break;
    case kLotLimitColumn:
      text = row->lot_limit;
      break;
    case kExpiryDaysColumn:
      text = row->expiry_days;
      break;
    default:
      break;
  }
}

int CUserMaster::StateColorCode(const int& row, void* pane) {
  return static_cast<const CUserMaster*>(pane)->GetStateColorCode(row);
}

int CUserMaster::GetStateColorCode(int row) const {
  const Row item = m_pGridMode != nullptr ? m_pGridMode->GetItemAt(row) : Row();
  if (!item) return -1;
  const auto found = m_Users.find(item->user_id);
  return found == m_Users.end() ? -1 : found->second.online_state;
}

// Requests and answers ---------------------------------------------------------------------

void CUserMaster::RequestUserList() {
  auto handle = CAPI_user_master_list_field::CreateInstance();
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CUserMaster::OnUserListRsp, this, _1, _2);
  if (m_Sender) m_Sender(handle);
}

void CUserMaster::OnUserListRsp(const Handle& handle, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const tagUSER_MASTER_LIST_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr || reply->TotalItem <= 0) return;
  auto users = boost::make_shared<std::vector<UserMasterData>>(UserMasterListFromReply(reply));
  if (out != nullptr) *out = [this, users] { ApplyUserList(std::move(*users)); };
}

void CUserMaster::OnUserStatusPush(const boost::shared_ptr<BasePushRespond>& push, Closure* out) {
  const auto* record = dynamic_cast<const tagUSER_STATUS_PUSH_RSP*>(push.get());
  if (record == nullptr) return;
  auto states = boost::make_shared<std::vector<ApiUserStatus>>();
  if (record->Items != nullptr) {
    for (int index = 0; index < record->Count; ++index) {
      const auto& item = record->Items[index];
      const std::string user(item.UserID, strnlen(item.UserID, sizeof(item.UserID)));
      states->push_back({CString(CA2W(user.c_str(), CP_THREAD_ACP)), item.Status});
    }
  }
  if (out != nullptr) *out = [this, states] { ApplyUserStatus(std::move(*states)); };
}

void CUserMaster::ApplyUserList(std::vector<UserMasterData> users) {
  if (m_wndGrid.GetSafeHwnd() != nullptr) m_wndGrid.SendMessage(LVM_DELETEALLITEMS, 0, 0);
  m_Users.clear();
  m_Rows.clear();
  m_RowOf.clear();
  for (UserMasterData& user : users) {
    const CString id = user.user_id;
    m_Users[id] = std::move(user);
  }
  for (const auto& [id, state] : m_PendingStates) {
    const auto found = m_Users.find(id);
    if (found != m_Users.end()) found->second.online_state = state;
  }
  m_Rows.reserve(m_Users.size());
  for (const auto& [id, user] : m_Users) {
    m_RowOf[id] = m_Rows.size();
    m_Rows.push_back(boost::make_shared<const UserMasterItem>(user));
  }
  RebuildRows();
  m_PendingStates.clear();
  if (m_wndGrid.GetSafeHwnd() != nullptr) m_wndGrid.FitAllColumns(FALSE);
}

void CUserMaster::ApplyUserStatus(std::vector<ApiUserStatus> states) {
  if (m_Users.empty()) {
    for (const ApiUserStatus& state : states) m_PendingStates[state.user_id] = state.state;
    return;
  }
  for (const ApiUserStatus& state : states) {
    const auto found = m_Users.find(state.user_id);
    if (found == m_Users.end() || found->second.online_state == state.state) continue;
    found->second.online_state = state.state;
    RefreshRow(state.user_id);
  }
  RebuildRows();
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CUserMaster::ApplyFieldChange(const UserMasterChange& change) {
  const auto found = m_Users.find(change.user_id);
  if (found == m_Users.end()) return;
  ApplyUserMasterChange(found->second, change);
  RefreshRow(change.user_id);
  RebuildRows();
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CUserMaster::RefreshRow(const CString& user_id) {
  const auto user = m_Users.find(user_id);
  const auto row = m_RowOf.find(user_id);
  if (user != m_Users.end() && row != m_RowOf.end()) {
    m_Rows[row->second] = boost::make_shared<const UserMasterItem>(user->second);
  }
}

void CUserMaster::RebuildRows() { m_pGridMode->SetData(boost::make_shared<Rows>(m_Rows)); }

// Messages -----------------------------------------------------------------------------------

void CUserMaster::OnSize(UINT nType, int cx, int cy) {
  CRCPaneDialog::OnSize(nType, cx, cy);
  if (m_wndGrid.GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  m_wndGrid.MoveWindow(0, 0, client.Width(), client.Height());
}

HBRUSH CUserMaster::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (nCtlColor == CTLCOLOR_STATIC) {
    pDC->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  }
  return CRCPaneDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CUserMaster::OnDblClkGrid(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* item = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  if (item->iItem < 0) return;
  const Row row = m_pGridMode->GetItemAt(item->iItem);
  if (!row) return;
  const auto found = m_Users.find(row->user_id);
  if (found == m_Users.end()) return;
  if (g_hUserMasterDetailWnd == nullptr) {
    if (CWnd* frame = CCommData::GetInstance()->GetMainWnd(); frame != nullptr && frame->GetSafeHwnd() != nullptr) {
      frame->SendMessage(admin::WM_SHOW_USER_MASTER_DETAIL, 0, 0);
    }
  }
  if (g_hUserMasterDetailWnd == nullptr) return;
  ::SendMessageW(g_hUserMasterDetailWnd, admin::WM_SET_USER_ONLINE_STATE,
                 static_cast<WPARAM>(found->second.online_state), 0);
  ::SendMessageW(g_hUserMasterDetailWnd, admin::WM_SHOW_USER_DETAIL_DATA, 0, reinterpret_cast<LPARAM>(&found->second));
}

LRESULT CUserMaster::OnDataFeedConnected(WPARAM, LPARAM) {
  if (HasUserMasterRight()) RequestUserList();
  return 0;
}

LRESULT CUserMaster::OnHideFloatingFrame(WPARAM, LPARAM) {
  if (CWnd* parent = GetParent()) parent->ShowWindow(SW_HIDE);
  return 0;
}

LRESULT CUserMaster::OnFieldChanged(WPARAM wParam, LPARAM) {
  const std::unique_ptr<UserMasterChange> change(reinterpret_cast<UserMasterChange*>(wParam));
  if (change) ApplyFieldChange(*change);
  return 0;
}

BOOL CUserMaster::FloatPane(CRect rectFloat, AFX_DOCK_METHOD dockMethod, bool bShow) {
  const BOOL floated = CRCPaneDialog::FloatPane(rectFloat, dockMethod, bShow);
  if (!HasUserMasterRight() && GetSafeHwnd() != nullptr) PostMessage(admin::WM_HIDE_FLOATING_FRAME, 0, 0);
  return floated;
}

void CUserMaster::GetVistors(std::vector<void*>& visitors) {
  m_wndGrid.Close(visitors);
  visitors.push_back(this);
}

void CUserMaster::SetLang(int language) {
  CRCPaneDialog::SetLang(language);
  LoadHeadings();
  m_wndGrid.OnLangChange();
}

void CUserMaster::LoadHeadings() {
  if (m_wndGrid.GetSafeHwnd() == nullptr) return;
  admin::SetHeadingsFromText(m_wndGrid, admin::LanguageText(kHeadingsText), kColumnEnd - 1);
}

void CUserMaster::SetFont(int size) {
  m_wndGrid.CreateViewListFont(size);
  m_wndGrid.FitAllColumns(FALSE);
}
