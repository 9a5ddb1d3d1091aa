/*
 * Receives the order history reply, keeps the records whose product class the account may trade,
 * and hands them to the view. InitParam resets the counters and leads, through OnSafeQuit, to the
 * view's SendHistoryRequest. The reply then builds the rows and asks for the symbol detail of each
 * kept row. Two counters, details done and rows kept, decide when the view is told to repaint with
 * the symbols' price formats. Weak pointers let the deferred callbacks end quietly if the document
 * is gone.
 */
#include "order_query/order_history_document.h"

#include <string>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "common_api/safe_close.h"
#include "mfc/view.h"
#include "order_query/order_history_view.h"
#include "order_query_reply_helpers.h"
#include "order_query_text.h"
#include "torviapi/api_handles.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "torviapi/packed_fields.h"
#include "win32/window.h"

using boost::placeholders::_1;

IMPLEMENT_DYNCREATE(COrderHistoryDocument, CDocument)

BEGIN_MESSAGE_MAP(COrderHistoryDocument, CDocument)
END_MESSAGE_MAP()

namespace {

// Whether the product classes (FIO 1, EO 2, GFIO 4) hold the record's.
bool MayTrade(const COrderHistoryItem::Record& record, int classes) {
  // strnlen bounds the read, as a completely filled field has no terminating zero.
  const std::string type(record.AccountType, strnlen(record.AccountType, sizeof(record.AccountType)));
  if (type == "FIO") return (classes & 1) != 0;
  if (type == "EO") return (classes & 2) != 0;
  if (type == "GFIO") return (classes & 4) != 0;
  return false;
}

}  // namespace

std::string COrderHistoryDocument::ShownAccount() {
  CCommData* data = CCommData::GetInstance();
  const std::string opened = data->GetCurAccountID();
  return opened.empty() ? TextOf(data->GetUserLogin().AccountID) : opened;
}

// Packs the privileges into one mask: FIO and GFIO without EO give 1 | 4 = 5. The view picks the
// request's exchange from it, and the reply is filtered by the same bits.
int COrderHistoryDocument::ShownAccountClasses() {
  int gfio = 0;
  int fio = 0;
  int eo = 0;
  CCommData::GetInstance()->GetAccountPrivileges(ShownAccount(), gfio, fio, eo);
  return (fio != 0 ? 1 : 0) | (eo != 0 ? 2 : 0) | (gfio != 0 ? 4 : 0);
}

COrderHistoryDocument::COrderHistoryDocument() = default;
COrderHistoryDocument::~COrderHistoryDocument() = default;

BOOL COrderHistoryDocument::OnNewDocument() { return CDocument::OnNewDocument() ? 1 : 0; }

void COrderHistoryDocument::InitParam() {
  m_nRecordCount = 0;
  m_nDetailCount = 0;
  // INT_MAX stands for a count not yet known, so that the number of finished details cannot match
  // it early.
  m_nKeptCount = INT_MAX;
  SafeCloseWindow2({this}, [self = m_WeakFactory.GetWeakPtr()] {
    if (self) self->OnSafeQuit();
  });
}

void COrderHistoryDocument::OnSafeQuit() {
  if (auto* view = dynamic_cast<COrderHistoryView*>(GetView(RUNTIME_CLASS(COrderHistoryView)))) {
    view->SendHistoryRequest();
  }
}

CView* COrderHistoryDocument::GetView(CRuntimeClass* view_class) {
  POSITION position = GetFirstViewPosition();
  while (position != nullptr) {
    CView* view = GetNextView(position);
    if (view != nullptr && view->IsKindOf(view_class)) return view;
  }
  return nullptr;
}

void COrderHistoryDocument::API_client_order_listhistory_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                                             boost::function<void()>* closure) {
  if (!order_query::IsHandle<CAPI_client_order_listhistory_field>(handle)) return;
  order_query::ThrowIfError(handle);
  const auto* reply = order_query::ReplyOf<tagCLIENT_ORDER_LISTHISTORY_RSP>(handle);
  if (reply == nullptr) return;
  m_nRecordCount = reply->TotalItem;
  m_nKeptCount = INT_MAX;
  auto rows = boost::make_shared<Rows>();
  CCommData* data = CCommData::GetInstance();
  int classes = m_nProductClasses.load();
  // A reply to no request of the view's reads the shown account now.
  if (classes < 0) classes = ShownAccountClasses();
  for (int i = 0; reply->Items != nullptr && i < reply->TotalItem; ++i) {
    const COrderHistoryItem::Record& record = reply->Items[i];
    if (!MayTrade(record, classes)) continue;
    auto row = boost::make_shared<COrderHistoryItem>(record);
    COrderHistoryItem::Record& copy = row->GetRecord();
    const std::string account = TextOf(copy.AccountID);
    if (const auto* detail = data->GetAccountDetail(account)) {
      order_query::StoreText(copy.AccountName, TextOf(detail->AccountName));
    }
    rows->push_back(row);
    // A symbol the cache refuses (none, or too long) is never looked up: its completion
    // counts now, so that the repaint still comes.
    if (!data->GetSymbolDetailFinal(this, TextOf(copy.Symbol),
                                    boost::bind(&COrderHistoryDocument::SetSymdetailForOrder, this, row, _1), true)) {
      SetSymdetailForOrder(row, nullptr);
    }
  }
  m_nKeptCount = static_cast<int>(rows->size());
  // Needed for details that finished inside the loop, while the kept count was still INT_MAX: with
  // 3 rows kept and all 3 done by now, no later completion would post the repaint.
  RepaintWhenComplete();
  // Without a closure the rows do not reach the view; with one, the closure shares their ownership
  // until it has run.
  if (closure == nullptr) return;
  *closure = [self = m_WeakFactory.GetWeakPtr(), rows] {
    if (!self) return;
    if (auto* view = dynamic_cast<COrderHistoryView*>(self->GetView(RUNTIME_CLASS(COrderHistoryView)))) {
      view->SetHistoryItems(rows);
    }
  };
}

// Completes one row, with or without a detail: a null detail leaves the price format as it was but
// still counts, or the two counters would not meet.
bool COrderHistoryDocument::SetSymdetailForOrder(Row row, void* detail) {
  ++m_nDetailCount;
  if (row && detail != nullptr) {
    const auto& symbol = *static_cast<const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP*>(detail);
    row->SetPriceFormat(static_cast<int>(symbol.DecInPremium), symbol.TicksPerPoint);
  }
  RepaintWhenComplete();
  return true;
}

void COrderHistoryDocument::RepaintWhenComplete() {
  if (m_nDetailCount.load() != m_nKeptCount.load()) return;
  // PostMessageW only queues the message, so the completing call need not be on the window's
  // thread. Until the view has registered its window there is nothing to post to.
  if (HWND view = m_hView.load()) ::PostMessageW(view, COrderHistoryView::kRepaint, 0, 0);
}
