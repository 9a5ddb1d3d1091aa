#include "account/instrument_voucher/instrument_voucher.h"

#include <algorithm>
#include <cstring>

#include <boost/make_shared.hpp>

#include "account/account_date_texts.h"
#include "account/cash_voucher/cash_voucher_status_strategy.h"
#include "account_record_text.h"
#include "cash_voucher/cash_voucher_texts.h"
#include "module/account_strings.h"
#include "torviapi/packed_fields.h"
#include "torviapi/trade_push_records.h"

namespace {

// A server's digit stamp as "YYYY-MM-DD hh:mm:ss"; empty for an empty or zero stamp. The
// servers' stamp of 14 digits is laid out as it stands, which is what the display form makes
// of it; any other text goes through the display form.
template <std::size_t N>
std::string InstrumentVoucherDateText(const char (&stamp)[N]) {
  const std::size_t length = strnlen(stamp, N);
  const bool digits = length == 14 && std::all_of(stamp, stamp + length, [](char c) { return c >= '0' && c <= '9'; });
  if (digits && std::any_of(stamp, stamp + length, [](char c) { return c != '0'; })) {
    std::string text;
    text.reserve(19);
    text.append(stamp, 4).append(1, '-').append(stamp + 4, 2).append(1, '-').append(stamp + 6, 2);
    text.append(1, ' ').append(stamp + 8, 2).append(1, ':').append(stamp + 10, 2).append(1, ':').append(stamp + 12, 2);
    return text;
  }
  const CString wide = account::WideOf(stamp);
  return account::VoucherWireText(FormatDateTimeByType(wide.GetString(), 0));
}

// The remark field may sit off its type's alignment in a packed record: it is read as bytes.
CString InstrumentVoucherRemark(const void* remark, std::size_t size) {
  return CString(LoadPackedWideText(remark, size));
}

}  // namespace

COLORREF InstrumentVoucherStatusColour(int status) {
  // The cash vouchers' colours for the statuses both kinds have; 12 is no instrument
  // voucher's status.
  if (status < 1 || status > 3) return kCashVoucherDefaultColour;
  return CashVoucherStatusColour(status);
}

CString InstrumentVoucher::GetStatusText() const { return account::VoucherStatusText(m_nVoucherStatus); }

void InstrumentVoucher::SetStatus(int status) {
  m_nVoucherStatus = status;
  m_strStatusText = GetStatusText();
}

void InstrumentVoucher::SetQuantity(int quantity) {
  const std::string text = std::to_string(quantity);
  m_strDepositText = m_nVoucherType == 1 ? text : std::string();
  m_strWithdrawalText = m_nVoucherType == 1 ? std::string() : text;
}

// What the list and history rows share; the status and quantity have other names in each.
template <class Row>
void InstrumentVoucher::TakeListFields(const Row& row, int status, int quantity) {
  m_strVoucherNo = TextOf(row.VoucherNo);
  SetStatus(status);
  m_strAccountID = TextOf(row.AccountID);
  m_strAccountName = TextOf(row.AccountName);
  m_strSymbolNo = TextOf(row.SymbolNo);
  m_strApprovalUserID = TextOf(row.ApprovalUserID);
  m_strRemark = InstrumentVoucherRemark(&row.Remark, sizeof(row.Remark));
  m_nVoucherType = row.VoucherType;
  SetQuantity(quantity);
  m_strRequestBy = TextOf(row.InputUserID);
  m_strDateText = InstrumentVoucherDateText(row.InputDateTime);
  m_strApprovalDateText = InstrumentVoucherDateText(row.ApprovalDateTime);
  m_strDetailsText.clear();
  m_dAmount = row.Amount;
}

void InstrumentVoucher::FillFromListItem(const ListItem& row) { TakeListFields(row, row.VoucherStatus, row.Share); }

void InstrumentVoucher::FillFromListItem(const ClientListItem& row) {
  TakeListFields(row, row.VoucherStatus, row.Share);
}

void InstrumentVoucher::FillFromHistoryItem(const HistoryItem& row) { TakeListFields(row, row.Status, row.Qty); }

void InstrumentVoucher::FillFromPush(const InstrumentVoucherPushFields& push) {
  m_strVoucherNo = TextOf(push.VoucherNo);
  SetStatus(push.VoucherStatus);
  m_strAccountID = TextOf(push.AccountID);
  m_strAccountName.clear();
  m_strSymbolNo = TextOf(push.SymbolNo);
  m_strApprovalUserID = TextOf(push.ApprovalUserID);
  m_strRemark = InstrumentVoucherRemark(&push.Remark, sizeof(push.Remark));
  m_nVoucherType = push.VoucherType;
  SetQuantity(push.Share);
  m_strRequestBy = TextOf(push.RequestBy);
  m_strDateText = InstrumentVoucherDateText(push.VoucherDate);
  m_strApprovalDateText = InstrumentVoucherDateText(push.ApprovalDateTime);
  m_strDetailsText.clear();
  m_dAmount = push.Amount;
}

boost::shared_ptr<InstrumentVoucher> InstrumentVoucher::Clone() const {
  auto copy = boost::make_shared<InstrumentVoucher>(*this);
  copy->m_nAction = 0;
  return copy;
}

bool InstrumentVoucher::Update(const boost::shared_ptr<InstrumentVoucher>& newer) {
  if (!newer) return false;
  m_nVoucherStatus = newer->m_nVoucherStatus;
  m_strStatusText = newer->m_strStatusText;
  m_strApprovalUserID = newer->m_strApprovalUserID;
  m_strApprovalDateText = newer->m_strApprovalDateText;
  m_nAction = 0;
  return true;
}

int InstrumentVoucher::SetAction(bool approve) {
  m_nAction = approve ? 1 : 2;
  return 1;
}
