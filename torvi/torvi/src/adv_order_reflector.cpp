#include "torvi/adv_order_reflector.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "common_api/comm_data.h"
#include "mfc/c_time.h"
#include "order_ticket/adv_order_obj.h"
#include "torvi/module_hooks.h"
#include "torviapi/replies/order_request_replies.h"
#include "torviapi/replies/sign_on_order_replies.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "win32/code_page.h"

namespace {

constexpr int kCoverCallKind = 2;

std::string_view FieldText(const char* field, std::size_t width) {
  const void* end = std::memchr(field, '\0', width);
  return std::string_view(field, end != nullptr ? static_cast<const char*>(end) - field : width);
}

template <std::size_t N, std::size_t M>
void CopyField(char (&to)[N], const char (&from)[M]) {
  const std::string_view text = FieldText(from, M);
  const std::size_t count = text.size() < N - 1 ? text.size() : N - 1;
  text.copy(to, count);
  to[count] = '\0';
}

// The wide text in the thread's ANSI code page, as much of it as the field holds with its
// terminator, cut between characters.
template <std::size_t N>
void CopyAnsiField(char (&to)[N], const char16_t* text, std::size_t width) {
  std::size_t length = 0;
  while (length < width && text[length] != u'\0') ++length;
  std::u16string_view wide(text, length);
  std::string ansi = win32::WideToMultiByte(wide, CP_ACP);
  while (ansi.size() > N - 1 && !wide.empty()) {
    wide.remove_suffix(wide.size() >= 2 && wide.back() >= 0xDC00 && wide.back() <= 0xDFFF ? 2 : 1);
    ansi = win32::WideToMultiByte(wide, CP_ACP);
  }
  ansi.copy(to, ansi.size());
  to[ansi.size()] = '\0';
}

template <std::size_t N>
void CopyText(char (&to)[N], std::string_view text) {
  const std::size_t count = text.size() < N - 1 ? text.size() : N - 1;
  text.copy(to, count);
  to[count] = '\0';
}

}  // namespace

CAdvOrderReflector::CAdvOrderReflector(CMainFrame* owner) : m_pOwner(owner) { init(); }

// Unbound while still whole: a reply being reflected on the API thread ends first.
CAdvOrderReflector::~CAdvOrderReflector() { CAdvOrderObj::Instance().ForgetReflector(this); }

int CAdvOrderReflector::WriteLog(LPCWSTR) { return 1; }

int CAdvOrderReflector::OnInsertOrder(tagCLIENT_ORDER_REQUESTCREATE* request) {
  CCommData::GetInstance()->AddCreatedOrder(request);
  return 0;
}

int CAdvOrderReflector::OnInsertOrderRsp(tagCLIENT_ORDER_REQUESTCREATE_RSP* reply, unsigned long reference) {
  if (reply == nullptr) return 0;
  CCommData* data = CCommData::GetInstance();
  data->UpdateCreateOrder(reply, reference);
  const std::string order_no(FieldText(reply->OrderNo, sizeof(reply->OrderNo)));
  delete data->GetOrderItemByOrderNo(order_no.c_str());
  return 0;
}

int CAdvOrderReflector::OnInsertTriggerOrder(tagTRIGGER_ORDER_REQUESTCREATE* request) {
  CCommData::GetInstance()->AddCreatedTriggerOrder(request);
  return 0;
}

int CAdvOrderReflector::OnInsertTriggerOrderRsp(tagTRIGGER_ORDER_REQUESTCREATE_RSP* reply, long reference) {
  if (reply == nullptr) return 0;
  const tagTRIGGER_ORDER_REQUESTCREATE* request = CCommData::GetInstance()->GetCrateTriggerOrderByref(reference);
  if (request == nullptr) return 0;
  const auto row = TriggerRow(*request, *reply);
  if (const auto& add = ModuleHooks().add_created_trigger_row) {
    add(std::string(FieldText(request->AccountID, sizeof(request->AccountID))), row);
  }
  return 0;
}

tagCLIENT_ORDER_LISTHISTORY_RSP::_ItemDataStream CAdvOrderReflector::TriggerRow(
    const tagTRIGGER_ORDER_REQUESTCREATE& request, const tagTRIGGER_ORDER_REQUESTCREATE_RSP& reply) {
  tagCLIENT_ORDER_LISTHISTORY_RSP::_ItemDataStream row{};
  CopyField(row.OrderNo, reply.OrderNo);
  row.Status = reply.OrderStatus;
  CopyField(row.AccountID, request.AccountID);
  CopyField(row.Exchange, request.Exchange);
  row.Side = request.BuySell;
  CopyField(row.Symbol, request.Symbol);
  row.Qty = request.Qty;
  row.LeavesQty = request.Qty;
  row.Price = PriceOfText(request.Price, sizeof(request.Price));
  row.ExePrice = row.Price;
  CopyAnsiField(row.Comment, request.Comment, std::size(request.Comment));
  const CString now = CTime::GetCurrentTime().Format(u"%Y%m%d%H%M%S");
  CopyText(row.InpDatetime, win32::WideToMultiByte(std::u16string_view(now.GetString(), now.GetLength()), CP_ACP));
  const logon_rsp& user = CCommData::GetInstance()->GetUserLogin();
  CopyText(row.HandlingAE, FieldText(user.AccountID, sizeof(user.AccountID)));
  CopyField(row.ExeDateTime, request.TriggerTime);
  row.OrdType = request.OI;
  row.OV = request.OV;
  row.OpenClose = request.OpenClose;
  row.FIFO = request.FIFO;
  row.FuturesOptions = 1;
  row.TriggerOrder = 1;
  return row;
}

double CAdvOrderReflector::PriceOfText(const char* text, std::size_t width) {
  std::string digits;
  for (char c : FieldText(text, width)) {
    if (c != ',') digits += c;
  }
  const char* begin = digits.c_str();
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  while (end != nullptr && *end == ' ') ++end;
  return end != begin && end != nullptr && *end == '\0' ? value : 0.0;
}

void CAdvOrderReflector::CreateAdvOrderPane(CRuntimeClass* pane_class, CRCPaneDialog** pane,
                                            korvane_common::FuturesOptionsType kind) {
  if (pane == nullptr) return;
  *pane = CreatePane(pane_class, kind == kCoverCallKind ? kCoverCallPane : kAdvancedPane);
}

void CAdvOrderReflector::CreateQuickOrderPane(CRuntimeClass* pane_class, CRCPaneDialog** pane) {
  if (pane != nullptr) *pane = CreatePane(pane_class, kQuickOrderPane);
}

void CAdvOrderReflector::CreateMarketMakerOrderPane(CRuntimeClass* pane_class, CRCPaneDialog** pane) {
  if (pane != nullptr) *pane = CreatePane(pane_class, kMarketMakerPane);
}

CRCPaneDialog* CAdvOrderReflector::CreatePane(CRuntimeClass* pane_class, const PaneLook& look) {
  const auto& create = ModuleHooks().create_pane_by_class;
  if (m_pOwner == nullptr || !create) return nullptr;
  return create(*m_pOwner, pane_class, look.first_id, look.last_id, look.text_id, look.icon);
}

namespace torvi {

std::shared_ptr<void> MakeOrderReflector(CMainFrame& frame) { return std::make_shared<CAdvOrderReflector>(&frame); }

}  // namespace torvi
