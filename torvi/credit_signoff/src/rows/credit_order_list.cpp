#include <cstdio>
#include <string>
#include <string_view>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "credit_signoff/credit_order_item.h"

namespace {

// The number after `prefix` at the start of `token`, as "%d" reads it.
bool ReadTagged(std::u16string_view token, std::u16string_view prefix, int* value) {
  if (token.substr(0, prefix.size()) != prefix) return false;
  std::string digits;
  for (char16_t c : token.substr(prefix.size())) {
    if (c > 0x7f) break;
    digits += static_cast<char>(c);
  }
  return std::sscanf(digits.c_str(), "%d", value) == 1;
}

// The ","-separated token `index` of the part, or empty.
std::u16string_view TokenOf(std::u16string_view part, int index) {
  for (; index > 0; --index) {
    const std::size_t comma = part.find(u',');
    if (comma == std::u16string_view::npos) return {};
    part.remove_prefix(comma + 1);
  }
  return part.substr(0, part.find(u','));
}

// Whether the reason's last quantity check ("CID:4,C:<lots>,...") is within the user's lot
// limit; false without one.
bool WithinLotLimitByReason(const CString& reason) {
  bool within = false;
  std::u16string_view rest(reason.GetString(), static_cast<std::size_t>(reason.GetLength()));
  while (!rest.empty()) {
    const std::size_t bar = rest.find(u'|');
    const std::u16string_view part = rest.substr(0, bar);
    rest.remove_prefix(bar == std::u16string_view::npos ? rest.size() : bar + 1);
    int cid = 0;
    if (part.empty() || !ReadTagged(TokenOf(part, 0), u"CID:", &cid) || cid != 4) continue;
    int lots = 0;
    // A check whose quantity does not read passes nothing.
    within = ReadTagged(TokenOf(part, 1), u"C:", &lots) && CCommData::GetInstance()->CompareLotLimit(lots) != 0;
  }
  return within;
}

template <class Row>
void AppendRows(CAECreditOrderList& list, const tagCLIENT_CREDIT_ORDERS_LIST_RSP* reply) {
  if (reply == nullptr || reply->Items == nullptr) return;
  for (int i = 0; i < reply->TotalItem; ++i) {
    auto row = boost::make_shared<Row>();
    row->SetByListRecord(&reply->Items[i]);
    if (CAECreditOrderList::PassesCreditLimitRule(*row)) list.push_back(row);
  }
}

}  // namespace

bool CAECreditOrderList::PassesCreditLimitRule(const CAECreditOrderItem& row) {
  return WithinLotLimitByReason(row.GetCreditReason()) || !row.IsPendingCredit() || row.IsWithinCreditLimit() != 0;
}

void CAECreditOrderList::SetByPendingList(const tagCLIENT_CREDIT_ORDERS_LIST_RSP* reply) {
  AppendRows<CAECreditOrderItem>(*this, reply);
}

void CAECreditOrderList::SetByHistoryList(const tagCLIENT_CREDIT_ORDERS_LIST_RSP* reply) {
  AppendRows<CAECreditOrderHistoryItem>(*this, reply);
}
