/*
 * Shows the live market-making time of each account and symbol, refreshed at most about once a
 * second. Once the model reports ready, the pane requests the list of exchange requests and
 * subscribes to the statistics of the pairs in the answer. Each push updates the model's store
 * and, through OnChanged, starts a timer unless one is running; when it fires, the model publishes
 * a snapshot that becomes the list's rows. The pairs are kept because the destructor needs them to
 * end the subscriptions.
 */
#include "order_query/mm_stats_pane.h"

#include <cstring>
#include <memory>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "auto_reverse/pane_texts.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "module/order_query_module.h"
#include "shared_controls/fit_list_to_pane.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/market_making_replies.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "ui/panes/pane_messages.h"
#include "win32/listview.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

struct StatsColumn {
  const char16_t* heading;
  int width;
};
// Entry 0 belongs to column 1, as column 0 is the hidden label column. The loop and both
// ApplyHeadings calls use a literal 3, which must follow the length of this table.
constexpr StatsColumn kStatsColumns[] = {{u"Account ID", 110}, {u"Symbol", 90}, {u"Today Time", 150}};

// Cuts at the first zero byte or at the end of the array, the same rule the model uses for its
// store keys.
template <std::size_t N>
std::string PairKey(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

}  // namespace

IMPLEMENT_DYNAMIC(CMMStatsPane, CPaneDialog)

BEGIN_MESSAGE_MAP(CMMStatsPane, CPaneDialog)
  ON_MESSAGE(WM_INITDIALOG, &CMMStatsPane::HandleInitDialog)
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_MESSAGE(WM_PANE_SETLANG, &CMMStatsPane::OnSetLang)
  ON_MESSAGE(WM_PANE_SETFONT, &CMMStatsPane::OnSetFontSize)
END_MESSAGE_MAP()

CMMStatsPane::CMMStatsPane() : m_pMode(std::make_unique<CMMStatsMode>()) {}

// Unregisters with the same account, symbol and model address that were registered. The model is
// still alive here, because members are destroyed after this body. The API delegate may already be
// gone, in which case there is nothing to unregister from.
CMMStatsPane::~CMMStatsPane() {
  IBroadcastManage* broadcasts =
      ContextAPIDelegate::s_ptr != nullptr ? ContextAPIDelegate::s_ptr->GetBroadcastManageInstance() : nullptr;
  if (broadcasts != nullptr) {
    for (const auto& [account, symbol] : m_Pairs) {
      broadcasts->UnRegMarketMakingStatisticsPush(account, symbol, m_pMode.get());
    }
  }
  m_Pairs.clear();
  m_pSnapshot.reset();
}

BOOL CMMStatsPane::Create(LPCWSTR lpszCaption, CWnd* pParentWnd, UINT nStyle) {
  // Makes the library's own module current while the base class looks up the template, and puts
  // the previous one back on return.
  order_query::ScopedOrderQueryResources resources;
  return CPaneDialog::Create(lpszCaption, pParentWnd, FALSE, kTemplate, nStyle, kTemplate);
}

void CMMStatsPane::DoDataExchange(CDataExchange* pDX) {
  CPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kList, m_wndList);
}

LRESULT CMMStatsPane::HandleInitDialog(WPARAM wParam, LPARAM lParam) {
  // Must come before the list is used: the base call is where the dialog's controls get attached
  // to their members.
  CPaneDialog::HandleInitDialog(wParam, lParam);
  m_wndList.SetMode(&m_ListMode);
  m_wndList.SetMultiColumnsSorter();
  m_wndList.SetCellMargin(1.2);
  m_wndList.SetRowColor(RGB(183, 196, 198), RGB(225, 231, 232));
  m_wndList.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_wndList.InsertHiddenLabelColumn();
  for (int column = 1; column <= 3; ++column) {
    m_wndList.InsertColumnTrait(column, kStatsColumns[column - 1].heading, LVCFMT_LEFT, kStatsColumns[column - 1].width,
                                column - 1, CGridColumnTraitText::CreateInstance(),
                                CGridHeaderCtrlTraitTypeFilter::CreateInstance(), nullptr);
  }
  order_query::ApplyHeadings(m_wndList, kHeadingsText, 3);
  m_wndList.FitAllColumns(TRUE);
  auto* profile = new CMultiGridListCtrlManagerProfile(CString(u"list\\MMStatsList"));
  profile->AddColumnProfile(CString(u"Default"));
  profile->AddColumnProfile(CString(u"Special"));
  m_wndList.SetupColumnConfig(profile);
  // The three handlers are set before Start at the end, because a ready report that finds no
  // handler is dropped and the list would never be requested.
  m_pMode->SetSnapshotHandler(boost::bind(&CMMStatsPane::OnSnapshot, this, _1));
  m_pMode->SetChangedHandler(boost::bind(&CMMStatsPane::OnChanged, this));
  m_pMode->SetReadyHandler(boost::bind(&CMMStatsPane::OnReady, this));
  // Headings and fonts are set once the columns exist, and the widths are fitted again after the
  // font changes.
  SetLang(CConfigData::GetInstance()->GetLangue());
  m_wndList.CreateViewListFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  m_wndList.FitAllColumns(FALSE);
  m_pMode->Start();
  return TRUE;
}

void CMMStatsPane::OnReady() {
  auto handle = CAPI_market_making_exchangereq_list::CreateInstance();
  // The model owns the request: the pane's safe close drops it with the model's
  // subscriptions, so a late answer never reaches a closed pane.
  handle->m_pVistor = m_pMode.get();
  handle->m_fnCallback = [this](const boost::shared_ptr<CAPITrait>& answered, boost::function<void()>* closure) {
    // The answer passes through several checks before its data is used. Another handle type is
    // ignored, an error leaves by an exception carrying its number, and a reply of the wrong type
    // or a missing closure ends quietly.
    if (!boost::dynamic_pointer_cast<CAPI_market_making_exchangereq_list>(answered)) return;
    if (answered->m_pRspError != nullptr) throw new CAPIException(answered->m_pRspError->ErrNo);
    const auto* reply = dynamic_cast<const tagMARKET_MAKING_EXCHANGEREQ_LIST_RSP*>(answered->m_pAPIStruct);
    if (reply == nullptr || closure == nullptr) return;
    // The pairs are copied into strings here, so the closure holds no pointer into the reply.
    CMMStatsMode::Pairs pairs;
    for (int i = 0; i < reply->TotalItem && reply->Items != nullptr; ++i) {
      pairs.emplace(PairKey(reply->Items[i].AccountID), PairKey(reply->Items[i].Symbol));
    }
    *closure = [this, pairs] { OnExchangeRequests(pairs); };
  };
  m_pMode->Send(handle);
}

// Remembers the pairs before registering them, so the destructor can undo each registration. An
// empty list registers nothing.
void CMMStatsPane::OnExchangeRequests(const CMMStatsMode::Pairs& pairs) {
  m_Pairs = pairs;
  if (!m_Pairs.empty()) m_pMode->RegisterStatisticsPushes(m_Pairs);
}

// Pushes at 0, 300 and 900 ms share one timer and give one refresh at about 1000 ms; a push at
// 1100 ms starts the next.
void CMMStatsPane::OnChanged() {
  // The first push of a quiet list starts the second; later ones wait for it.
  if (m_bRefreshPending) return;
  m_bRefreshPending = true;
  SetTimer(kRefreshTimer, 1000, nullptr);
}

void CMMStatsPane::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != kRefreshTimer) return;
  // A window timer repeats until killed, so it is stopped after one tick. The flag is cleared
  // before publishing, so the next change can start a new wait.
  KillTimer(kRefreshTimer);
  m_bRefreshPending = false;
  m_pMode->PublishSnapshot();
}

// Replaces the whole row set and repaints without fitting the columns again, so widths set by the
// user are not changed by a refresh.
void CMMStatsPane::OnSnapshot(boost::shared_ptr<Rows> rows) {
  m_pSnapshot = rows;
  m_ListMode.SetData(rows);
  m_wndList.Invalidate(TRUE);
}

void CMMStatsPane::OnSize(UINT nType, int cx, int cy) {
  CPaneDialog::OnSize(nType, cx, cy);
  FitListToPane(*this, m_wndList);
}

void CMMStatsPane::SetLang(int) {
  order_query::LoadChildTexts(*this);
  order_query::ApplyHeadings(m_wndList, kHeadingsText, 3);
  m_wndList.OnLangChange();
}

LRESULT CMMStatsPane::OnSetLang(WPARAM wParam, LPARAM) {
  SetLang(static_cast<int>(wParam));
  return 0;
}

// A new font changes the width of the texts, hence the fit after it.
LRESULT CMMStatsPane::OnSetFontSize(WPARAM wParam, LPARAM) {
  m_wndList.CreateViewListFont(static_cast<int>(wParam));
  m_wndList.FitAllColumns(FALSE);
  return 0;
}

void CMMStatsPane::OnCustomSettingChange() {
  // The setting can change before the list has a window or when its creation failed; it is then
  // skipped.
  if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.OnCustomSettingChange();
}

// The model's address stands for both the list request and the push registrations, which carry it
// as their visitor.
void CMMStatsPane::GetVistors(std::vector<void*>& visitors) {
  m_wndList.Close(visitors);
  visitors.push_back(m_pMode.get());
}
