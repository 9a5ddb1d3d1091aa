// The margin preview of an order on show in a confirmation: the request from the order's
// record, and the answer delivered to the window that is still waiting for it.
#include <memory>
#include <utility>

#include <boost/bind/bind.hpp>

#include "common_api/comm_data.h"
#include "common_api/symbol_detail_database.h"
#include "order_ticket/adv_order_obj.h"
#include "order_ticket/price_text.h"
#include "texts/text_fields.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/order_request_replies.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "win32/dialog_message.h"
#include "win32/message_queue.h"
#include "win32/owned_post.h"
#include "win32/window.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

using order_ticket::CopyNarrowField;
using order_ticket::FieldText;
using order_ticket::WideFieldText;

double PriceOf(const char* text, std::size_t width) {
  const CString wide = WideFieldText(text, width);
  return WStringToDoubleNoCommas(std::u16string(wide.GetString(), static_cast<std::size_t>(wide.GetLength())));
}

// The order's expiry date, or on the local futures exchange the contract's trade date.
template <typename Order>
void CopyExpiryDate(tagCLIENT_ORDER_PREVIEWCREATE& preview, const Order& order) {
  if (FieldText(order.Exchange) == "NHK") {
    CopyNarrowField(preview.ExpiryDate,
                    CSymbolDetailDataBase::GetInstance()->GetContractTradeDate(std::string(FieldText(order.Symbol))));
  } else {
    CopyNarrowField(preview.ExpiryDate, FieldText(order.ExpiryDate));
  }
}

// The fields a client order and a trigger order share.
template <typename Order>
void CopyOrderFields(tagCLIENT_ORDER_PREVIEWCREATE& preview, const Order& order) {
  CopyNarrowField(preview.AccountID, FieldText(order.AccountID));
  preview.BuySell = order.BuySell;
  preview.Status = order.Status;
  preview.Qty = order.Qty;
  CopyNarrowField(preview.Symbol, FieldText(order.Symbol));
  CopyNarrowField(preview.Exchange, FieldText(order.Exchange));
  preview.Price = PriceOf(order.Price, sizeof(order.Price));
  CopyNarrowField(preview.SalesRep, FieldText(CCommData::GetInstance()->m_UserLogin.AccountID));
  char16_t comment[sizeof(order.Comment) / sizeof(char16_t)];
  std::memcpy(comment, order.Comment, sizeof(comment));
  comment[std::size(comment) - 1] = u'\0';
  order_ticket::CopyAnsiField(preview.Comment, CString(comment));
  preview.FIFO = order.FIFO;
  preview.From = order.From;
  preview.OI = order.OI;
  preview.OV = order.OV;
  preview.OpenClose = order.OpenClose;
  preview.Warning = order.Warning;
  preview.T_Plus_1 = order.T_Plus_1;
  preview.CoverQty = order.CoverQty;
  preview.ClientInfo = CCommData::GetInstance()->GetClientInfoType(WideFieldText(order.Symbol).GetString(),
                                                                   WideFieldText(order.AccountID).GetString());
  CopyExpiryDate(preview, order);
}

void FillPreview(tagCLIENT_ORDER_PREVIEWCREATE& preview, const tagCLIENT_ORDER_REQUESTCREATE& order) {
  CopyOrderFields(preview, order);
  CopyNarrowField(preview.OrderDate, FieldText(order.OrderDate));
  preview.Reserved1 = order.Reserved1;
  preview.Reserved2 = order.Reserved2;
  std::memcpy(preview.Reserved3, order.Reserved3, sizeof(preview.Reserved3));
}

void FillPreview(tagCLIENT_ORDER_PREVIEWCREATE& preview, const tagTRIGGER_ORDER_REQUESTCREATE& order) {
  CopyOrderFields(preview, order);
  // The trigger order has no trade date of its own: its expiry date's first characters.
  CopyNarrowField(preview.OrderDate, FieldText(order.ExpiryDate).substr(0, sizeof(preview.OrderDate) - 1));
  preview.Reserved1 = PriceOf(order.TriggerPrice, sizeof(order.TriggerPrice));
  preview.Reserved2 = order.TriggerType;
  std::memcpy(preview.Reserved3, order.TriggerTime, sizeof(preview.Reserved3));
}

}  // namespace

int CAdvOrderObj::RequestMarginPreview(HWND window, const tagCLIENT_ORDER_REQUESTCREATE* order,
                                       const tagTRIGGER_ORDER_REQUESTCREATE* trigger_order) {
  if (order == nullptr && trigger_order == nullptr) return 1;
  {
    CCSAutoLock lock(&m_csPreview);
    m_setPreviewWindows.insert(window);
  }
  auto handle = CAPI_client_order_previewcreateField::CreateInstance();
  if (order != nullptr) FillPreview(handle->GetData(), *order);
  if (trigger_order != nullptr) FillPreview(handle->GetData(), *trigger_order);
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CAdvOrderObj::OnMarginPreviewRsp, this, _1, window, _2);
  handle->Request();
  return 0;
}

int CAdvOrderObj::CancelMarginPreview(HWND window) {
  CCSAutoLock lock(&m_csPreview);
  m_setPreviewWindows.erase(window);
  return 1;
}

void CAdvOrderObj::OnMarginPreviewRsp(const Handle& handle, HWND window, UiClosure*) {
  if (dynamic_cast<CAPI_client_order_previewcreateField*>(handle.get()) == nullptr) return;
  bool waiting = false;
  if (const error_rsp* error = handle->m_pRspError) {
    {
      CCSAutoLock lock(&m_csPreview);
      waiting = m_setPreviewWindows.erase(window) > 0;
    }
    // A confirmation that is still open closes as if cancelled: it must not send an order
    // whose margin the server would not tell.
    if (waiting) ::SendMessageW(window, WM_CLOSE, 0, 0);
    throw new CAPIException(error->ErrNo);
  }
  const auto* reply = dynamic_cast<const tagCLIENT_ORDER_PREVIEWCREATE_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr) return;
  // Posted under the lock: a confirmation that stops waiting as it closes finds the margin
  // already in its queue, and frees it.
  CCSAutoLock lock(&m_csPreview);
  waiting = m_setPreviewWindows.erase(window) > 0;
  if (!waiting) {
    // Only the flag lets an answer through to a window that waits no more, once, and never
    // to one that is gone.
    if (m_nPreviewDelivery.exchange(0) == 0 || !::IsWindow(window)) return;
  }
  m_nPreviewDelivery.store(0);
  // A confirmation destroyed with the margin still queued leaves freeing it to the post.
  auto result = std::make_unique<MarginPreviewResult>(
      MarginPreviewResult{reply->TransactionAmount, reply->MarginPercent * reply->ClientMargin});
  win32::PostOwnedWParam(window, WM_MARGIN_PREVIEW, std::move(result));
}
