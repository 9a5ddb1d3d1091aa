/*
 * Turns wide texts into the narrow fields of an order record, sends the record and passes the
 * server's reply on to the reflector. The setters report by their result whether a text fitted.
 * Send expects a record whose symbol and account are already filled, since it looks up the client
 * information from them, and binds the order's number into the reply callback so that the reply
 * can be matched to the order.
 */
#include "order_ticket/order_create_request.h"

#include <cstdio>
#include <ctime>

#include <boost/bind/bind.hpp>

#include "amendment/dialog_answers.h"
#include "common_api/comm_data.h"
#include "order_ticket/adv_order_obj.h"
#include "order_ticket/order_ticket_exports.h"
#include "texts/text_fields.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/order_request_replies.h"
#include "win32/code_page.h"

namespace {

template <std::size_t N>
bool PutText(char (&field)[N], const CString& text, UINT code_page) {
  // The text is converted before it is measured, because the field's limit counts bytes: a
  // double-byte character takes two. On false the field keeps its former content.
  return order_ticket::PutWhole(
      field, win32::WideToMultiByte(std::u16string_view(text.GetString(), text.GetLength()), code_page));
}

}  // namespace

COrderCreateRequest::COrderCreateRequest() : tagCLIENT_ORDER_REQUESTCREATE() {
  Status = 1;
  order_ticket::CopyNarrowField(Exchange, "HKF");
  order_ticket::CopyWideField(Comment, CString(u"midware"));
  FIFO = 0;
  From = 1;
  OI = 2;
  OV = 3;
  OpenClose = 1;
  Warning = 0;
}

bool COrderCreateRequest::SetAccount(const CString& account) { return PutText(AccountID, account, CP_ACP); }

bool COrderCreateRequest::SetSymbol(const CString& symbol) { return PutText(Symbol, symbol, CP_THREAD_ACP); }

bool COrderCreateRequest::SetExchange(const CString& exchange) { return PutText(Exchange, exchange, CP_THREAD_ACP); }

bool COrderCreateRequest::SetPrice(const CString& price) { return PutText(Price, price, CP_THREAD_ACP); }

// Takes seconds since the epoch and stores the local calendar day, so the same moment can give
// another date in another time zone. If the conversion fails, OrderDate stays as it was.
void COrderCreateRequest::SetTradeDate(std::int64_t time) {
  const std::time_t seconds = static_cast<std::time_t>(time);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return;
  char date[40] = {};
  // tm_year counts from 1900 and tm_mon from 0, so 124, 0 and 5 give "20240105".
  std::snprintf(date, sizeof(date), "%04d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  order_ticket::CopyNarrowField(OrderDate, date);
}

COrderMode::COrderMode() : m_pAnswers(std::make_unique<order_amendment::DialogAnswers>(this)) {}

// The reply callback is bound to a bare this, so the answers are dropped before the object goes.
COrderMode::~COrderMode() { m_pAnswers->Drop(); }

unsigned long COrderMode::Send(tagCLIENT_ORDER_REQUESTCREATE* record) {
  // The module's counter: an order of the sender in between takes the next number.
  const unsigned long reference = static_cast<unsigned long>(NextClientOrderReference());
  record->ClientInfo =
      CCommData::GetInstance()->GetClientInfoType(order_ticket::WideFieldText(record->Symbol).GetString(),
                                                  order_ticket::WideFieldText(record->AccountID).GetString());
  // Set before the handle is created: a later change to the record would not reach the handle's
  // copy.
  record->Reference = static_cast<int>(reference);
  // The handle holds its own copy of the record.
  auto handle = CAPI_client_order_requestcreate_field::CreateInstance(*record);
  m_pAnswers->Send(handle, boost::bind(&COrderMode::OnCreateOrderRsp, this, boost::placeholders::_1, reference,
                                       boost::placeholders::_2));
  CAdvOrderObj::Instance().WithReflector(
      [record](AdvanceOrderModule::IAdvanceOrderReflector& reflector) { reflector.OnInsertOrder(record); });
  return reference;
}

void COrderMode::OnCreateOrderRsp(const boost::shared_ptr<CAPITrait>& handle, unsigned long reference,
                                  boost::function<void()>* /*closure*/) {
  // An empty handle fails this cast too, so it is ignored like a handle of another kind.
  if (dynamic_cast<CAPI_client_order_requestcreate_field*>(handle.get()) == nullptr) return;
  // No credit-check road here: every refusal shows the server's text.
  if (const error_rsp* error = handle->m_pRspError) throw new CAPIException(error->ErrNo);
  auto* reply = dynamic_cast<tagCLIENT_ORDER_REQUESTCREATE_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr) return;
  CAdvOrderObj::Instance().WithReflector([reply, reference](AdvanceOrderModule::IAdvanceOrderReflector& reflector) {
    reflector.OnInsertOrderRsp(reply, reference);
  });
}
