#include "quoteboard/eas_index_pane.h"

#include <algorithm>
#include <cstring>
#include <map>

#include <boost/make_shared.hpp>

#include "common_api/broadcast_manage2.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "eas_index/eas_texts.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "module/quoteboard_module.h"
#include "torviapi/api_handles.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/reg_symbol_info_warp.h"
#include "torviapi/replies/symbol_system_replies.h"
#include "torviapi/requests/symbol_setting_requests.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "ui/panes/pane_messages.h"
#include "win32/commctrl.h"
#include "win32/window.h"

namespace {

constexpr COLORREF kOddRowColor = RGB(183, 196, 198);
constexpr COLORREF kEvenRowColor = RGB(225, 231, 232);
constexpr int kIndexWidth = 110;
constexpr int kEASWidth = 90;
// The market and kinds of the symbol-class keys a class code is looked up by, in turn.
constexpr int kClassMarket = 1;
constexpr int kClassKinds[] = {1, 2};
// An EAS text has the decimals of its class's premium and two more.
constexpr int kExtraDecimals = 2;

int ClassDecimals(const std::string& code) {
  for (int kind : kClassKinds) {
    tagSymbolClassKey key;
    key.reserved = kClassMarket;
    key.kind = kind;
    key.symbol_class = code;
    if (const auto* found = CCommData::GetInstance()->GetSymbolClass(key)) {
      return std::clamp(found->DecInPremium + kExtraDecimals, 0, CEASStatsMode::kMaxDecimals);
    }
  }
  return 0;
}

}  // namespace

// The mode -------------------------------------------------------------------------------

CEASIndexListMode::CEASIndexListMode() : CSynGridMode(new CGridTaskSynProcessStrategy) {}

CEASIndexListMode::~CEASIndexListMode() = default;

CString CEASIndexListMode::GetItemText(Row item, int column) {
  if (!item) return CString();
  switch (column) {
    case kIndexColumn:
      return item->GetSymbolText();
    case kEASColumn:
      return item->GetEASText();
    default:
      return CString();
  }
}

// The pane --------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CEASIndexPane, CPaneDialog)

BEGIN_MESSAGE_MAP(CEASIndexPane, CPaneDialog)
  ON_MESSAGE(WM_INITDIALOG, &CEASIndexPane::OnInitDialogMessage)
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_MESSAGE(WM_PANE_SETLANG, &CEASIndexPane::OnLanguageChanged)
  ON_MESSAGE(WM_PANE_SETFONT, &CEASIndexPane::OnFontChanged)
END_MESSAGE_MAP()

CEASIndexPane::CEASIndexPane() : m_pStats(std::make_unique<CEASStatsMode>()) {}

CEASIndexPane::~CEASIndexPane() {
  IBroadcastManage* broadcasts = m_classCodes.empty() ? nullptr : IBroadcastManage2::Manager();
  for (const std::string& code : m_classCodes) {
    broadcasts->UnRegSymbolPriceInfoEAS(RegSymbolInfoWarp(code.c_str(), ""), m_pStats.get());
  }
  m_classCodes.clear();
  m_pStats.reset();
}

BOOL CEASIndexPane::CreatePane(LPCWSTR name, CWnd* parent, UINT style, UINT id) {
  quoteboard::ScopedQuoteBoardResources resources;
  return CPaneDialog::Create(name, parent, FALSE, kTemplateId, style, id);
}

void CEASIndexPane::DoDataExchange(CDataExchange* pDX) {
  CPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kGridId, m_grid);
}

LRESULT CEASIndexPane::OnInitDialogMessage(WPARAM wParam, LPARAM lParam) {
  CPaneDialog::HandleInitDialog(wParam, lParam);
  InitGrid();
  m_pStats->SetListReadyHandler([this](const boost::shared_ptr<CEASStatsMode::Items>& rows) { OnListReady(rows); });
  m_pStats->SetValueChangedHandler([this] { ScheduleRefresh(); });
  m_pStats->SetRequestHandler([this] { RequestIndexList(); });
  ApplyLanguage();
  m_grid.CreateViewListFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  m_grid.FitAllColumns(FALSE);
  m_pStats->Start();
  return TRUE;
}

void CEASIndexPane::InitGrid() {
  m_grid.SetMode(&m_mode);
  m_grid.SetMultiColumnsSorter();
  m_grid.SetCellMargin(1.2);
  m_grid.SetRowColor(kOddRowColor, kEvenRowColor);
  m_grid.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_grid.InsertHiddenLabelColumn();
  m_grid.InsertColumnTrait(CEASIndexListMode::kIndexColumn, u"Index", LVCFMT_LEFT, kIndexWidth, 0,
                           CGridColumnTraitText::CreateInstance(), CGridHeaderCtrlTraitTypeFilter::CreateInstance());
  m_grid.InsertColumnTrait(CEASIndexListMode::kEASColumn, u"EAS", LVCFMT_LEFT, kEASWidth, 1,
                           CGridColumnTraitText::CreateInstance(), CGridHeaderCtrlTraitTypeFilter::CreateInstance());
  LoadColumnHeadings();
  m_grid.FitAllColumns(TRUE);
  auto* profile = new CMultiGridListCtrlManagerProfile(CString(u"list\\EASIndexList"));
  profile->AddColumnProfile(CString(u"Default"));
  profile->AddColumnProfile(CString(u"Special"));
  m_grid.SetupColumnConfig(profile);
}

void CEASIndexPane::LoadColumnHeadings() {
  const CString headings = quoteboard::LoadQuoteBoardString(eas_texts::kHeadings);
  if (headings.IsEmpty()) return;
  int start = 0;
  for (int column = CEASIndexListMode::kIndexColumn; column <= CEASIndexListMode::kEASColumn; ++column) {
    int end = headings.Find(u'|', start);
    if (end < 0) end = headings.GetLength();
    const CString heading = headings.Mid(start, end - start);
    if (heading.IsEmpty()) break;
    m_grid.SetColumnHeading(column, heading);
    if (end >= headings.GetLength()) break;
    start = end + 1;
  }
}

void CEASIndexPane::ApplyLanguage() {
  quoteboard::ReloadControlTexts(*this, false);
  if (m_grid.GetSafeHwnd() == nullptr) return;
  LoadColumnHeadings();
  m_grid.OnLangChange();
}

// The class list ----------------------------------------------------------------------------

void CEASIndexPane::RequestIndexList() {
  auto handle = CAPI_symbolclass_eas_listallindex::CreateInstance();
  handle->m_pVistor = this;
  handle->m_fnCallback = [this](const boost::shared_ptr<CAPITrait>& answered, boost::function<void()>* out) {
    OnIndexListReply(answered, out);
  };
  handle->Request();
}

void CEASIndexPane::OnIndexListReply(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* out) {
  if (!handle || handle->m_pRspError != nullptr || out == nullptr) return;
  const auto* reply = dynamic_cast<const tagSYMBOLCLASS_EAS_LISTALLINDEX_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr) return;
  std::vector<std::string> codes;
  const int count = reply->Items != nullptr ? std::max(reply->ItemCount, 0) : 0;
  for (int item = 0; item < count; ++item) {
    const char* field = reply->Items[item].SymbolClass;
    codes.emplace_back(field, strnlen(field, sizeof(reply->Items[item].SymbolClass)));
  }
  if (codes.empty()) return;
  // The codes travel in the closure: classCodes belongs to the UI thread.
  *out = [this, codes] { OnIndexList(codes); };
}

void CEASIndexPane::OnIndexList(const std::vector<std::string>& codes) {
  m_classCodes = codes;
  std::map<std::string, int> decimals;
  for (const std::string& code : m_classCodes) decimals[code] = ClassDecimals(code);
  if (!decimals.empty()) m_pStats->Subscribe(decimals);
}

// Refresh -----------------------------------------------------------------------------------

void CEASIndexPane::ScheduleRefresh() {
  if (m_bRefreshPending || GetSafeHwnd() == nullptr) return;
  SetTimer(kRefreshTimer, kRefreshMs, nullptr);
  m_bRefreshPending = true;
}

void CEASIndexPane::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != kRefreshTimer) return;
  KillTimer(kRefreshTimer);
  m_bRefreshPending = false;
  m_pStats->Rebuild();
}

void CEASIndexPane::OnListReady(const boost::shared_ptr<CEASStatsMode::Items>& rows) {
  m_mode.SetData(rows);
  if (m_grid.GetSafeHwnd()) m_grid.Invalidate(TRUE);
}

// Layout, language and font ------------------------------------------------------------------

void CEASIndexPane::OnSize(UINT nType, int cx, int cy) {
  CPaneDialog::OnSize(nType, cx, cy);
  if (m_grid.GetSafeHwnd() == nullptr) return;
  CRect grid;
  m_grid.GetWindowRect(&grid);
  ScreenToClient(&grid);
  CRect client;
  GetClientRect(&client);
  m_grid.SetWindowPos(nullptr, 0, 0, std::max(0, client.right - grid.left), std::max(0, client.bottom - grid.top),
                      SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CEASIndexPane::OnLanguageChanged(WPARAM, LPARAM) {
  ApplyLanguage();
  return 0;
}

LRESULT CEASIndexPane::OnFontChanged(WPARAM wParam, LPARAM) {
  if (m_grid.GetSafeHwnd() == nullptr) return 0;
  m_grid.CreateViewListFont(static_cast<int>(wParam));
  m_grid.FitAllColumns(FALSE);
  return 0;
}
