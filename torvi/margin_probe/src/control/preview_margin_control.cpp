/*
 * Symbol checks, previews, position queries and drops pass through here between the pane, the
 * model and the position view. An answer comes back with the account and market it was asked for,
 * and the result handlers compare that pair with the current one before passing it on. Position
 * rows are held as one shared collection, replaced whole by each accepted answer and released
 * before each new query. The position view is made on the first ShowPositions, so the functions
 * that use it must cope with having no view or no window.
 */
#include "margin_probe/preview_margin_control.h"

#include <cstring>
#include <memory>
#include <string>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "margin_probe/position_query_value_dlg.h"
#include "margin_probe/preview_margin_mode.h"
#include "margin_probe/preview_margin_pane.h"
#include "mfc/string_conversion.h"
#include "mfc/win_app.h"
#include "module/margin_probe_ids.h"
#include "module/probe_text.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "win32/message_box.h"

using boost::placeholders::_1;
using boost::placeholders::_2;
using boost::placeholders::_3;
using boost::placeholders::_4;
using margin_probe::Narrow;

namespace {

// Reads at most N characters, so a field that fills its whole array without a terminator is still
// read within bounds.
template <size_t N>
std::string Field(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

}  // namespace

CPreviewMarginControl::CPreviewMarginControl() : m_pModel(std::make_unique<CPreviewMarginMode>()) {}

// The window goes first, while the controller it points to is still whole. Pending symbol look-ups
// are then removed by this address, because their lambdas capture it.
CPreviewMarginControl::~CPreviewMarginControl() {
  if (m_pPositionView != nullptr && m_pPositionView->GetSafeHwnd() != nullptr) m_pPositionView->DestroyWindow();
  m_pPositionView.reset();
  CCommData::GetInstance()->RemoveGetSymbolDetailFinal(this);
  m_fnMarginResult.clear();
  m_strAccount.Empty();
  m_pPositions.reset();
}

// The answer is tied to the row index and to the symbol as it was when asked, not to the order
// object. An early return or a refusal here never runs the callback. A symbol of 49 characters
// still goes to the database check; one of 50 is refused before it.
void CPreviewMarginControl::CheckSymbol(MarketMarginAccountType type, int row, SymbolCheckFunc callback) {
  if (m_pPane == nullptr) return;
  const Order order = m_pPane->GetPreviewMarginOrder(row);
  if (!order) return;
  const std::string symbol = Narrow(order->GetSymbol());
  // A symbol longer than the requests' field is refused, never cut.
  if (symbol.size() > static_cast<size_t>(CPreviewMarginOrder::kMaxSymbolLength) ||
      !CCommData::GetInstance()->GetSymboldetailDB(symbol.c_str())) {
    AfxMessageBox(u"Invalid Symbol", MB_OK);
    order->SetSymbol(CString());
    return;
  }
  const CString wide = order->GetSymbol();
  CCommData::GetInstance()->GetSymbolDetailFinal(
      this, symbol,
      [this, wide, type, row, callback](void* record) {
        return OnSymbolDetail(static_cast<const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP*>(record), wide, type, row,
                              callback);
      },
      true);
}

// Kind and exchange must both fit: kind 1 on "HKF" passes for MARKET_HK_FUTURES but not for
// MARKET_GLOBAL_FUTURES, which needs "NHK"; kind 2 on "HKF" passes only for
// MARKET_HK_STOCK_OPTIONS.
bool CPreviewMarginControl::IsSymbolOfMarket(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& record,
                                             MarketMarginAccountType type) {
  const int kind = CCommData::judgeFutureOrOption(record.StatusFlag);
  const std::string exchange = Field(record.Exchange);
  if (kind == 1) {
    return (type == korvane_common::MARKET_HK_FUTURES && exchange == "HKF") ||
           (type == korvane_common::MARKET_GLOBAL_FUTURES && exchange == "NHK");
  }
  return kind == 2 && type == korvane_common::MARKET_HK_STOCK_OPTIONS && exchange == "HKF";
}

// The return value tells whether a detail was found, not whether the market accepts it: a symbol
// of another market gives the callback false with 0 decimals, yet returns true.
bool CPreviewMarginControl::OnSymbolDetail(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* record, CString symbol,
                                           MarketMarginAccountType type, int row, SymbolCheckFunc callback) {
  if (record == nullptr || record->TotalItem == 0) {
    if (callback) callback(false, symbol, type, 0, row);
    return false;
  }
  const bool accepted = IsSymbolOfMarket(*record, type);
  if (callback) callback(accepted, symbol, type, accepted ? record->DecInPremium : 0, row);
  return true;
}

void CPreviewMarginControl::Preview(const Orders& orders) {
  if (!m_strAccount.IsEmpty()) m_pModel->PreviewPortFolio(m_strAccount, m_nMarketType, orders);
}

void CPreviewMarginControl::QueryLastPrices(const Orders& orders) { m_pModel->ReqSymbolLastPrice(orders); }

// The caller's function is kept here and the model is given OnPreviewResult instead, so that each
// answer passes the account and market test first.
void CPreviewMarginControl::SetMarginResultFunc(MarginResultFunc func) {
  m_fnMarginResult = std::move(func);
  m_pModel->SetPreviewPortFolioResultFunc(boost::bind(&CPreviewMarginControl::OnPreviewResult, this, _1, _2, _3, _4));
}

// Goes to the model directly, without that test; the answer carries the order it belongs to.
void CPreviewMarginControl::SetLastPriceFunc(LastPriceFunc func) {
  m_pModel->SetSymbolLastPriceResultFunc(std::move(func));
}

// If the user changes market while a preview is pending, its late answer no longer matches and is
// dropped.
void CPreviewMarginControl::OnPreviewResult(CString account, MarketMarginAccountType type, CString margin,
                                            CString options) {
  if (account == m_strAccount && type == m_nMarketType && m_fnMarginResult) m_fnMarginResult(margin, options);
}

void CPreviewMarginControl::OnPositionResult(CString account, MarketMarginAccountType type, Positions values) {
  if (account != m_strAccount || type != m_nMarketType || m_pPositionView == nullptr) return;
  // Stored before the view is told, since the count passed below is read from the new collection.
  m_pPositions = values;
  if (m_pPositionView->GetSafeHwnd() != nullptr) m_pPositionView->SetItemCount(GetPositionCount());
}

// The view must exist; callers check that. Old rows are dropped before the request goes out, so
// the previous account's or market's positions are not shown while the answer is awaited.
void CPreviewMarginControl::RequeryPositions() {
  m_pPositions.reset();
  if (m_pPositionView->GetSafeHwnd() != nullptr) m_pPositionView->Clear();
  m_pModel->ReqPositionQueryValue(m_strAccount, m_nMarketType);
}

void CPreviewMarginControl::ShowPositions() {
  if (m_strAccount.IsEmpty()) return;
  // Created once and reused, as closing only hides it. Every call queries again, even when the
  // window is already open.
  if (m_pPositionView == nullptr) {
    m_pPositionView = std::make_unique<CPositionQueryValueDlg>(this, nullptr);
    m_pPositionView->Create(margin_probe_ids::kPositionViewTemplate, nullptr);
    m_pModel->SetPositionQueryValueResultFunc(boost::bind(&CPreviewMarginControl::OnPositionResult, this, _1, _2, _3));
  }
  if (m_pPositionView->GetSafeHwnd() != nullptr) m_pPositionView->ShowWindow(SW_SHOW);
  RequeryPositions();
}

// Account and market are both brought up to date before the query, which sends them as a pair. A
// hidden view is not queried here; ShowPositions does that when it is next opened.
void CPreviewMarginControl::SetAccount(const CString& account) {
  m_strAccount = account;
  if (m_pPane != nullptr) m_nMarketType = static_cast<MarketMarginAccountType>(m_pPane->GetMarginAccountType());
  if (m_pPositionView != nullptr && m_pPositionView->GetSafeHwnd() != nullptr && m_pPositionView->IsWindowVisible()) {
    RequeryPositions();
  }
}

void CPreviewMarginControl::SetMarketType(MarketMarginAccountType type) {
  m_nMarketType = type;
  // Unlike SetAccount, this queries again even while the view is hidden.
  if (m_pPositionView != nullptr) RequeryPositions();
}

// The returned pointer shares ownership, so a row stays valid after a newer answer replaces the
// collection.
boost::shared_ptr<const CPositionQueryValue> CPreviewMarginControl::GetPositionValue(int row) const {
  if (!m_pPositions || row < 0 || row >= static_cast<int>(m_pPositions->size())) return {};
  return (*m_pPositions)[row];
}

void CPreviewMarginControl::InsertSymbol(const CString& text) {
  if (m_pPane != nullptr) m_pPane->InsertSymbol(text);
}

void CPreviewMarginControl::InsertSelectedPositions() {
  if (m_pPositionView == nullptr || m_pPositionView->GetSafeHwnd() == nullptr || m_pPane == nullptr) return;
  std::vector<boost::shared_ptr<const CPositionQueryValue>> selected;
  m_pPositionView->GetSelectedValues(selected);
  if (selected.empty()) return;
  Orders orders;
  MakePreviewOrders(selected, orders);
  m_pPane->InsertPreivewMargins(orders);
}

// Appends to the orders already in the list and skips null positions.
void CPreviewMarginControl::MakePreviewOrders(
    const std::vector<boost::shared_ptr<const CPositionQueryValue>>& positions, Orders& orders) {
  for (const auto& position : positions) {
    if (!position) continue;
    auto order = boost::make_shared<CPreviewMarginOrder>();
    order->SetSymbol(position->GetSymbol());
    order->SetPrice(position->GetOpenPrice());
    order->SetQtyText(position->GetQtyText());
    // The two classes code the side differently: a position's 1 becomes 0 (buy), and any other
    // value becomes 1 (sell).
    order->SetBuySell(position->GetBuySell() == 1 ? 0 : 1);
    order->SetDecInPremium(position->GetDecimals());
    // These orders do not go through CheckSymbol, and without this flag IsCompleted would not
    // accept them.
    order->SetValidSymbol(true);
    orders.push_back(order);
  }
}

// Both addresses are needed: the model is the visitor of its own requests, and this object is the
// one CheckSymbol registers its look-ups under.
void CPreviewMarginControl::GetVistors(std::vector<void*>& visitors) {
  visitors.push_back(m_pModel.get());
  visitors.push_back(this);
}

void CPreviewMarginControl::OnCustomerSettingChange() {
  if (m_pPositionView != nullptr && m_pPositionView->GetSafeHwnd() != nullptr)
    m_pPositionView->OnCustomerSettingChange();
}

// The language number is not used; the view's SetLang takes none.
void CPreviewMarginControl::SetLang(int) {
  if (m_pPositionView != nullptr && m_pPositionView->GetSafeHwnd() != nullptr) m_pPositionView->SetLang();
}

void CPreviewMarginControl::SetFont(int size) {
  if (m_pPositionView != nullptr && m_pPositionView->GetSafeHwnd() != nullptr) m_pPositionView->SetFont(size);
}
