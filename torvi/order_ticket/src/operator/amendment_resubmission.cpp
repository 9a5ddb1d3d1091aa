// The credit-check resubmission of an amendment the server refused with error 46: the user
// reconfirms the price and quantity warnings and explains the margin and position checks
// with a remark; when anything was confirmed the amendment goes again with that remark.
#include <boost/make_shared.hpp>

#include "common_api/credit_reason_format.h"
#include "common_api/order_row/order_item.h"
#include "module/order_ticket_ids.h"
#include "module/order_ticket_module.h"
#include "operator/operator_requests.h"
#include "order_ticket/credit_chck_dlg.h"
#include "order_ticket/custom_msg_box.h"
#include "order_ticket/order_operator.h"
#include "sender/error_copy.h"
#include "texts/text_fields.h"
#include "torviapi/error_rsp.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "win32/dialog_message.h"

using order_ticket::CopyNarrowField;
using order_ticket::FieldText;
using order_ticket::kWarned;
using order_ticket::TakeAccountAndExchange;
using order_ticket::WideFieldText;

namespace {

using Rows = CCreditReasonFormat::ReasonArray;

constexpr int kPriceAndQuantityCheck = 2;
constexpr int kMarginCheck = 3;
constexpr int kPositionLimitCheck = 4;
constexpr int kWarnedAmendment = 7;

// The reconfirmations of the price and quantity checks; false when the user declined one.
bool Reconfirm(const Rows& rows, bool& confirmed) {
  for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
    if (rows[i].nReasonCode != kPriceAndQuantityCheck) continue;
    CCustomMsgBox box(nullptr, order_ticket::LoadOrderTicketString(order_ticket_ids::kReconfirmationText),
                      rows[i].strReason);
    INT_PTR result = IDCANCEL;
    {
      order_ticket::ScopedOrderTicketResources resources;
      result = box.DoModal();
    }
    if (result != IDOK) return false;
    confirmed = true;
  }
  return true;
}

// The credit check dialogs of the margin and position checks, on `display`; false when the
// user cancelled one. The last remark confirmed wins.
template <typename Display>
bool ExplainChecks(const Rows& rows, Display& display, const COrderItem& item, bool& confirmed, CString& remark) {
  for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
    const CCreditReasonFormat::tagValidReason& row = rows[i];
    if (row.nReasonCode != kMarginCheck && row.nReasonCode != kPositionLimitCheck) continue;
    order_ticket::ScopedOrderTicketResources resources;
    CCreditChckDlg dialog(nullptr, row.strReason, display, item.GetPriceDecimals(), row.nValue,
                          WideFieldText(item.GetRecord().Currency));
    if (dialog.DoModal() != IDOK) return false;
    remark = dialog.GetRemark();
    confirmed = true;
  }
  return true;
}

template <typename Display>
void TakeItemFields(Display& display, const COrderItem& item) {
  const auto& record = item.GetRecord();
  CopyNarrowField(display.AccountID, FieldText(record.AccountID));
  CopyNarrowField(display.Symbol, FieldText(record.Symbol));
  CopyNarrowField(display.Exchange, FieldText(record.Exchange));
  display.BuySell = record.Side;
  display.Status = record.Status;
  display.OV = record.OV;
  display.OI = record.OrdType;
}

void ParseReasons(const error_rsp& error, Rows& rows) {
  CCreditReasonFormat::GetInstance()->GetCreditReasonStr(order_ticket::ErrorDescription(error), rows);
}

// The refusal's checks, on a `Display` of the item that `show_amendment` completes with the
// amendment's values; true when the amendment goes again, `kept` then marked with `warning`
// and carrying the remark.
template <typename Display, typename Amendment, typename ShowAmendment>
bool ConfirmAgain(const error_rsp& error, const COrderItem& item, Amendment& kept, int warning,
                  ShowAmendment show_amendment) {
  Rows rows;
  ParseReasons(error, rows);
  bool confirmed = false;
  if (!Reconfirm(rows, confirmed)) return false;
  Display display;
  TakeItemFields(display, item);
  show_amendment(display);
  CString remark;
  if (!ExplainChecks(rows, display, item, confirmed, remark)) return false;
  if (!confirmed) return false;
  kept.Warning = warning;
  order_ticket::CopyAnsiField(kept.Comment, remark);
  TakeAccountAndExchange(kept, item);
  return true;
}

}  // namespace

void COrderOperator::AmendOrderErro(Item item, const ErrorCopy& error,
                                    boost::shared_ptr<ClientOrderRequestAmendField> kept) {
  item->SetPendingAction(kNothingPending);
  item->SetStatusText(item->GetStatusText());
  if (!error || !kept) return;
  const auto show_amendment = [&kept](tagCLIENT_ORDER_REQUESTCREATE& display) {
    CopyNarrowField(display.Price, FieldText(kept->ToPrice));
    display.Qty = kept->ToQty;
  };
  if (!ConfirmAgain<tagCLIENT_ORDER_REQUESTCREATE>(*error, *item, *kept, kWarnedAmendment, show_amendment)) return;
  SendClientAmendment(item, kept);
  item->SetPendingAction(kAmendmentResent);
}

void COrderOperator::AmendTriggerOrderErro(Item item, const ErrorCopy& error,
                                           boost::shared_ptr<tagTRIGGER_ORDER_REQUESTAMEND> kept) {
  item->SetPendingAction(kNothingPending);
  item->SetStatusText(item->GetStatusText());
  if (!error || !kept) return;
  const auto show_amendment = [&kept](tagTRIGGER_ORDER_REQUESTCREATE& display) {
    CopyNarrowField(display.Price, FieldText(kept->Price));
    CopyNarrowField(display.TriggerPrice, FieldText(kept->TriggerPrice));
    display.Qty = kept->ToQty;
  };
  if (!ConfirmAgain<tagTRIGGER_ORDER_REQUESTCREATE>(*error, *item, *kept, kWarned, show_amendment)) return;
  SendTriggerAmendment(item, kept);
  item->SetPendingAction(kAmendmentResent);
}
