/*
 * Fills one kind of voucher item from four wire records, two of lists and two of pushes, and
 * derives the texts and amounts that the panes show. Fields that records share are read by the two
 * Take templates, and each setter adds what its own record has besides. The status moves from 1 to
 * 10 while a decision is under way and back to 1 if that fails. Account type codes are stored
 * together with their texts, which the details text of a transfer then uses.
 */
#include "account/cash_voucher/cash_voucher_item.h"

#include <cstring>

#include <boost/make_shared.hpp>

#include "account/account_date_texts.h"
#include "account/account_number_texts.h"
#include "account_record_text.h"
#include "cash_voucher/cash_voucher_texts.h"
#include "common_api/comm_data.h"
#include "module/account_strings.h"
#include "torviapi/packed_fields.h"
#include "torviapi/trade_push_records.h"

namespace {

template <std::size_t N>
CString VoucherText(const char (&field)[N]) {
  return account::WideOf(field);
}

// A date field of the wire, read through its display form 0. The digits are ASCII, which
// widens byte by byte; any other text goes through the code page.
template <std::size_t N>
COleDateTime VoucherDateOf(const char (&field)[N]) {
  // The extra element keeps the text terminated when the field is full: eight digits in a char[8]
  // leave wide[8] at zero.
  char16_t wide[N + 1] = {};
  for (std::size_t i = 0; i < N && field[i] != 0; ++i) {
    // The cast matters where char is signed: there a byte such as 0xB0 is negative and would pass
    // for ASCII.
    if (static_cast<unsigned char>(field[i]) >= 0x80) return ParseDateTimeDigits(account::WideOf(field).GetString());
    wide[i] = static_cast<char16_t>(field[i]);
  }
  return ParseDateTimeDigits(wide);
}

// These numbers also go out as the margin account type of the details request. An empty or unknown
// code gives 3, which gets no currency or exchange there.
int VoucherMarketOf(const std::string& code) {
  if (code == "FIO") return 0;
  if (code == "EO") return 1;
  if (code == "GFIO") return 2;
  return 3;
}

CString VoucherAmountText(double amount) { return CString(FormatDoubleString(amount, 2, true, true)); }

}  // namespace

int CCashVoucherItem::GetFromAccountType() const { return VoucherMarketOf(m_strFromAccountType); }
int CCashVoucherItem::GetToAccountType() const { return VoucherMarketOf(m_strToAccountType); }
CString CCashVoucherItem::GetAccountTypeText() const { return AccountTypeText(m_strFromAccountType); }

CString account::VoucherStatusText(int status) {
  switch (status) {
    case 1:
      return LoadAccountString(kPendingText);
    case 2:
      return LoadAccountString(kApprovedText);
    case 3:
      return LoadAccountString(kRejectedText);
    case 4:
      return LoadAccountString(kCancelledText);
    default:
      return CString();
  }
}

// Several states share a text: 12 reads as pending like 1, and 5 as cancelled like 4. Status 10,
// set by MarkHandling, has no text and gives an empty string.
CString CCashVoucherItem::GetStatusText() const {
  switch (m_nStatus) {
    case 12:
      return account::VoucherStatusText(1);
    case 5:
      return account::VoucherStatusText(4);
    case 6:
      return account::LoadAccountString(account::kCompletedText);
    default:
      return account::VoucherStatusText(m_nStatus);
  }
}

CString CCashVoucherItem::GetVoucherTypeText() const {
  return CCommData::GetInstance()->GetVouCherTypeStr(static_cast<korvane_common::VouCherTypeType>(m_nVoucherType));
}

CString CCashVoucherItem::GetVoucherSourceText() const {
  return CCommData::GetInstance()->GetVoucherSrcStr(static_cast<korvane_common::VoucherSrcType>(m_nVoucherSrc));
}

// Type 1 counts as plus and every other type as minus: an amount of 500 with type 2 gives -500.
// The cash limit test uses this sign too.
double CCashVoucherItem::GetSignedAmount() const { return m_nVoucherType == 1 ? m_dAmount : -m_dAmount; }

CString CCashVoucherItem::GetSignedAmountText() const { return VoucherAmountText(GetSignedAmount()); }

CString CCashVoucherItem::GetDepositText() const {
  // Type 3, which moves money between two accounts, appears here and in GetWithdrawalText, so its
  // amount fills both columns. An empty text leaves the amount cell undrawn.
  if (m_nVoucherType == 1 || m_nVoucherType == 3 || m_nVoucherType == 11) return VoucherAmountText(m_dAmount);
  return CString();
}

CString CCashVoucherItem::GetWithdrawalText() const {
  if (m_nVoucherType == 2 || m_nVoucherType == 3 || m_nVoucherType == 12) return VoucherAmountText(m_dAmount);
  return CString();
}

CString CCashVoucherItem::GetExportCountText() const {
  return CString(FormatDoubleString(m_nExportCount, 0, false, false));
}

CString CCashVoucherItem::GetExportMark() const { return CString(m_nMarkExport != 0 ? u"X" : u" "); }
CString CCashVoucherItem::GetHistoryMark() const { return CString(m_nArchive != 0 ? u"X" : u" "); }

bool CCashVoucherItem::IsWithinCashLimit() const {
  // A cancelled voucher is outside the limit whatever its amount.
  if (m_nStatus == 4) return false;
  return CCommData::GetInstance()->CompareCashLimit(GetSignedAmount()) != 0;
}

// Returns 1 when the row changed and 0 otherwise, which ChangeNow takes as its sign to notify or
// not. Only status 1 may enter handling, so a second decision on the same row changes nothing: the
// first approval sets 10 with action 1, and a later rejection finds 10 and returns 0.
int CCashVoucherItem::MarkHandling(bool approve) {
  if (m_nStatus != 1) return 0;
  m_nStatus = 10;
  m_nPendingAction = approve ? 1 : 2;
  return 1;
}

int CCashVoucherItem::RestorePending() {
  // Leaves any status but 10 alone, so a result that arrived in the meantime is not turned back to
  // pending.
  if (m_nStatus != 10) return 0;
  m_nStatus = 1;
  return 1;
}

// Takes over the fields listed and leaves the others, among them the voucher number by which
// PutNow found the row. The copied status also ends handling: a row at 10 that receives a push
// with 2 becomes approved.
int CCashVoucherItem::Update(const boost::shared_ptr<CCashVoucherItem>& other) {
  if (!other) return 0;
  m_strAccountID = other->m_strAccountID;
  // Set through the method, not field by field, so the type texts follow the codes.
  SetAccountTypes(other->m_strFromAccountType, other->m_strToAccountType);
  m_strApprovalUser = other->m_strApprovalUser;
  m_ApprovalDateTime = other->m_ApprovalDateTime;
  m_nStatus = other->m_nStatus;
  m_nFillType = other->m_nFillType;
  m_nVoucherType = other->m_nVoucherType;
  m_dAmount = other->m_dAmount;
  m_VoucherDate = other->m_VoucherDate;
  m_InputDateTime = other->m_InputDateTime;
  return 1;
}

boost::shared_ptr<CCashVoucherItem> CCashVoucherItem::Clone() const {
  return boost::make_shared<CCashVoucherItem>(*this);
}

CString CCashVoucherItem::AccountTypeText(const std::string& code) {
  if (code == "FIO") return account::LoadAccountString(account::kHkFuturesText);
  if (code == "EO") return account::LoadAccountString(account::kStockOptionsText);
  if (code == "GFIO") return account::LoadAccountString(account::kGlobalFuturesText);
  return CString();
}

// Must run before the details text is built, because for type 3 that text names both accounts by
// the texts set here.
void CCashVoucherItem::SetAccountTypes(const std::string& from, const std::string& to) {
  m_strFromAccountType = from;
  m_strFromAccountTypeText = AccountTypeText(from);
  m_strToAccountType = to;
  m_strToAccountTypeText = AccountTypeText(to);
}

// What the list, the history and the mark list share.
template <class Item>
void CCashVoucherItem::TakeListFields(const Item& item) {
  m_strAccountID = VoucherText(item.AccountID);
  m_strAccountName = VoucherText(item.AccountName);
  SetAccountTypes(TextOf(item.AccountType), TextOf(item.ToAccountType));
  m_strCurrency = VoucherText(item.Currency);
  // Remark is wide text inside the wire record, so it is loaded by address and size in bytes, not
  // converted like the narrow fields.
  m_strRemark = CString(LoadPackedWideText(&item.Remark, sizeof(item.Remark)));
  m_strApprovalUser = VoucherText(item.ApprovalUserID);
  m_ApprovalDateTime = VoucherDateOf(item.ApprovalDateTime);
  // Flag 0 names the user who entered the voucher and 1 the account itself. Any other value clears
  // the name, so an item that is filled again does not keep the earlier one.
  const int request_by_flag = item.RequestByFlag;
  if (request_by_flag == 0) {
    m_strRequestBy = VoucherText(item.InputUserID);
  } else if (request_by_flag == 1) {
    m_strRequestBy = VoucherText(item.AccountID);
  } else {
    m_strRequestBy.Empty();
  }
  m_nVoucherType = item.VoucherType;
  m_nVoucherSrc = item.VoucherSrc;
  CCommData* cache = CCommData::GetInstance();
  const auto source = static_cast<korvane_common::VoucherSrcType>(m_nVoucherSrc);
  // Only type 3 has two accounts to name: from "FIO" to "EO", the cache gets the futures and the
  // stock options texts. Other types are described by their source alone, so type and source must
  // both be set by now.
  if (m_nVoucherType == 3) {
    m_strDetails = cache->GetVoucherSrcStr(source, static_cast<korvane_common::VouCherTypeType>(m_nVoucherType),
                                           m_strFromAccountTypeText, m_strToAccountTypeText);
  } else {
    m_strDetails = cache->GetVoucherSrcStr(source);
  }
  m_VoucherDate = VoucherDateOf(item.VoucherDate);
  m_InputDateTime = VoucherDateOf(item.InputDateTime);
  m_dAmount = item.Amount;
  m_nStatus = item.Status;
  m_strVoucherNo = VoucherText(item.VoucherNo);
}

// The archive flag comes only from this record and drives GetHistoryMark.
void CCashVoucherItem::SetFromListItem(const CashVoucherItem& item) {
  TakeListFields(item);
  m_nArchive = item.Archive;
}

// Export count, export mark and external number are read only here; the other setters leave them
// as they are.
void CCashVoucherItem::SetFromMarkListItem(const MarkListItem& item) {
  TakeListFields(item);
  m_nExportCount = item.ExportCount;
  m_nMarkExport = item.MarkExport;
  m_strExternalVoucherNo = VoucherText(item.ExternalVoucherNo);
}

// What both pushes share.
template <class Push>
void CCashVoucherItem::TakePushFields(const Push& push) {
  m_strAccountID = VoucherText(push.AccountID);
  // The name is looked up in the common data by account id, not read from the push as the list
  // items' name is.
  m_strAccountName = CCommData::GetInstance()->GetAccountName(TextOf(push.AccountID));
  SetAccountTypes(TextOf(push.AccountType), TextOf(push.ToAccountType));
  m_strCurrency = VoucherText(push.Currency);
  m_strRequestBy = VoucherText(push.RequestBy);
  m_strApprovalUser = VoucherText(push.ApprovalUserID);
  m_strVoucherNo = VoucherText(push.VoucherNo);
  // Overwrites whatever status the item had, including a local 10.
  m_nStatus = push.VoucherStatus;
  m_nVoucherType = push.VoucherType;
  m_nVoucherSrc = push.VoucherSrc;
  m_dAmount = push.Amount;
  m_ApprovalDateTime = VoucherDateOf(push.ApprovalDateTime);
  CCommData* cache = CCommData::GetInstance();
  const auto source = static_cast<korvane_common::VoucherSrcType>(m_nVoucherSrc);
  if (m_nVoucherType == 3) {
    m_strDetails = cache->GetVoucherSrcStr(source, static_cast<korvane_common::VouCherTypeType>(m_nVoucherType),
                                           m_strFromAccountTypeText, m_strToAccountTypeText);
  } else {
    m_strDetails = cache->GetVoucherSrcStr(source);
  }
}

void CCashVoucherItem::SetFromClientVoucherPush(const ClientVoucherPushRsp& push) {
  TakePushFields(push);
  m_strRemark = CString(LoadPackedWideText(&push.Remark, sizeof(push.Remark)));
  m_nFillType = push.FillType;
  m_VoucherDate = VoucherDateOf(push.VoucherDate);
  m_InputDateTime = VoucherDateOf(push.InputDateTime);
}

void CCashVoucherItem::SetFromVoucherPush(const VoucherPushRsp& push) {
  TakePushFields(push);
  const CString decision(LoadPackedWideText(&push.AppRejRemark, sizeof(push.AppRejRemark)));
  // The remark given with the decision wins; the voucher's own remark is used only when there is
  // none.
  m_strRemark = !decision.IsEmpty() ? decision : CString(LoadPackedWideText(&push.Remark, sizeof(push.Remark)));
  // Set to 0 explicitly, so a value from an earlier client push does not remain.
  m_nFillType = 0;
  m_VoucherDate = VoucherDateOf(push.TimeStamp);
  m_InputDateTime = VoucherDateOf(push.VoucherDate);
}
