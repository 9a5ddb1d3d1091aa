// The credit-check resubmission of a new client or trigger order that the server refused
// with error 46 (the user may override) or 51 (mostly only explained): the failed checks are
// explained one by one, and when the user accepts, the stored order goes again as a warned
// order with the user's remark and cover quantity.
#include <cmath>

#include "common_api/comm_data.h"
#include "common_api/credit_reason_format.h"
#include "config_store/res_mgr.h"
#include "mfc/c_time.h"
#include "module/order_ticket_ids.h"
#include "module/order_ticket_module.h"
#include "order_ticket/adv_order_obj.h"
#include "order_ticket/credit_chck_dlg.h"
#include "order_ticket/custom_msg_box.h"
#include "order_ticket/price_text.h"
#include "sender/error_copy.h"
#include "texts/text_fields.h"
#include "torviapi/error_rsp.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/dialog_message.h"

using order_ticket::kCreditCheckRefusal;
using order_ticket::kCreditCheckWarning;

namespace {

using namespace order_ticket_ids;
using order_ticket::LoadOrderTicketString;
using Rows = CCreditReasonFormat::ReasonArray;

// Reason codes compared with nReasonCode. Price and quantity rows are handled in a first pass, the
// other codes in a second, and rows with a code not listed here are passed over.
constexpr int kPriceAndQuantityCheck = 2;
constexpr int kMarginCheck = 3;
constexpr int kPositionLimitCheck = 4;
constexpr int kStaffOrderCheck = 9;
constexpr int kWarnedOrder = 3;
constexpr WCHAR kMarginCheckMark = u'\u597E';

const CSize kBoxSize(229, 150);
const CSize kTallBoxSize(229, 160);

bool IsCompanyOne() { return static_cast<int>(AfxGetCompanyType()) == 1; }

void InformationBox(UINT title, const CString& body, CSize size) {
  TrvMessageBox(nullptr, LoadOrderTicketString(title), body, nullptr, size, kTrvMessageBoxOk, TRUE);
}

bool ConfirmBox(UINT title, const CString& body) {
  return TrvMessageBox(nullptr, LoadOrderTicketString(title), body, nullptr, kBoxSize, kTrvMessageBoxConfirm, TRUE) ==
         IDOK;
}

// For company one, any field but QTY gets the price title here, a trigger price included;
// WarningTitle has a separate title for that one.
UINT RestrictionTitle(const CString& field) {
  if (!IsCompanyOne()) return kRestrictionText;
  return field == u"QTY" ? kQtyRestrictionTitleText : kPriceRestrictionTitleText;
}

UINT WarningTitle(const CString& field) {
  if (!IsCompanyOne()) return kWarningText;
  if (field == u"QTY") return kQtyWarningTitleText;
  if (field == u"TRIGGERPRICE") return kTriggerPriceWarningTitleText;
  return kPriceWarningTitleText;
}

// The price and quantity checks come first: refusals are told, warnings asked. False when
// the user declined a warning.
bool ExplainPriceAndQuantity(int error_no, const Rows& rows, bool& resend) {
  for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
    const CCreditReasonFormat::tagValidReason& row = rows[i];
    if (row.nReasonCode != kPriceAndQuantityCheck) continue;
    if (error_no == kCreditCheckRefusal) {
      InformationBox(RestrictionTitle(row.strField), row.strReason, kBoxSize);
      // Being told of a refusal is not consent: `resend` stays as it was, so refused price and
      // quantity rows alone never send the order.
      continue;
    }
    // One declined warning drops the order, even after earlier ones were accepted.
    if (!ConfirmBox(WarningTitle(row.strField), row.strReason)) return false;
    resend = true;
  }
  return true;
}

void ExplainMarginRestriction(const CString& reason) {
  // The empty test must come first, as the other two read the first character.
  const bool margin = !reason.IsEmpty() && (reason[0] == u'M' || reason[0] == kMarginCheckMark);
  InformationBox(margin ? kMarginRestrictionText : kRestrictionText, reason, kTallBoxSize);
}

// Without a colon ReverseFind gives -1, so Mid(0) returns the whole text; `a:b:12` gives `12`.
CString AfterLastColon(const CString& text) { return text.Mid(text.ReverseFind(u':') + 1); }

// The shortfall is the value of the description's second check item; the box shows it and
// what the description says last.
void ExplainMarginShortfall(const CString& description) {
  // `at` turns negative when no item is left, so a description with a single item leaves the value
  // empty. For `A:1,B:-1500.5` the second item is `B:-1500.5`, the value `-1500.5` and the
  // shortfall shown `1500.50`.
  int at = 0;
  CString token = description.Tokenize(u",", at);
  if (at >= 0) token = description.Tokenize(u",", at);
  CString value = at >= 0 ? AfterLastColon(token) : CString();
  value.Remove(u',');
  CString shortfall;
  shortfall.Format(u"%0.2f", std::fabs(WStringToDoubleNoCommas(std::u16string(value.GetString()))));
  const CString body = LoadOrderTicketString(kMarginBoxShortfallText) + u" : " + shortfall + u"\n" +
                       LoadOrderTicketString(kMarginBoxDetailText) + u" : " + AfterLastColon(description);
  InformationBox(kMarginBoxTitleText, body, kTallBoxSize);
}

// The currency and decimals the credit check dialog shows the order's symbol with.
void SymbolLook(const char* symbol, CString& currency, int& decimals) {
  // Defaults for a symbol with no detail; a detail with an empty currency keeps HKD but still sets
  // the decimals.
  currency = u"HKD";
  decimals = 0;
  const auto detail = CCommData::GetInstance()->GetSymboldetailDB(symbol);
  if (!detail) return;
  const CString ccy = order_ticket::WideFieldText(detail->CCY);
  if (!ccy.IsEmpty()) currency = ccy;
  decimals = detail->DecInPremium;
}

CString Today() { return CTime::GetCurrentTime().Format(u"%Y%m%d"); }

// What the user decided about one refused order.
struct Decision {
  // Stays false until a warning or dialog is accepted, so an error whose rows ask nothing sends
  // nothing.
  bool resend = false;
  // The remark and cover quantity of the last credit check dialog confirmed.
  bool dialog_confirmed = false;
  CString remark;
  int cover_qty = 0;
};

// Cancel leaves `decision` untouched. A later OK replaces an earlier one: cover quantities of 100
// and then 300 resend the order with 300.
template <typename Order>
bool RunCreditCheckDialog(const CCreditReasonFormat::tagValidReason& row, Order& order, Decision& decision) {
  CString currency;
  int decimals = 0;
  SymbolLook(order.Symbol, currency, decimals);
  CCreditChckDlg dialog(nullptr, row.strReason, order, decimals, row.nValue, currency);
  if (dialog.DoModal() != IDOK) return false;
  decision.resend = true;
  decision.dialog_confirmed = true;
  decision.remark = dialog.GetRemark();
  decision.cover_qty = dialog.GetCoverQty();
  return true;
}

}  // namespace

// Price and quantity rows are gone through first, the rest in the order of the parsed reasons. The
// order is sent at most once, after the last row; a null error, another error number, an unknown
// reference or a cancelled question ends it with nothing sent.
void CAdvOrderObj::ResubmitCreditCheckedOrder(const ErrorCopy& error, HWND window, long reference, int cover_qty) {
  if (!error || (error->ErrNo != kCreditCheckWarning && error->ErrNo != kCreditCheckRefusal)) return;
  const tagCLIENT_ORDER_REQUESTCREATE* stored = CCommData::GetInstance()->GetCrateOrderByref(reference);
  if (stored == nullptr) return;
  // A copy: the boxes run the message loop, and the host's store may change meanwhile.
  tagCLIENT_ORDER_REQUESTCREATE order = *stored;
  const int error_no = error->ErrNo;
  const CString description = order_ticket::ErrorDescription(*error);
  Rows rows;
  CCreditReasonFormat::GetInstance()->GetCreditReasonStr(description, rows);

  Decision decision;
  if (!ExplainPriceAndQuantity(error_no, rows, decision.resend)) return;
  for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
    const CCreditReasonFormat::tagValidReason& row = rows[i];
    const int code = row.nReasonCode;
    if (code != kMarginCheck && code != kPositionLimitCheck && code != kStaffOrderCheck) continue;
    order_ticket::ScopedOrderTicketResources resources;
    // What the first three branches leave goes to the credit check dialog: a warning on margin or
    // position limit, and a refusal on a staff order.
    if (error_no == kCreditCheckRefusal && code == kMarginCheck) {
      ExplainMarginRestriction(row.strReason);
      // Takes back a consent given on an earlier row: after error 51 with code 9 accepted and code
      // 3 last, nothing is sent.
      decision.resend = false;
    } else if (error_no == kCreditCheckRefusal && code == kPositionLimitCheck) {
      // Needs the whole description, since the shortfall is read from its second item and not from
      // this row's reason.
      ExplainMarginShortfall(description);
      decision.resend = false;
    } else if (error_no == kCreditCheckWarning && code == kStaffOrderCheck) {
      CCustomCusMsgBox box(nullptr, LoadOrderTicketString(kWarningText), LoadOrderTicketString(kStaffOrderConfirmText));
      // Accepting here consents without a remark or cover quantity, so `dialog_confirmed` stays as
      // it was and the caller's quantity can still apply.
      if (box.DoModal() != IDOK) return;
      decision.resend = true;
    } else if (!RunCreditCheckDialog(row, order, decision)) {
      return;
    }
  }
  if (!decision.resend) return;

  tagCLIENT_ORDER_REQUESTCREATE resent = order;
  resent.Warning = kWarnedOrder;
  // The flag decides, not the amount: with 200 from the caller, a dialog confirmed at 0 sends 0,
  // and 200 goes only when no dialog was confirmed.
  resent.CoverQty = decision.dialog_confirmed ? decision.cover_qty : cover_qty;
  order_ticket::CopyWideField(resent.Comment, decision.remark);
  order_ticket::CopyAnsiField(resent.OrderDate, Today());
  SendOrder(&resent, window);
}

// Follows ResubmitCreditCheckedOrder, but staff order rows are skipped, a refused position limit
// opens the credit check dialog instead of the shortfall box, and no cover quantity comes from the
// caller.
void CAdvOrderObj::ResubmitCreditCheckedTriggerOrder(HWND window, const ErrorCopy& error, long reference) {
  if (!error || (error->ErrNo != kCreditCheckWarning && error->ErrNo != kCreditCheckRefusal)) return;
  const tagTRIGGER_ORDER_REQUESTCREATE* stored = CCommData::GetInstance()->GetCrateTriggerOrderByref(reference);
  if (stored == nullptr) return;
  tagTRIGGER_ORDER_REQUESTCREATE order = *stored;
  const int error_no = error->ErrNo;
  Rows rows;
  CCreditReasonFormat::GetInstance()->GetCreditReasonStr(order_ticket::ErrorDescription(*error), rows);

  Decision decision;
  if (!ExplainPriceAndQuantity(error_no, rows, decision.resend)) return;
  for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
    const CCreditReasonFormat::tagValidReason& row = rows[i];
    const int code = row.nReasonCode;
    if (code != kMarginCheck && code != kPositionLimitCheck) continue;
    order_ticket::ScopedOrderTicketResources resources;
    if (error_no == kCreditCheckRefusal && code == kMarginCheck) {
      ExplainMarginRestriction(row.strReason);
      decision.resend = false;
    } else if (!RunCreditCheckDialog(row, order, decision)) {
      return;
    }
  }
  if (!decision.resend) return;

  tagTRIGGER_ORDER_REQUESTCREATE resent = order;
  resent.Warning = kWarnedOrder;
  // With no dialog confirmed there is no caller's quantity to fall back on, so 0 goes out in place
  // of the stored one.
  resent.CoverQty = decision.dialog_confirmed ? decision.cover_qty : 0;
  order_ticket::CopyWideField(resent.Comment, decision.remark);
  // Today's date goes over the stored expiry date, while the client order road writes OrderDate
  // and keeps the expiry.
  order_ticket::CopyAnsiField(resent.ExpiryDate, Today());
  SendTriggerOrder(&resent, window);
}
