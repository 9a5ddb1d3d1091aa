#include "order_query/client_auto_reverse_mode.h"

#include <cstring>
#include <string>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "order_query_text.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/auto_reverse_credit_order_replies.h"
#include "ui/widgets/format_double_string.h"
#include "win32/code_page.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

template <std::size_t N>
CString SettingText(const char (&field)[N]) {
  const std::string narrow(field, strnlen(field, N));
  return CString(win32::MultiByteToWide(narrow, CP_THREAD_ACP).c_str());
}

// The text into the field, whole, or false.
template <std::size_t N>
bool StoreWholeText(char (&field)[N], const CString& text) {
  const std::string narrow = win32::WideToMultiByte(text.GetString(), CP_THREAD_ACP);
  if (narrow.size() >= N) return false;
  order_query::StoreText(field, narrow);
  return true;
}

CString SpreadText(int value) { return CString(FormatIntegerToString(value, true).c_str()); }

}  // namespace

CString CClientAutoReverseListItem::GetAccountIDText() const { return SettingText(AccountID); }
CString CClientAutoReverseListItem::GetSymbolText() const { return SettingText(Symbol); }
CString CClientAutoReverseListItem::GetExchangeText() const { return SettingText(Exchange); }
CString CClientAutoReverseListItem::GetBidSpreadText() const { return SpreadText(BidSpread); }
CString CClientAutoReverseListItem::GetAskSpreadText() const { return SpreadText(AskSpread); }

bool CClientAutoReverseListItem::IsSameKey(const CClientAutoReverseListItem& other) const {
  return GetAccountIDText() == other.GetAccountIDText() && GetSymbolText() == other.GetSymbolText() &&
         GetExchangeText() == other.GetExchangeText();
}

bool CClientAutoReverseListItem::FromTexts(const CString& account, const CString& symbol, const CString& exchange,
                                           int bid_spread, int ask_spread, int enable,
                                           CClientAutoReverseListItem* setting) {
  CClientAutoReverseListItem made;
  if (!StoreWholeText(made.AccountID, account) || !StoreWholeText(made.Symbol, symbol) ||
      !StoreWholeText(made.Exchange, exchange)) {
    return false;
  }
  made.BidSpread = bid_spread;
  made.AskSpread = ask_spread;
  made.Enable = enable;
  *setting = made;
  return true;
}

CClientAutoReverseMode::CClientAutoReverseMode()
    : m_pList(boost::make_shared<CClientAutoReverseListContainer>()),
      m_Sender([](const Handle& handle) { handle->Request(); }) {}

CClientAutoReverseMode::~CClientAutoReverseMode() = default;

void CClientAutoReverseMode::Send(const Handle& handle) {
  if (m_Sender) m_Sender(handle);
}

void CClientAutoReverseMode::ReqClientAutoReverseList() {
  m_pList = boost::make_shared<CClientAutoReverseListContainer>();
  const int request = ++m_nLatestList;
  auto handle = CAPI_client_autoreverse_list::CreateInstance();
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CClientAutoReverseMode::OnRspClientAutoReverseList, this, request, _1, _2);
  Send(handle);
}

void CClientAutoReverseMode::OnRspClientAutoReverseList(int request, const Handle& handle, Closure* closure) {
  if (!boost::dynamic_pointer_cast<CAPI_client_autoreverse_list>(handle)) return;
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const tagCLIENT_AUTOREVERSE_LIST_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr) return;
  auto rows = boost::make_shared<CClientAutoReverseListContainer>();
  for (int i = 0; i < reply->TotalItem && reply->Items != nullptr; ++i) {
    const auto& row = reply->Items[i];
    auto item = boost::make_shared<CClientAutoReverseListItem>();
    std::memcpy(item->Exchange, row.Exchange, sizeof(item->Exchange));
    std::memcpy(item->AccountID, row.AccountID, sizeof(item->AccountID));
    std::memcpy(item->Symbol, row.Symbol, sizeof(item->Symbol));
    item->Exchange[sizeof(item->Exchange) - 1] = '\0';
    item->AccountID[sizeof(item->AccountID) - 1] = '\0';
    item->Symbol[sizeof(item->Symbol) - 1] = '\0';
    item->BidSpread = row.BidSpread;
    item->AskSpread = row.AskSpread;
    item->Enable = row.Enable;
    rows->push_back(item);
  }
  if (closure == nullptr) return;
  *closure = [this, request, rows] {
    // A reply overtaken by a later request shows nothing.
    if (request != m_nLatestList.load()) return;
    m_pList = rows;
    if (m_ListResult) m_ListResult(m_pList);
  };
}

void CClientAutoReverseMode::ReqClientAutoReverseUpdate(const CClientAutoReverseListItem& setting) {
  auto handle = CAPI_client_autoreverse_update::CreateInstance();
  tagCLIENT_AUTOREVERSE_UPDATE& record = handle->GetData();
  if (setting.Exchange[0] != '\0') {
    std::memcpy(record.Exchange, setting.Exchange, sizeof(record.Exchange));
  } else if (setting.Symbol[0] != '\0') {
    const std::string symbol(setting.Symbol, strnlen(setting.Symbol, sizeof(setting.Symbol)));
    if (const auto detail = CCommData::GetInstance()->GetSymboldetailDB(symbol.c_str())) {
      order_query::StoreText(record.Exchange,
                             std::string(detail->Exchange, strnlen(detail->Exchange, sizeof(detail->Exchange))));
    }
  }
  record.Exchange[sizeof(record.Exchange) - 1] = '\0';
  std::memcpy(record.Symbol, setting.Symbol, sizeof(record.Symbol));
  record.Symbol[sizeof(record.Symbol) - 1] = '\0';
  record.BidSpread = setting.BidSpread;
  record.AskSpread = setting.AskSpread;
  record.Status = setting.Enable;
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CClientAutoReverseMode::OnRspClientAutoReverseUpdate, this, _1, _2);
  Send(handle);
}

void CClientAutoReverseMode::OnRspClientAutoReverseUpdate(const Handle& handle, Closure* closure) {
  if (!boost::dynamic_pointer_cast<CAPI_client_autoreverse_update>(handle)) return;
  const bool refused = handle->m_pRspError != nullptr;
  if (!refused && handle->m_pAPIStruct == nullptr) return;
  if (closure != nullptr) {
    *closure = [this] {
      if (m_UpdateResult) m_UpdateResult();
    };
  }
  if (refused) throw new CAPIException(handle->m_pRspError->ErrNo);
}
