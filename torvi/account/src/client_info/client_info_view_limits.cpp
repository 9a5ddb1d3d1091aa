// The client information tab's limits: the client values behind the margin and credit limits,
// the limit dialog and the status updates it sends; and the class lists of a market.
#include <cfloat>
#include <memory>

#include <boost/bind/bind.hpp>

#include "account/account_document.h"
#include "account/account_number_texts.h"
#include "account/client_info/client_info_view.h"
#include "account/client_info/client_limit_setting_dlg.h"
#include "account/setting_combo_cells.h"
#include "account_record_text.h"
#include "account_reply_helpers.h"
#include "client_info/client_info_texts.h"
#include "common_api/comm_data.h"
#include "torviapi/api_handles.h"

namespace {

using Handle = CClientInfoView::Handle;
using Closure = CClientInfoView::Closure;
using Self = CClientInfoView::Self;

// Shares m_mapMarginLimit with the plain currency codes. OnClientValuesList stores under it and
// EditClientLimit looks it up, so both must use this exact text.
constexpr char kTotalKey[] = "Total (HKD)";

// A closure that runs `run` on the view while it lives.
template <class Run>
Closure OnView(const Self& self, Run run) {
  // Holds the view weakly, so a pending closure doesn't keep it alive. Two checks are needed: the
  // shared holder may be gone, or it may still exist while the view pointer inside it is already
  // null. Either way `run` is skipped.
  return [self, run] {
    if (auto view = self.lock(); view != nullptr && *view != nullptr) run(**view);
  };
}

// The exchange of a market's class lists.
const char* ClassExchange(int market) { return market == CClientInfoView::kGfio ? "NHK" : "HKF"; }

// Collects one text field of each item, each text once.
template <class Reply, class Field>
std::vector<CString>* CollectClasses(const Reply& reply, Field field) {
  // The caller owns the vector. Texts keep the order of their first appearance: items A, B, A give
  // A, B.
  auto* texts = new std::vector<CString>;
  // A null Items counts as an empty list, whatever TotalItem says.
  for (int i = 0; reply.Items != nullptr && i < reply.TotalItem; ++i) {
    const CString text = account::WideOf(reply.Items[i].*field);
    if (!CClientInfoView::ContainsString(*texts, text)) texts->push_back(text);
  }
  return texts;
}

// Turns a reply into work for the view without touching the view here: it only fills *closure,
// which later calls `show`. `field` is a pointer to member that picks the item text to collect, so
// one body serves three different reply types.
template <class HandleClass, class Reply, class Field>
void ClassListReply(const Self& self, const Handle& handle, Closure* closure, Field field,
                    void (CClientInfoView::*show)(std::vector<CString>*)) {
  if (!account::IsHandle<HandleClass>(handle)) return;
  account::ThrowIfError(handle);
  const Reply* reply = account::ReplyOf<Reply>(handle);
  if (reply == nullptr || closure == nullptr) return;
  // Shared ownership lets the closure be copied. As `show` frees the vector it is given, each run
  // hands it a fresh copy and keeps this one intact.
  std::shared_ptr<std::vector<CString>> texts(CollectClasses(*reply, field));
  *closure = OnView(self, [texts, show](CClientInfoView& view) { (view.*show)(new std::vector<CString>(*texts)); });
}

// Fits handle types that expose m_data and a plain callback. The callback is in place before
// Request, so a reply can't find it unset.
template <class HandleClass>
void SendClassList(CAccountDocument* document, int market, boost::function<void(const Handle&, Closure*)> callback) {
  auto handle = HandleClass::CreateInstance();
  client_info::StoreWhole(handle->m_data.Exchange, ClassExchange(market));
  handle->m_pVistor = document;
  handle->m_fnCallback = std::move(callback);
  handle->Request();
}

}  // namespace

// An exact, case-sensitive comparison by linear search.
bool CClientInfoView::ContainsString(const std::vector<CString>& texts, const CString& text) {
  for (const CString& each : texts) {
    if (each == text) return true;
  }
  return false;
}

// Sends four independent requests and waits for none of them, so the replies may come in any
// order. Without a document nothing is sent.
void CClientInfoView::RequestClassLists(int market) {
  CAccountDocument* document = Document();
  if (document == nullptr) return;
  using boost::placeholders::_1;
  using boost::placeholders::_2;
  // The callbacks capture this weak reference and not `this`, since a reply may arrive after the
  // view is destroyed.
  const Self self = m_pSelf;
  SendClassList<CAPI_position_class_listField>(document, market, [self](const Handle& handle, Closure* closure) {
    ClassListReply<CAPI_position_class_listField, ts_position_class_list_rsp_t>(
        self, handle, closure, &ts_position_class_list_rsp_t::_ItemDataStream::PositionClassID,
        &CClientInfoView::ShowPositionClasses);
  });
  // Unlike the other three, this reply goes to the document's own handler, along with a tag.
  // boost::bind evaluates ++m_nRequestTag once, here, and the tag is passed between the handle and
  // the closure. The counter is shared with the limit updates, so the two never use the same new
  // number.
  auto margins = CAPI_marginclass_listField::CreateInstance();
  client_info::StoreWhole(margins->GetData().Exchange, ClassExchange(market));
  margins->m_pVistor = document;
  margins->m_fnCallback = boost::bind(&CAccountDocument::API_marginclass_list_RSP, document, _1, ++m_nRequestTag, _2);
  margins->Request();
  SendClassList<CAPI_symbolclass_allowID_listField>(document, market, [self](const Handle& handle, Closure* closure) {
    ClassListReply<CAPI_symbolclass_allowID_listField, ts_symbolclass_allowID_list_rsp_t>(
        self, handle, closure, &ts_symbolclass_allowID_list_rsp_t::_ItemDataStream::SymbolClassAllowID,
        &CClientInfoView::ShowSymbolClassAllowIds);
  });
  SendClassList<CAPI_TradeRouting_class_listField>(document, market, [self](const Handle& handle, Closure* closure) {
    ClassListReply<CAPI_TradeRouting_class_listField, ts_TradeRouting_class_list_rsp_t>(
        self, handle, closure, &ts_TradeRouting_class_list_rsp_t::_ItemDataStream::RoutingClassID,
        &CClientInfoView::ShowTradeRoutingClasses);
  });
}

// Takes ownership of `texts`; it is held before the checks so that an early return frees it too.
// An empty vector clears the list, while a null one leaves the old items standing.
void CClientInfoView::ShowPositionClasses(std::vector<CString>* texts) {
  std::unique_ptr<std::vector<CString>> held(texts);
  if (m_pLimitTrait1 == nullptr || held == nullptr) return;
  m_pLimitTrait1->ClearItems();
  for (int i = 0; i < static_cast<int>(held->size()); ++i) m_pLimitTrait1->AddRow1Item(i, (*held)[i]);
}

// Owns its argument on the same terms as ShowPositionClasses.
void CClientInfoView::ShowSymbolClassAllowIds(std::vector<CString>* texts) {
  std::unique_ptr<std::vector<CString>> held(texts);
  if (m_pLimitTrait1 == nullptr || held == nullptr) return;
  m_pLimitTrait1->ClearRow3Col2Items();
  for (int i = 0; i < static_cast<int>(held->size()); ++i) m_pLimitTrait1->AddRow3Col2Item(i, (*held)[i]);
}

// Also frees its argument on every path, but fills m_pLimitTrait2, which is checked for null
// separately.
void CClientInfoView::ShowTradeRoutingClasses(std::vector<CString>* texts) {
  std::unique_ptr<std::vector<CString>> held(texts);
  if (m_pLimitTrait2 == nullptr || held == nullptr) return;
  m_pLimitTrait2->ClearRow3Col4Items();
  for (int i = 0; i < static_cast<int>(held->size()); ++i) m_pLimitTrait2->AddRow3Col4Item(i, (*held)[i]);
}

// Client values ---------------------------------------------------------------------------------------

void CClientInfoView::RequestClientValues(int value_type) {
  CAccountDocument* document = Document();
  if (document == nullptr || (m_nMarket != kFio && m_nMarket != kEo)) return;
  auto handle = CAPI_client_values_list::CreateInstance();
  auto& request = handle->GetData();
  // An account number that can't be stored whole ends the request here, before anything is sent.
  if (!client_info::StoreWhole(request.AccountID, document->GetCurAccountID())) return;
  client_info::StoreWhole(request.Exchange, "HKF");
  request.ValueType = value_type;
  // 0 asks for the kFio account and 1 for the kEo one, matching the types that the HKD limit
  // updates use.
  request.MarginAccountType = m_nMarket == kFio ? 0 : 1;
  const Self self = m_pSelf;
  handle->m_pVistor = document;
  handle->m_fnCallback = [self](const Handle& reply, Closure* closure) {
    CClientInfoView::OnClientValuesListReply(self, reply, closure);
  };
  handle->Request();
}

void CClientInfoView::OnClientValuesListReply(const Self& self, const Handle& handle, Closure* closure) {
  if (!account::IsHandle<CAPI_client_values_list>(handle)) return;
  account::ThrowIfError(handle);
  const auto* reply = account::ReplyOf<tagCLIENT_VALUES_LIST_RSP>(handle);
  if (reply == nullptr || closure == nullptr) return;
  // The items are copied out of the reply, so the closure doesn't depend on the reply's memory
  // when it runs later.
  auto items = std::make_shared<std::vector<tagCLIENT_VALUES_LIST_RSP::_ItemDataStream>>();
  for (int i = 0; reply->Items != nullptr && i < reply->TotalItem; ++i) items->push_back(reply->Items[i]);
  *closure = OnView(self, [items](CClientInfoView& view) {
    view.OnClientValuesList(new std::vector<tagCLIENT_VALUES_LIST_RSP::_ItemDataStream>(*items));
  });
}

// Merges the items into the two limit maps that EditClientLimit reads. The maps aren't cleared
// first, so a currency absent from this reply keeps its earlier figure.
void CClientInfoView::OnClientValuesList(std::vector<tagCLIENT_VALUES_LIST_RSP::_ItemDataStream>* items) {
  std::unique_ptr<std::vector<tagCLIENT_VALUES_LIST_RSP::_ItemDataStream>> held(items);
  for (const auto& item : held ? *held : std::vector<tagCLIENT_VALUES_LIST_RSP::_ItemDataStream>{}) {
    // The length is bounded because a field filled to its last byte has no terminator.
    const std::string currency(item.Currency, strnlen(item.Currency, sizeof item.Currency));
    // DBL_MAX marks a limit that isn't given. An HKD item with a CreditLimit of 500000 and a
    // MaxMarginLimit of DBL_MAX changes the credit map and leaves the margin map alone.
    if (item.CreditLimit != DBL_MAX) m_mapCreditLimit[currency] = item.CreditLimit;
    if (item.MaxMarginLimit != DBL_MAX) m_mapMarginLimit[currency] = item.MaxMarginLimit;
  }
  // The total isn't taken from the reply but parsed from the margin cell on screen, so it follows
  // whatever the list shows at this moment, even when `items` is null.
  m_mapMarginLimit[kTotalKey] = WStringToDoubleNoCommas(std::u16string(m_listClientLimit.GetItemText(0, 2)));
}

// The limit dialog --------------------------------------------------------------------------------------

void CClientInfoView::EditClientLimit(bool read_only, int column) {
  // Column 2 is the margin limit and column 4 the credit limit. The mode numbers the four cases:
  // kFio margin 1, kFio credit 2, kEo margin 3, kEo credit 4.
  if ((m_nMarket != kFio && m_nMarket != kEo) || (column != 2 && column != 4)) return;
  const bool margin = column == 2;
  const int mode = margin ? (m_nMarket == kFio ? 1 : 3) : (m_nMarket == kFio ? 2 : 4);
  const auto& values = margin ? m_mapMarginLimit : m_mapCreditLimit;
  // A currency missing from the map leaves the amount at its LimitAmounts default.
  const auto amount = [&values](const char* key, double& into) {
    if (auto found = values.find(key); found != values.end()) into = found->second;
  };
  LimitAmounts amounts;
  if (margin) amount(kTotalKey, amounts.total);
  amount("HKD", amounts.hkd);
  amount("CNY", amounts.cny);
  amount("USD", amounts.usd);
  bool updated = false;
  // When m_LimitDialog is set it replaces the modal dialog, and its result counts as IDOK would.
  if (m_LimitDialog) {
    updated = m_LimitDialog(mode, read_only, amounts);
  } else {
    CClientLimitSettingDlg dialog(this);
    CRect place;
    GetWindowRect(&place);
    dialog.SetAnchor(place.CenterPoint().x, place.CenterPoint().y);
    dialog.m_nMode = mode;
    dialog.m_bReadOnly = read_only ? 1 : 0;
    dialog.SetTotalLimit(amounts.total);
    dialog.SetHkdLimit(amounts.hkd);
    dialog.SetCnyLimit(amounts.cny);
    dialog.SetUsdLimit(amounts.usd);
    updated = dialog.DoModal() == IDOK;
    amounts = {dialog.m_dTotal, dialog.m_dHkd, dialog.m_dCny, dialog.m_dUsd};
  }
  // A read-only dialog sends nothing, even when closed with OK.
  if (!updated || read_only) return;
  struct Update {
    int type;
    int action;
    double LimitAmounts::*amount;
  };
  // Each row is one request: margin account type, action, and the amount to send. Action 26
  // carries the total, 13 a currency's margin limit and 12 its credit limit. A kFio margin edit
  // thus sends four: (0, 26, total), (0, 13, hkd), (3, 13, cny) and (2, 13, usd).
  static const std::vector<Update> kFioMargin = {{0, 26, &LimitAmounts::total},
                                                 {0, 13, &LimitAmounts::hkd},
                                                 {3, 13, &LimitAmounts::cny},
                                                 {2, 13, &LimitAmounts::usd}};
  static const std::vector<Update> kFioCredit = {
      {0, 12, &LimitAmounts::hkd}, {3, 12, &LimitAmounts::cny}, {2, 12, &LimitAmounts::usd}};
  // The kEo tables use types 1 and 4 and have no USD row.
  static const std::vector<Update> kEoMargin = {
      {1, 26, &LimitAmounts::total}, {1, 13, &LimitAmounts::hkd}, {4, 13, &LimitAmounts::cny}};
  static const std::vector<Update> kEoCredit = {{1, 12, &LimitAmounts::hkd}, {4, 12, &LimitAmounts::cny}};
  const auto& updates = m_nMarket == kFio ? (margin ? kFioMargin : kFioCredit) : (margin ? kEoMargin : kEoCredit);
  // The table's amounts all go out, whether or not the user changed them.
  for (const Update& update : updates) SendClientStatusUpdate(update.type, update.action, amounts.*update.amount);
  SetTimer(kClientValuesTimer, 1000, nullptr);
}

void CClientInfoView::SendClientStatusUpdate(int margin_account_type, int action, double value) {
  CAccountDocument* document = Document();
  if (document == nullptr || (m_nMarket != kFio && m_nMarket != kEo)) return;
  auto handle = CAPI_client_status_updateField::CreateInstance();
  auto& request = handle->GetData();
  const auto& login = CCommData::GetInstance()->GetUserLogin();
  const std::string user(login.AccountID, strnlen(login.AccountID, sizeof login.AccountID));
  // This must precede the change to the displayed row below: if either name can't be stored, the
  // method leaves with the screen still showing the old limit.
  if (!client_info::StoreWhole(request.AccountID, document->GetCurAccountID()) ||
      !client_info::StoreWhole(request.RequestBy, user)) {
    return;
  }
  request.MarginAccountType = margin_account_type;
  request.Action = action;
  request.LimitValue = value;
  request.Value = 0;
  client_info::StoreWhole(request.Exchange, "HKF");
  // Tag 0 means that no displayed text has to be put back if the update is refused.
  int tag = 0;
  // Only these updates change a text in the account row. For a kFio credit edit, (0, 12) gets a
  // tag, while (3, 12) and (2, 12) go out with tag 0.
  if ((margin_account_type == 0 || margin_account_type == 1) && (action == 26 || action == 12)) {
    InfoHolder holder = MarketHolder(m_nMarket);
    client_info::LimitUpdate update;
    update.flag = action == 26 ? kMarginLimitFlag : kCreditLimitFlag;
    update.market = m_nMarket;
    update.text = CString(FormatDoubleString(value, 2, true, true).c_str());
    // The old text must be saved before the row is overwritten below, as FinishLimitUpdate
    // restores it after a refusal.
    if (holder != nullptr && !holder->empty()) {
      update.old_text = action == 26 ? holder->front().MaxMarginLimitText : holder->front().CreditLimitText;
    }
    tag = ++m_nRequestTag;
    // Recorded before Request, so that the reply can find its entry.
    m_Pending.Add(tag, update);
    // The new limit is shown at once, without waiting for the reply.
    if (holder != nullptr && !holder->empty()) {
      (action == 26 ? holder->front().MaxMarginLimitText : holder->front().CreditLimitText) = update.text;
      ShowAccountInformation(&holder->front());
    }
  }
  const Self self = m_pSelf;
  handle->m_pVistor = document;
  handle->m_fnCallback = [self, tag](const Handle& reply, Closure* closure) {
    CClientInfoView::OnClientStatusUpdateReply(self, reply, tag, closure);
  };
  handle->Request();
}

// The closure is set before ThrowIfError, the reverse of the other replies here. If the error were
// thrown first, a refused limit would stay on screen.
void CClientInfoView::OnClientStatusUpdateReply(const Self& self, const Handle& handle, int tag, Closure* closure) {
  if (!account::IsHandle<CAPI_client_status_updateField>(handle)) return;
  const bool failed = handle->m_pRspError != nullptr;
  const auto* reply = account::ReplyOf<tagCLIENT_STATUS_UPDATE_RSP>(handle);
  if (tag != 0 && closure != nullptr && (failed || reply != nullptr)) {
    // A refusal is an error or a result of 0.
    const bool accepted = !failed && reply->Result != 0;
    *closure = OnView(self, [tag, accepted](CClientInfoView& view) { view.FinishLimitUpdate(tag, accepted); });
  }
  account::ThrowIfError(handle);
}

void CClientInfoView::FinishLimitUpdate(int tag, bool accepted) {
  // The entry is taken before `accepted` is looked at, so an accepted update is dropped from
  // m_Pending as well.
  std::optional<client_info::LimitUpdate> update = m_Pending.Take<client_info::LimitUpdate>(tag);
  if (!update || accepted) return;
  // The market comes from the update, since the user may have switched since. The old text then
  // goes back into that market's row, and the redraw is left out unless it is the current one.
  InfoHolder holder = MarketHolder(update->market);
  if (holder == nullptr || holder->empty()) return;
  AccountInfoRow& row = holder->front();
  (update->flag == kMarginLimitFlag ? row.MaxMarginLimitText : row.CreditLimitText) = update->old_text;
  if (update->market == m_nMarket) ShowAccountInformation(&row);
}
