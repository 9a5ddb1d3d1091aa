#include "credit_signoff/credit_order_item.h"

#include <cfloat>
#include <cstdio>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "common_api/credit_reason_format.h"
#include "config_store/config_data.h"
#include "credit_fields.h"
#include "credit_texts.h"
#include "torviapi/parse_compact_date_time.h"
#include "torviapi/trade_push_records.h"
#include "ui/widgets/format_double_string.h"

using credit_fields::Wide;

namespace {

// The reply's and the push's date-time texts as date-times (invalid when they do not parse).
COleDateTime DateTimeOf(const CString& text) { return ParseCompactDateTime(text.GetString()); }

template <std::size_t N>
CString Upper(const char (&field)[N]) {
  CString text = Wide(field);
  text.MakeUpper();
  return text;
}

CString IntText(int value) {
  CString text;
  text.Format(u"%d", value);
  return text;
}

constexpr int kAtAuctionOrder = 1;

// The decision's subject by the order's action type.
int ActionOfAmendment(int actionType, int triggerOrder) {
  using Item = CAECreditOrderItem;
  switch (actionType) {
    case 0:
      return triggerOrder == 1 ? Item::kActionTriggerOrder : Item::kActionNewOrder;
    case 1:
      return Item::kActionAmendQty;
    case 2:
      return Item::kActionAmendPrice;
    case 3:
      return Item::kActionAmendPriceQty;
    case 4:
      return Item::kActionChangeStatus;
    case 5:
    case 6:
      return Item::kActionCancel;
    default:
      return Item::kActionNone;
  }
}

}  // namespace

std::u16string FormatCreditPrice(double value, int decimals, bool showZero, bool group) {
  // With separators the text is the lists' amount text; without, the digits stand as printed
  // (a small loss keeps its sign).
  if (group) return FormatDoubleString(value, decimals, showZero, true);
  if (value == DBL_MAX) return std::u16string();
  const bool about_zero = value > -0.0000001 && value < 0.0000001;
  if (about_zero && !showZero) return std::u16string();
  if (about_zero) value = 0;
  const int places = decimals < 0 ? 0 : (decimals > 15 ? 15 : decimals);
  char text[400];
  std::snprintf(text, sizeof(text), "%.*f", places, value);
  const std::string narrow(text);
  return std::u16string(narrow.begin(), narrow.end());
}

CAECreditOrderItem::CAECreditOrderItem() {
  m_InputDateTime.SetStatus(COleDateTime::valid);
  m_AppRejDateTime.SetStatus(COleDateTime::valid);
}

CAECreditOrderItem::CAECreditOrderItem(const CAECreditOrderItem& other) = default;

CAECreditOrderItem::~CAECreditOrderItem() = default;

boost::shared_ptr<CAECreditOrderItem> CAECreditOrderItem::Clone() const {
  return boost::make_shared<CAECreditOrderItem>(*this);
}

void CAECreditOrderItem::TakeSymbolDecimals() {
  m_nPriceDecimals = 2;
  const std::string symbol = credit_fields::Narrow(m_strSymbol);
  if (symbol.empty()) return;
  const auto detail = CCommData::GetInstance()->GetSymboldetailDB(symbol.c_str());
  if (detail) m_nPriceDecimals = detail->DecInPremium;
}

void CAECreditOrderItem::FormatAmounts(int actionType, bool atAuction, double price, int qty, double fromPrice,
                                       double toPrice, int fromQty, int toQty) {
  const bool quantities = actionType == 1 || actionType == 3;
  const bool prices = actionType == 2 || actionType == 3;
  if (quantities) {
    m_strFromQty = IntText(fromQty);
    m_strToQty = IntText(toQty);
  }
  if (prices) {
    m_strFromPrice = CString(FormatCreditPrice(fromPrice, m_nPriceDecimals, true, true));
    m_strToPrice = CString(FormatCreditPrice(toPrice, m_nPriceDecimals, true, true));
  }
  if (!quantities && !prices) {
    m_strPrice = atAuction ? CString(u"AO") : CString(FormatCreditPrice(price, m_nPriceDecimals, true, true));
    m_strQty = CString(FormatIntegerToString(qty, true));
  }
}

void CAECreditOrderItem::FormatMargins() {
  if (m_strCreditReason.IsEmpty()) return;
  double amount = DBL_MAX;
  double ratio = DBL_MAX;
  CCreditReasonFormat::GetInstance()->GetMarginValue(m_strCreditReason, &amount, &ratio);
  if (amount != DBL_MAX) m_strMargin = CString(FormatCreditPrice(amount, m_nPriceDecimals, false, false));
  if (ratio != DBL_MAX) {
    m_strMarginPercent = CString(FormatCreditPrice(ratio * 100, m_nPriceDecimals, true, true));
    m_strMarginPercent += u"%";
  }
}

void CAECreditOrderItem::SetByListRecord(const tagCLIENT_CREDIT_ORDERS_LIST_RSP::_ItemDataStream* item) {
  if (item == nullptr) return;
  m_strExchange = Wide(item->Exchange);
  m_strOrderNo = Upper(item->OrderNo);
  m_strSymbol = Wide(item->Symbol);
  m_strListCurrency = Wide(item->Currency);
  m_strHandlingAE = Upper(item->HandlingAE);
  m_strSalesRep = Upper(item->SalesRep);
  m_strOrdTypeText = Wide(item->OrdTypeText);
  m_strExpiryDate = Wide(item->ExpiryDate);
  m_strOrderDateTime = Wide(item->OrderDateTime);
  m_strAccountID = Upper(item->AccountID);
  m_strRequestBy = Upper(item->RequestBy);
  m_strAppRejBy = Wide(item->AppRejBy);
  m_strCurrency = Wide(item->Currency);
  m_strAccountType = Upper(item->AccountType);
  m_strRemark = credit_fields::WideField(item->Remark);
  m_strAppRejComment = Wide(item->AppRejComment);
  m_InputDateTime = DateTimeOf(Wide(item->InputDateTime));
  m_AppRejDateTime = DateTimeOf(Wide(item->AppRejDateTime));
  TakeSymbolDecimals();
  m_strAccountName = Wide(item->AccountName);
  if (m_strAccountName.IsEmpty()) {
    const auto* account = CCommData::GetInstance()->GetAccountDetail(credit_fields::Narrow(m_strAccountID));
    if (account != nullptr) m_strAccountName = Wide(account->AccountName);
  }
  m_nBuySell = item->BuySell;
  m_nOrderStatus = m_nSavedOrderStatus = item->Status;
  m_nLeavesQty = item->LeavesQty;
  m_nOrdType = item->OrdType;
  m_nOV = item->OV;
  m_nOpenClose = item->OpenClose;
  m_nFIFO = item->FIFO;
  m_nSymbolType = item->SymbolType;
  m_nCreditSeqNo = item->CreditSeqNo;
  m_nTriggerOrder = item->TriggerOrder;
  m_nCreditStatus = item->CreditStatus;
  m_dCreditAmount = item->CreditAmount;
  m_nActionType = m_nSavedActionType = item->AmendActionType;
  m_nAmendRetStatus = 0;
  FormatAmounts(item->AmendActionType, item->OrdType == kAtAuctionOrder, item->Price, item->Qty, item->FromPrice,
                item->ToPrice, item->FromQty, item->ToQty);
  m_strCreditReason = Wide(item->CreditReason);
  FormatMargins();
}

void CAECreditOrderItem::SetByCreditOrderPush(const tagCREDIT_ORDER_PUSH_RSP* push) {
  if (push == nullptr) return;
  m_strExchange = Wide(push->Exchange);
  m_strOrderNo = Upper(push->OrderNo);
  m_strSymbol = Wide(push->Symbol);
  m_strHandlingAE = Wide(push->HandlingAE);
  m_strSalesRep = Wide(push->SalesRep);
  m_strAccountName = Wide(push->AccountName);
  m_strAccountID = Upper(push->AccountID);
  m_strRequestBy = Upper(push->RequestBy);
  m_strAppRejBy = Wide(push->AppRejBy);
  m_strCurrency = Wide(push->Currency);
  m_strRemark = credit_fields::WideField(push->Comment);
  m_InputDateTime = DateTimeOf(Wide(push->InputDate));
  m_AppRejDateTime = DateTimeOf(Wide(push->AppRejDateTime));
  TakeSymbolDecimals();
  m_nBuySell = push->BuySell;
  m_nOrderStatus = m_nSavedOrderStatus = push->Status;
  m_nOV = push->OV;
  m_nCreditSeqNo = push->CreditSeqNo;
  m_dCreditAmount = push->CreditAmount;
  m_nActionType = m_nSavedActionType = push->ActionType;
  m_nAmendRetStatus = push->AmendRetStatus;
  FormatAmounts(push->ActionType, push->OI == kAtAuctionOrder, push->Price, push->Qty, push->FromPrice, push->ToPrice,
                push->FromQty, push->ToQty);
  m_strCreditReason = Wide(push->ErrDesc);
  FormatMargins();
}

void CAECreditOrderItem::UpdateByCreditOrderPush(const boost::shared_ptr<CAECreditOrderItem>& pushed) {
  if (!pushed) return;
  m_nCreditSeqNo = pushed->m_nCreditSeqNo;
  m_nOrderStatus = pushed->m_nOrderStatus;
  m_nAmendRetStatus = pushed->m_nAmendRetStatus;
  m_strAppRejBy = pushed->m_strAppRejBy;
  m_strCreditReason = pushed->m_strCreditReason;
  m_AppRejDateTime = pushed->m_AppRejDateTime;
  m_nActionType = pushed->m_nActionType;
  m_strAppRejComment = pushed->m_strAppRejComment;
  if (!pushed->m_strMargin.IsEmpty()) m_strMargin = pushed->m_strMargin;
  if (!pushed->m_strMarginPercent.IsEmpty()) m_strMarginPercent = pushed->m_strMarginPercent;
  const int status = m_nOrderStatus;
  if ((status >= 9 && status <= 13) || status == 23) {
    m_nSavedOrderStatus = status;
    m_nSavedActionType = pushed->m_nActionType;
    if (m_nSavedActionType >= 1 && m_nSavedActionType <= 3) {
      m_strFromPrice = pushed->m_strFromPrice;
      m_strToPrice = pushed->m_strToPrice;
      m_strFromQty = pushed->m_strFromQty;
      m_strToQty = pushed->m_strToQty;
      m_strPrice.Empty();
      m_strQty.Empty();
    }
  }
}

int CAECreditOrderItem::GetCreditOrderAction() const {
  switch (m_nSavedOrderStatus) {
    case 9:
    case 10:
      return kActionNewOrder;
    case 23:
      return kActionTriggerOrder;
    case 30:
    case 31:
    case 32:
      return kActionMarketMaking;
    default:
      break;
  }
  return ActionOfAmendment(m_nSavedActionType, m_nTriggerOrder);
}

int CAECreditOrderItem::GetCreditStatus() const {
  const int status = m_nOrderStatus;
  if (status == kHandlingStatus) return kCreditProcessing;
  if ((status >= 9 && status <= 13) || status == 23 || (status >= 30 && status <= 35)) return kCreditPending;
  switch (m_nActionType) {
    case 5:
    case 6:
      return kCreditCancelled;
    case 11:
      return kCreditApproved;
    case 12:
      return kCreditRejected;
    default:
      return kCreditUnknown;
  }
}

int CAECreditOrderHistoryItem::GetCreditOrderAction() const {
  return ActionOfAmendment(m_nSavedActionType, m_nTriggerOrder);
}

int CAECreditOrderHistoryItem::GetCreditStatus() const {
  switch (m_nCreditStatus) {
    case 1:
      return kCreditApproved;
    case 2:
      return kCreditRejected;
    case 3:
    case 4:
      return kCreditCancelled;
    default:
      return kCreditUnknown;
  }
}

CString CAECreditOrderItem::GetActionText() const { return credit_texts::ActionText(GetCreditOrderAction()); }

CString CAECreditOrderItem::GetCreditStatusText() const { return credit_texts::CreditStatusText(GetCreditStatus()); }

bool CAECreditOrderItem::IsPendingCredit() const {
  switch (m_nOrderStatus) {
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 23:
    case 30:
    case 31:
    case 32:
      return true;
    default:
      return false;
  }
}

int CAECreditOrderItem::IsWithinCreditLimit() const {
  return CCommData::GetInstance()->CompareCreditLimit(m_dCreditAmount);
}

int CAECreditOrderItem::GetMarginAccountType() const {
  if (m_strAccountType.CompareNoCase(u"FIO") == 0) return 0;
  if (m_strAccountType.CompareNoCase(u"EO") == 0) return 1;
  if (m_strAccountType.CompareNoCase(u"GFIO") == 0) return 2;
  return -1;
}

int CAECreditOrderItem::MarkHandling() {
  if (!IsPendingCredit()) return 0;
  m_nOrderStatus = kHandlingStatus;
  return 1;
}

int CAECreditOrderItem::UnmarkHandling() {
  if (m_nOrderStatus != kHandlingStatus) return 0;
  m_nOrderStatus = m_nSavedOrderStatus;
  return 1;
}

void CAECreditOrderItem::SetAccountType(const char* type) {
  m_strAccountType = type == nullptr ? CString() : Wide(type, std::char_traits<char>::length(type));
}

CString CAECreditOrderItem::GetBuySellText() const {
  return CCommData::GetInstance()->GetBuyOrSellStr(static_cast<korvane_common::BuySellType>(m_nBuySell));
}

CString CAECreditOrderItem::GetOVText() const {
  return CCommData::GetInstance()->GetOVTypeString(static_cast<korvane_common::OVType>(m_nOV), 0);
}

CString CAECreditOrderItem::GetInputDateTimeText() const {
  if (m_InputDateTime.GetStatus() != COleDateTime::valid) return CString();
  return CConfigData::GetInstance()->GetDateTimeStr(m_InputDateTime);
}

CString CAECreditOrderItem::GetAppRejDateTimeText() const {
  if (m_AppRejDateTime.GetStatus() != COleDateTime::valid) return CString();
  return CConfigData::GetInstance()->GetDateTimeStr(m_AppRejDateTime);
}
