/*
 * Asks for accounts matching a text, one page at a time, and looks up a single account by id.
 * Search and SearchPage set the text and start row that Ask sends; the reply handler copies the
 * rows into a closure, which ends in OnPage. LookUp stands apart from that paging state and
 * answers through its own callback.
 */
#include "shared_controls/account_id_search.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "mfc/string_conversion.h"
#include "torviapi/api_handles.h"
#include "torviapi/context_api_delegate.h"

namespace {

// Copies at most `limit` bytes (and always leaves room for the terminator) of `text`.
template <std::size_t N>
void Put(char (&field)[N], const std::string& text, std::size_t limit = N - 1) {
  // Longer text is cut silently: "ABCDE" with limit 3 is stored as "ABC" plus the terminator.
  const std::size_t length = std::min({text.size(), limit, N - 1});
  std::memcpy(field, text.data(), length);
  field[length] = '\0';
}

template <std::size_t N>
CString WideOf(const char (&field)[N]) {
  // strnlen keeps the read inside the field even when no terminator is present.
  return CString(CA2W(std::string(field, strnlen(field, N)).c_str()));
}

std::string SignedOnUser() { return CCommData::GetInstance()->m_UserLogin.AccountID; }

// Before the module runs there is no session to ask.
bool CanAsk() { return ContextAPIDelegate::s_ptr != nullptr; }

bool IsZeros(const CString& text) { return text == u"0" || text == u"00" || text == u"000"; }

// "12+" is a short key; a lone "+" is too short and goes to the ordinary search.
bool IsShortKey(const CString& text) { return text.GetLength() >= 2 && text.Right(1) == u"+"; }

}  // namespace

bool CAccountIdSearch::Search(const CString& text) {
  m_strText = text;
  m_nStartIndex = 0;
  m_nTotalCount = 0;
  return Ask();
}

bool CAccountIdSearch::SearchPage(int start) {
  m_nStartIndex = std::max(0, start);
  return Ask();
}

bool CAccountIdSearch::Ask() {
  const CString text = m_strText;
  // False means nothing was sent, but the new text is already stored, so a late reply to the
  // previous text is still dropped.
  if (text.IsEmpty() || IsZeros(text) || !CanAsk()) return false;
  const int start = m_nStartIndex;
  // Text and start are captured by value, so the reply carries the question it answers for OnPage
  // to compare.
  auto on_reply = [this, text, start](const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* reply) {
    // A failed request leaves the closure unset, so m_fnResult is not called.
    if (!reply || handle->m_pRspError) return;
    const auto* page = dynamic_cast<const tagACCOUNT_SEARCH_LIST_RSP*>(handle->m_pAPIStruct);
    if (!page) return;
    std::vector<Account> accounts;
    for (int i = 0; page->Items && i < page->TotalItem; ++i) {
      accounts.emplace_back(WideOf(page->Items[i].AccountID), WideOf(page->Items[i].AccountName));
    }
    // TotalItem counts this page's rows; TableTotalItem is what becomes m_nTotalCount.
    const int total = page->TableTotalItem;
    *reply = [this, text, start, total, accounts] { OnPage(text, start, total, accounts); };
  };
  boost::shared_ptr<CAPITrait> handle;
  if (IsShortKey(text)) {
    auto request = CAPI_shortkey_search_account_list::CreateInstance();
    Put(request->GetData().UserID, SignedOnUser(), 254);
    // Drops only the final plus: "AB+" sends "AB".
    Put(request->GetData().ShortKey, std::string(CW2A(text.Left(text.ReverseFind(u'+')))));
    request->GetData().StartItem = start;
    request->GetData().TotalItem = kPageRows;
    request->m_fnCallback = on_reply;
    handle = request;
  } else {
    auto request = CAPI_account_search_list::CreateInstance();
    Put(request->GetData().HandlingAE, SignedOnUser(), 30);
    Put(request->GetData().SearchName, std::string(CW2A(text)), 99);
    request->GetData().StartItem = start;
    request->GetData().TotalItem = kPageRows;
    request->m_fnCallback = on_reply;
    handle = request;
  }
  handle->m_pVistor = this;
  handle->Request();
  return true;
}

void CAccountIdSearch::OnPage(const CString& text, int start, int total, std::vector<Account> accounts) {
  // A reply to a text typed over, or to another page, is stale.
  if (text != m_strText || start != m_nStartIndex) return;
  // Stored before the callback runs, so the callback already sees the new total.
  m_nTotalCount = total;
  if (m_fnResult) m_fnResult(accounts);
}

bool CAccountIdSearch::LookUp(const CString& id, LookupCallback callback) {
  // On false the callback is never called.
  if (id.IsEmpty() || !CanAsk()) return false;
  auto request = CAPI_ae_associated_account_list_field::CreateInstance();
  Put(request->GetData().HandlingAE, SignedOnUser(), 30);
  Put(request->GetData().AccountID, std::string(CW2A(id)), 29);
  request->m_fnCallback = [callback](const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* reply) {
    // Not found is set first, so each early return below still answers the caller, unlike in Ask.
    if (!reply) return;
    *reply = [callback] { callback(false, CString(), CString()); };
    if (handle->m_pRspError) return;
    const auto* list = dynamic_cast<const tagASSOCIATED_ACCOUNT_LIST_RSP*>(handle->m_pAPIStruct);
    if (!list || list->TotalItem <= 0 || !list->Items) return;
    // The account enters the data cache before the callback's closure is even set.
    CCommData::GetInstance()->AddSubAccount(&list->Items[0]);
    const CString found_id = WideOf(list->Items[0].AccountID);
    const CString name = WideOf(list->Items[0].AccountName);
    *reply = [callback, found_id, name] { callback(true, found_id, name); };
  };
  request->m_pVistor = this;
  request->Request();
  return true;
}
