/*
 * Keeps one option chain, named by market, class and date, and ties its price model to the price,
 * list and tree views. Choosing a class with a date, or another date, clears the list and calls
 * Reload, which makes a new OptionsPriceModel, hooks its callbacks to this document, swaps it in
 * and loads it. The options that come back are merged by strike into call and put pairs, which
 * readers get as copies. m_RowsLock guards the rows and the positions, m_ModelLock the model
 * pointer and the polling flag. Model callbacks and work given to Post check m_pAlive first and do
 * nothing once the document is gone.
 */
#include "quoteboard/option_price_document.h"

#include <algorithm>
#include <cfloat>
#include <cwctype>
#include <regex>

#include <boost/bind/bind.hpp>

#include "base/bind.h"
#include "common_api/comm_data.h"
#include "common_api/i_master.h"
#include "common_api/position_signals.h"
#include "common_api/symbol_detail_database.h"
#include "common_api/symbol_position_summary.h"
#include "config_store/config_data.h"
#include "mfc/settings_store.h"
#include "mfc/view.h"
#include "mfc/win_app.h"
#include "module/quoteboard_module.h"
#include "quoteboard/option_chain_roles.h"
#include "quoteboard/options_price_model.h"
#include "quoteboard/quoteboard_exports.h"
#include "torviapi/context_api_delegate.h"
#include "win32/code_page.h"
#include "win32/message_box.h"

// The frame's document template creates documents through RUNTIME_CLASS, so the class has to keep
// a constructor without arguments.
IMPLEMENT_DYNCREATE(COptionPriceDocument, CDocument)

namespace {

constexpr UINT kRepetitiveContentText = 6760;
constexpr UINT kInvalidClassText = 6765;
constexpr UINT kRebuildWindowList = 3125;
constexpr WPARAM kWindowTitleChanged = 3137;
constexpr UINT kUnderlyingWaitMs = 1500;

// A fixed-size field may be filled to its last byte with no terminator, so the length is capped at
// N instead of trusting a closing zero.
template <std::size_t N>
std::string DocFieldText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

// The same bound for 16-bit text: the scan stops at the first zero or after N units, and the copy
// then gets its own terminator.
template <std::size_t N>
CString DocWideField(const WCHAR (&field)[N]) {
  std::size_t length = 0;
  while (length < N && field[length] != 0) ++length;
  return CString(std::u16string(field, length).c_str());
}

CString DocWide(const std::string& text) { return CString(win32::MultiByteToWide(text, CP_ACP).c_str()); }

// A plain function for base::Bind to bind, with the boost::function passed as its argument.
void RunPostedWork(const boost::function<void()>& work) { work(); }

// A whole number with "," between every three digits.
CString GroupedContractSize(int value) {
  // The value is widened before the sign is dropped, because the lowest int has no positive
  // counterpart in int and negating it there would overflow.
  std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
  // Works from the right so that earlier positions stay valid: 1234567 gets a comma at 4, giving
  // 1234,567, then at 1, giving 1,234,567. With three digits or fewer the loop does not run.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return DocWide(value < 0 ? "-" + digits : digits);
}

// Each search starts again from the beginning, so a match formed by joining the text around a cut
// is removed too. The part must not be empty: an empty string is found at 0 every time and the
// loop would not end.
void RemoveEvery(CString& text, const CString& part) {
  std::u16string value(text.GetString());
  const std::u16string cut(part.GetString());
  for (std::size_t at = value.find(cut); at != std::u16string::npos; at = value.find(cut)) value.erase(at, cut.size());
  text = CString(value.c_str());
}

}  // namespace

COptionPriceDocument::COptionPriceDocument() = default;

COptionPriceDocument::~COptionPriceDocument() {
  // Expiring the token comes first, so callbacks and posted work that run from here on find the
  // document gone while the rest is taken down.
  m_pAlive.reset();
  boost::shared_ptr<OptionsPriceModel> model;
  {
    // The pointer is swapped out under the lock, but Close runs after the lock is released, since
    // the model's callbacks take this same lock through GetModel.
    std::lock_guard<std::recursive_mutex> hold(m_ModelLock);
    model.swap(m_pModel);
  }
  if (model) model->Close();
  m_PositionConnection.disconnect();
}

// Views ---------------------------------------------------------------------------------------

namespace {
// Returns the first attached view that implements the role, or null if none does. Views can be
// missing, so callers test the result before use.
template <class Role>
Role* FindViewRole(const CDocument& document) {
  POSITION position = document.GetFirstViewPosition();
  while (position != nullptr) {
    if (auto* role = dynamic_cast<Role*>(document.GetNextView(position))) return role;
  }
  return nullptr;
}
}  // namespace

IOptionPriceViewRole* COptionPriceDocument::PriceView() const { return FindViewRole<IOptionPriceViewRole>(*this); }
IOptionListViewRole* COptionPriceDocument::ListView() const { return FindViewRole<IOptionListViewRole>(*this); }
IOptionTreeViewRole* COptionPriceDocument::TreeView() const { return FindViewRole<IOptionTreeViewRole>(*this); }

void COptionPriceDocument::Post(boost::function<void()> work) {
  // The closure holds only a weak reference, so queued work does not keep the document alive. If
  // the document is destroyed before the task runs, the work is skipped and its captured this is
  // never touched.
  const std::weak_ptr<int> alive = m_pAlive;
  boost::function<void()> guarded = [alive, work] {
    if (!alive.expired()) work();
  };
  // An installed poster takes precedence over the main thread queue. With neither present the work
  // is dropped, not run on the calling thread.
  if (m_fnPoster) {
    m_fnPoster(guarded);
  } else if (ContextAPIDelegate::s_ptr != nullptr) {
    ContextAPIDelegate::s_ptr->PostTaskToMainThread(FROM_HERE, base::Bind(&RunPostedWork, guarded));
  }
}

void COptionPriceDocument::ShowMessage(UINT text_id) {
  AfxMessageBox(quoteboard::LoadQuoteBoardString(text_id).GetString(), MB_OK);
}

// Choosing the chain --------------------------------------------------------------------------

void COptionPriceDocument::SelectClass(const MarketClassCache::ClassItem* item, const CString& title) {
  if (item == nullptr) return;
  const std::string market = MarketClassCache::GetMarketFromClassItem(item);
  const std::string symbol_class = DocFieldText(item->Class);
  const std::string date = StripDashes(title);
  const std::string flags = DocFieldText(item->StatusFlag);
  // Choosing the chain already shown changes nothing and starts no reload. The item pointer is
  // compared too, so another class item with equal texts still goes through.
  if (market == m_strMarket && symbol_class == m_strSymbolClass && date == m_strDate && flags == m_strClassFlags &&
      item == m_pClassItem) {
    return;
  }
  // This test comes before any member is changed, so a refused choice leaves the current chain,
  // title and model as they were.
  if (m_pFrame != nullptr && m_pFrame->HasOtherChain(this, market, symbol_class, date)) {
    ShowMessage(kRepetitiveContentText);
    return;
  }
  m_pClassItem = item;
  if (IOptionPriceViewRole* view = PriceView()) {
    std::vector<CString> dates;
    FillDates(item, &dates);
    view->SetClassItem(item, dates, FormatDateText(date));
  }
  m_strMarket = market;
  m_strSymbolClass = symbol_class;
  m_strDate = date;
  m_strClassFlags = flags;
  // An empty date records the class and fills the view's date list but loads nothing; the chain is
  // loaded once ChangeDate supplies a date.
  if (!m_strDate.empty()) {
    ResetList();
    Reload(m_strMarket, m_strSymbolClass, m_strDate, m_strClassFlags);
    UpdateTitle();
  }
}

// Takes either a class code or an underlying's number. One letter anywhere makes the text a class
// code, looked up first among CLASS_CATEGORY_OPTIONS_CALL and then among
// CLASS_CATEGORY_STOCK_OPTIONS_CALL; otherwise it is treated as a number and its underlying leads
// to the class. On success the caller's text is replaced by the class code found.
void COptionPriceDocument::SelectBySymbolText(CString& text) {
  text.Trim();
  if (text.IsEmpty()) return;
  const std::string typed = StripDashes(text);
  CCommData* cache = CCommData::GetInstance();
  const MarketClassCache::ClassItem* found = nullptr;
  const bool has_letter = std::any_of(typed.begin(), typed.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
  if (has_letter) {
    const std::string code = typed;
    for (const eClassCategoryType category : {CLASS_CATEGORY_OPTIONS_CALL, CLASS_CATEGORY_STOCK_OPTIONS_CALL}) {
      if (found == nullptr) found = cache->GetSymbolClassModel().Searchclass(code, category);
    }
  } else {
    std::string number = typed;
    // Short numbers are padded on the left to five digits before the lookup: 700 becomes 00700,
    // while five digits or more stay as typed.
    if (number.size() < 5) number.insert(0, 5 - number.size(), '0');
    if (const auto* underlying = cache->GetUnderlyingBySymbolNo(number)) {
      found = cache->GetClassItem(DocFieldText(underlying->Exchange), DocFieldText(underlying->Underlying),
                                  CLASS_CATEGORY_STOCK_OPTIONS_CALL);
    }
  }
  if (found == nullptr) {
    ShowMessage(kInvalidClassText);
    if (IOptionPriceViewRole* view = PriceView()) view->SetClassText(CString(), 1);
    return;
  }
  // The empty title means no date is chosen yet, so SelectClass offers the dates of the class
  // without loading a chain.
  SelectClass(found, CString());
  text = DocWide(DocFieldText(found->Class));
  if (IOptionPriceViewRole* view = PriceView()) view->SetClassText(text, has_letter ? 0 : 1);
}

// Returns TRUE if the date is now the document's date, including when it already was; changed
// tells whether a reload was started. FALSE means there is no frame or another tab shows the same
// chain. With force, both the same-date shortcut and the duplicate test are skipped, which reloads
// the current date.
BOOL COptionPriceDocument::ChangeDate(const CString& text, bool atm, bool* changed, bool force) {
  // Stored before the early returns, so the mode is kept for the next Reload even if the date does
  // not change.
  m_bAtmMode = atm;
  if (changed != nullptr) *changed = false;
  const std::string date = StripDashes(text);
  if (!force && date == m_strDate) return TRUE;
  if (m_pFrame == nullptr) return FALSE;
  if (!force && m_pFrame->HasOtherChain(this, m_strMarket, m_strSymbolClass, date)) {
    ShowMessage(kRepetitiveContentText);
    return FALSE;
  }
  if (IOptionPriceViewRole* view = PriceView()) view->ResetPriceStamps();
  m_strDate = date;
  // Has to come before Reload: it sets m_bReloadPending, and without that flag OnRowsBuilt would
  // ignore the rows of the new model.
  ResetList();
  Reload(m_strMarket, m_strSymbolClass, m_strDate, m_strClassFlags);
  UpdateTitle();
  if (changed != nullptr) *changed = true;
  return TRUE;
}

// Replaces the model with a fresh one for the given chain. If the market, class or date is empty
// it returns at once and the current model stays in place.
void COptionPriceDocument::Reload(const std::string& market, const std::string& symbol_class, const std::string& date,
                                  const std::string& class_flags) {
  if (market.empty() || symbol_class.empty() || date.empty()) return;
  // Shows 0 until the new model reports its own size, so the previous chain's size does not
  // linger.
  ShowContractSize(0);
  // The model lock guards the pointer only: the model's callbacks take it (through
  // GetModel) while they hold the model's own locks, so no call into a model is made under
  // it.
  const boost::shared_ptr<OptionsPriceModel> model =
      m_fnModelMaker ? m_fnModelMaker(&m_nVisitorSlot) : OptionsPriceModel::Create(&m_nVisitorSlot);
  // Declared outside the locked blocks so that the old model is still held, and can be closed,
  // after the lock has been released.
  boost::shared_ptr<OptionsPriceModel> old;
  if (!model) {
    {
      std::lock_guard<std::recursive_mutex> hold(m_ModelLock);
      old.swap(m_pModel);
    }
    if (old) old->Close();
    return;
  }
  // The model may outlive the document in a reply under way; its callbacks then find the
  // document gone and do nothing.
  const std::weak_ptr<int> alive = m_pAlive;
  COptionPriceDocument* self = this;
  const auto live = [alive] { return !alive.expired(); };
  // The callbacks capture the plain document pointer, which is used only after live() has found
  // the token unexpired.
  model->SetOnRowsBuilt([self, live](const OptionsPriceModel::Rows& rows) {
    if (live()) self->OnRowsBuilt(rows);
  });
  model->SetOnRowsUpdated([self, live](const OptionsPriceModel::Rows& rows) {
    if (live()) self->OnRowsUpdated(rows);
  });
  model->SetOnUnderlyingUpdated([self, live](const boost::shared_ptr<UnderlyingOptionPrice>& underlying) {
    if (live()) self->OnUnderlyingUpdated(underlying);
  });
  model->SetOnContractSize([self, live](int size) {
    if (live()) self->ShowContractSize(size);
  });
  model->SetOnWaitForUnderlying([self, live] {
    if (live()) self->OnWaitForUnderlying();
  });
  model->SetOnUnderlyingPrice([self, live] {
    if (live()) self->ScrollToAtm();
  });
  model->SetOnEas([self, live](const boost::shared_ptr<BasePushRespond>& record) {
    if (live()) self->OnEas(record);
  });
  // The modes and callbacks are set before Load, so the first reply already finds them in place.
  model->SetAtmMode(m_bAtmMode);
  IOptionListViewRole* list = ListView();
  model->SetAdvMode(list != nullptr && list->IsAdvMode());
  // Starting again from zero lets the first usable underlying price of the new chain scroll the
  // list once.
  m_nAtmScrolls = 0;
  {
    std::lock_guard<std::recursive_mutex> hold(m_ModelLock);
    // The new model is published before Load because OnRowsBuilt asks GetModel for the underlying
    // price and the strike to scroll to; otherwise it would get those of the previous chain.
    old = m_pModel;
    m_pModel = model;
  }
  if (old) old->Close();
  model->Load(market, symbol_class, date, class_flags);
}

// Closes the model but leaves the pointer set, so GetModel goes on returning the closed model
// until Reload replaces it.
void COptionPriceDocument::CloseModel() {
  if (const boost::shared_ptr<OptionsPriceModel> model = GetModel()) model->Close();
}

void COptionPriceDocument::RefreshModel() {
  if (IOptionPriceViewRole* view = PriceView()) view->ResetPriceStamps();
  const boost::shared_ptr<OptionsPriceModel> model = GetModel();
  if (model) model->Refresh();
}

void COptionPriceDocument::RenewStat() {
  const boost::shared_ptr<OptionsPriceModel> model = GetModel();
  if (!model) return;
  IOptionListViewRole* list = ListView();
  // The list's mode may have changed since Reload, so it is read again before the statistics are
  // renewed.
  model->SetAdvMode(list != nullptr && list->IsAdvMode());
  model->RenewOptionsStat();
}

// Clears the view only. The stored rows stay until OnRowsBuilt replaces them, which the pending
// flag set here allows.
void COptionPriceDocument::ResetList() {
  if (IOptionListViewRole* list = ListView()) list->ClearList();
  m_bReloadPending = true;
}

// Returns a shared pointer copy, so the caller can use the model without the lock and it stays
// alive even if Reload swaps it out meanwhile.
boost::shared_ptr<OptionsPriceModel> COptionPriceDocument::GetModel() const {
  std::lock_guard<std::recursive_mutex> hold(m_ModelLock);
  return m_pModel;
}

// Rows ----------------------------------------------------------------------------------------

void COptionPriceDocument::AddOrUpdateRow(const boost::shared_ptr<OptionPrice>& option) {
  // The caller must hold m_RowsLock, as both callers here do. Missing or inactive options, and
  // those that are neither call nor put, are skipped.
  if (!option || !option->IsActive()) return;
  const bool call = option->IsOptionCall();
  const bool put = option->IsOptionPut();
  if (!call && !put) return;
  const std::string& strike = option->GetStrikeText();
  // Rows are matched by the strike's text, not its number. A call and then a put at "100" end up
  // in one row: the call creates it with an empty put side, and the put fills that side and keeps
  // the call.
  const auto found = m_mapRowIndex.find(strike);
  if (found != m_mapRowIndex.end()) {
    OptionChainPair& row = m_vecRows[found->second];
    // A new row in its place: a reader's copy keeps the old one whole.
    row = call ? OptionChainPair(strike, option, row.get<2>()) : OptionChainPair(strike, row.get<1>(), option);
    return;
  }
  // The index is the size before the push, which is the position the new row takes: 0 for the
  // first one. Rows are only appended or replaced in place, so stored indexes hold until both
  // containers are cleared together.
  m_mapRowIndex.emplace(strike, m_vecRows.size());
  m_vecRows.push_back(call ? OptionChainPair(strike, option, nullptr) : OptionChainPair(strike, nullptr, option));
}

// Gives a copy, so the row stays valid after the lock is released. An index out of range yields an
// empty pair, which covers a list that still asks for rows already cleared.
OptionChainPair COptionPriceDocument::RowAt(int index) const {
  std::lock_guard<std::recursive_mutex> hold(m_RowsLock);
  if (index < 0 || index >= static_cast<int>(m_vecRows.size())) return OptionChainPair();
  return m_vecRows[static_cast<std::size_t>(index)];
}

// Hands out clones of both options, separate from the objects in the stored row. If the index is
// out of range or the row lacks its call or put, *pair is left untouched, so the caller should
// pass it in empty.
void COptionPriceDocument::GetRowPair(int index, boost::shared_ptr<OptionChainPair>* pair) const {
  std::lock_guard<std::recursive_mutex> hold(m_RowsLock);
  if (pair == nullptr || index < 0 || index >= static_cast<int>(m_vecRows.size())) return;
  const OptionChainPair& row = m_vecRows[static_cast<std::size_t>(index)];
  if (!row.get<1>() || !row.get<2>()) return;
  pair->reset(new OptionChainPair(row.get<0>(), row.get<1>()->Clone(), row.get<2>()->Clone()));
}

// Copies the vector but not the options: the pairs returned still share their option objects with
// the document.
std::vector<OptionChainPair> COptionPriceDocument::CopyRows() const {
  std::lock_guard<std::recursive_mutex> hold(m_RowsLock);
  return m_vecRows;
}

int COptionPriceDocument::GetRowCount() const {
  std::lock_guard<std::recursive_mutex> hold(m_RowsLock);
  return static_cast<int>(m_vecRows.size());
}

bool COptionPriceDocument::ScrollToStrikeOf(double price) {
  const boost::shared_ptr<OptionsPriceModel> model = GetModel();
  IOptionListViewRole* list = ListView();
  if (!model || list == nullptr) return false;
  double strike = 0;
  int position = 0;
  if (!model->FindAtm(price, &strike, &position)) {
    list->SetNoAtm();
    return false;
  }
  if (!list->ScrollToAtm(strike, position)) return false;
  // Counted only when the list accepted the scroll, so after a failed try OnUnderlyingUpdated
  // tries again at the next price.
  ++m_nAtmScrolls;
  return true;
}

void COptionPriceDocument::OnRowsBuilt(const std::vector<boost::shared_ptr<OptionPrice>>& rows) {
  // Only the first build after a reset is taken; later ones would replace the rows and move the
  // user's scroll position.
  if (!m_bReloadPending) return;
  int count = 0;
  {
    // The vector and its index are rebuilt under one lock so that readers never see one without
    // the other. The count is taken here too, and the view is called after the lock is released.
    std::lock_guard<std::recursive_mutex> hold(m_RowsLock);
    m_vecRows.clear();
    m_mapRowIndex.clear();
    for (const auto& row : rows) AddOrUpdateRow(row);
    count = static_cast<int>(m_vecRows.size());
  }
  IOptionListViewRole* list = ListView();
  if (list != nullptr) list->SetRowCount(count);
  const boost::shared_ptr<OptionsPriceModel> model = GetModel();
  const double price = model ? model->GetUnderlyingPrice() : 0;
  // A price of 0 stands for no price yet; the list is then told that it has no at-the-money row.
  if (price != 0) {
    ScrollToStrikeOf(price);
  } else if (list != nullptr) {
    list->SetNoAtm();
  }
  m_bReloadPending = false;
}

void COptionPriceDocument::OnRowsUpdated(const std::vector<boost::shared_ptr<OptionPrice>>& rows) {
  {
    std::lock_guard<std::recursive_mutex> hold(m_RowsLock);
    for (const auto& row : rows) AddOrUpdateRow(row);
  }
  // One repaint request waits on the UI thread at a time.
  if (m_bRedrawPosted.exchange(true)) return;
  Post([this] {
    // Cleared before the repaint is requested, so rows that change from here on can post another
    // request instead of being missed.
    m_bRedrawPosted.store(false);
    if (IOptionListViewRole* list = ListView()) list->RequestRedraw();
  });
}

void COptionPriceDocument::OnUnderlyingUpdated(const boost::shared_ptr<UnderlyingOptionPrice>& underlying) {
  if (!underlying) return;
  // The closure shares ownership of the underlying, which keeps it valid until the UI thread gets
  // to it.
  Post([this, underlying] {
    if (IOptionListViewRole* list = ListView()) list->SetUnderlying(underlying);
    const double last = underlying->GetLastPrice();
    // Scrolls only until one scroll has succeeded since Reload, so later ticks do not pull the
    // list away from where the user moved it. Both 0 and DBL_MAX count as no price.
    if (m_nAtmScrolls < 1 && last != 0 && last != DBL_MAX) ScrollToStrikeOf(last);
  });
}

void COptionPriceDocument::ShowContractSize(int size) {
  Post([this, size] {
    // The grouped text is stored as well as shown, because OpenOrder passes it on with the order.
    m_strContractSize = GroupedContractSize(size);
    if (IOptionPriceViewRole* view = PriceView()) view->ShowContractSize(m_strContractSize);
  });
}

void COptionPriceDocument::OnWaitForUnderlying() {
  IOptionPriceViewRole* view = PriceView();
  // The wait is started only while the view's ATM box is checked, since only then does the list
  // depend on the underlying's price.
  if (view != nullptr && view->IsAtmChecked()) view->StartUnderlyingWait(kUnderlyingWaitMs);
}

// Unlike OnUnderlyingUpdated, this ignores m_nAtmScrolls and scrolls each time it is called with a
// usable price.
void COptionPriceDocument::ScrollToAtm() {
  const boost::shared_ptr<OptionsPriceModel> model = GetModel();
  const double price = model ? model->GetUnderlyingPrice() : 0;
  if (price != 0) {
    ScrollToStrikeOf(price);
  } else if (IOptionListViewRole* list = ListView()) {
    list->SetNoAtm();
  }
}

void COptionPriceDocument::OnEas(const boost::shared_ptr<BasePushRespond>& record) {
  Post([this, record] {
    if (IOptionListViewRole* list = ListView()) list->SetEas(record);
  });
}

// Positions and orders ------------------------------------------------------------------------

CString COptionPriceDocument::GetPositionText(const std::string& symbol) const {
  if (symbol.empty()) return CString();
  // Positions share the rows' lock because OnPositions and SetAccount replace them while views may
  // be reading.
  std::lock_guard<std::recursive_mutex> hold(m_RowsLock);
  for (const auto& position : m_vecPositions) {
    // A position whose net quantity is zero shows as "0", while a symbol without a position gives
    // empty text.
    if (position && position->get_symbol() == symbol) return DocWide(std::to_string(position->get_net_qty()));
  }
  return CString();
}

void COptionPriceDocument::SetAccount(const std::string& account) {
  if (account == m_strAccount) return;
  if (IOptionPriceViewRole* view = PriceView()) view->SetAccountText(account);
  {
    std::lock_guard<std::recursive_mutex> hold(m_RowsLock);
    // Positions of the previous account are dropped at once, so they are not shown under the new
    // account while its first set is awaited.
    m_vecPositions.clear();
  }
  m_PositionConnection.disconnect();
  m_strAccount = account;
  // An empty account gets no subscription; the document then shows no positions, and OpenOrder
  // falls back to the order dialog.
  if (!account.empty() && PositionSignals::Get() != nullptr) {
    const std::weak_ptr<int> alive = m_pAlive;
    m_PositionConnection =
        PositionSignals::Get()->Connect(account, [this, alive](const PositionSignals::SummarySet& positions) {
          if (!alive.expired()) OnPositions(positions);
        });
  }
  if (IOptionListViewRole* list = ListView()) list->RequestRedraw();
}

void COptionPriceDocument::OnPositions(const std::vector<boost::shared_ptr<const SymbolPositionSummary>>& positions) {
  {
    std::lock_guard<std::recursive_mutex> hold(m_RowsLock);
    // Each signal carries the full set, which replaces the old one, so a symbol missing from it
    // loses its position text.
    m_vecPositions = positions;
  }
  Post([this] {
    if (IOptionListViewRole* list = ListView()) list->RequestRedraw();
  });
}

void COptionPriceDocument::SetPollingEnabled(bool enabled) {
  std::lock_guard<std::recursive_mutex> hold(m_ModelLock);
  m_bPollingEnabled = enabled;
}

bool COptionPriceDocument::IsPollingEnabled() const {
  std::lock_guard<std::recursive_mutex> hold(m_ModelLock);
  return m_bPollingEnabled;
}

void COptionPriceDocument::OpenOrder(const std::string& symbol, double price, int decimals, int side) {
  IMaster* master = GetMaster();
  if (master == nullptr) return;
  const CString code = DocWide(symbol);
  // With an account the order is entered directly, taking quantity, T+1 and confirm settings from
  // the price view, or zeros if there is no such view. Without one, a dialog opens with a blank
  // account, and the side and decimals are not passed on.
  if (!m_strAccount.empty()) {
    IOptionPriceViewRole* view = PriceView();
    master->EnterOrder(DocWide(m_strAccount).GetString(), code.GetString(),
                       view != nullptr && view->IsTPlusOne() ? 1 : 0, price, view != nullptr ? view->GetQty() : 0u,
                       side, view != nullptr && view->IsConfirmOn() ? 1 : 0, decimals, m_strContractSize);
  } else {
    master->CreateAdvOrderDlg(u"", code.GetString(), price, -1);
  }
}

void COptionPriceDocument::OpenOrderDialog(const std::string& symbol, double price) {
  IMaster* master = GetMaster();
  IOptionPriceViewRole* view = PriceView();
  if (master == nullptr) return;
  // Uses the account text shown in the view, not m_strAccount as OpenOrder does, and leaves it
  // blank when there is no view.
  const CString account = view != nullptr ? view->GetAccountText() : CString();
  master->CreateAdvOrderDlg(account.GetString(), DocWide(symbol).GetString(), price, -1);
  if (view != nullptr) view->ResetQtyToMin();
}

void COptionPriceDocument::FillDates(const MarketClassCache::ClassItem* item, std::vector<CString>* dates) {
  // With a null item the list is left as it was, so callers pass in an empty vector.
  if (item == nullptr || dates == nullptr) return;
  CCommData* cache = CCommData::GetInstance();
  const std::string market = MarketClassCache::GetMarketFromClassItem(item);
  const std::string flags = DocFieldText(item->StatusFlag);
  const CString allow =
      cache->GetClassAllowFlag(DocWide(market).GetString(), DocWide(DocFieldText(item->Class)).GetString(),
                               MarketClassCache::JudgeAllowClassType(flags));
  CSymbolDetailDataBase::GetInstance()->GetOptionsDate(market, DocFieldText(item->Class), flags, allow, *dates);
}

void COptionPriceDocument::FillTreeDates(HTREEITEM tree_item, const MarketClassCache::ClassItem* item) {
  std::vector<CString> dates;
  FillDates(item, &dates);
  if (IOptionTreeViewRole* tree = TreeView()) tree->SetDates(tree_item, dates);
}

MarketClassCache::ClassItem* COptionPriceDocument::GetClassItem(eClassCategoryType category) const {
  return CCommData::GetInstance()->GetClassItem(m_strMarket, m_strSymbolClass, category);
}

bool COptionPriceDocument::IsSameChain(const std::string& market, const std::string& symbol_class,
                                       const std::string& date) const {
  // The status flags take no part in the match. m_strDate is held without dashes, so the date
  // passed in must be stripped as well or equal chains will not match.
  return market == m_strMarket && symbol_class == m_strSymbolClass && date == m_strDate;
}

void COptionPriceDocument::ForwardToPriceView(int show, BYTE reset) {
  if (IOptionPriceViewRole* view = PriceView()) view->ShowOptionTypeSelector(show, reset);
}

// Title and state -----------------------------------------------------------------------------

CString COptionPriceDocument::FormatDateText(const std::string& date) {
  static const std::regex number("(\\+|-)?[0-9]*(\\.?([0-9]+))$");
  std::string shown = date;
  if (std::regex_match(date, number)) {
    // The later dash goes in first so that position 4 is still right for the other: 20240628
    // becomes 202406-28 and then 2024-06-28. Six digits get only the second step, 202406 to
    // 2024-06, and text that is not a number is left alone.
    if (shown.size() == 8) shown.insert(6, "-");
    if (shown.size() > 4) shown.insert(4, "-");
  }
  return DocWide(shown);
}

// Undoes FormatDateText, 2024-06-28 back to 20240628, so typed, shown and stored dates all compare
// in one form.
std::string COptionPriceDocument::StripDashes(const CString& date) {
  std::string text = win32::WideToMultiByte(
      std::u16string_view(date.GetString(), static_cast<std::size_t>(date.GetLength())), CP_THREAD_ACP);
  text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
  return text;
}

void COptionPriceDocument::UpdateTitle() {
  if (m_pClassItem == nullptr) return;
  CString name;
  switch (CConfigData::GetInstance()->GetLangue()) {
    case 2:
      name = DocWideField(m_pClassItem->CDesc);
      break;
    case 1:
      name = DocWideField(m_pClassItem->GBDesc);
      break;
    default:
      name = DocWideField(m_pClassItem->EDesc);
      break;
  }
  // The class item's description may name one side, but the chain shows both, so the words are cut
  // from the title.
  RemoveEvery(name, u"CALL");
  RemoveEvery(name, u"PUT");
  SetTitle(name + u" " + FormatDateText(m_strDate));
  m_strPaneClass = m_strSymbolClass;
  if (CWnd* main = AfxGetMainWnd(); main != nullptr && main->GetSafeHwnd() != nullptr) {
    // SendMessage returns only after the main window has handled it, so the title must be set
    // before this call for the handler to see the new one.
    main->SendMessage(kRebuildWindowList, kWindowTitleChanged, 0);
  }
}

void COptionPriceDocument::SaveState(CSettingsStore& store) {
  store.Write(u"Title", GetTitle().GetString());
  store.Write(u"Market", DocWide(m_strMarket).GetString());
  store.Write(u"Class", DocWide(m_strSymbolClass).GetString());
  store.Write(u"Date", FormatDateText(m_strDate).GetString());
  // The class type is saved because LoadState needs it as the category, together with market and
  // class, to find the class item again.
  store.Write(u"OFType", static_cast<int>(MarketClassCache::JudgeClassType(m_strClassFlags)));
  store.Write(u"ATM", m_bAtmMode ? 1 : 0);
  if (IOptionPriceViewRole* view = PriceView()) view->SaveState(store);
  if (IOptionListViewRole* list = ListView()) list->SaveState(store);
}

void COptionPriceDocument::LoadState(CSettingsStore& store) {
  CString title, market, symbol_class, date;
  int type = 0;
  if (store.Read(u"Title", title)) SetTitle(title);
  store.Read(u"Market", market);
  store.Read(u"Class", symbol_class);
  store.Read(u"Date", date);
  store.Read(u"OFType", type);
  m_strSymbolClass = win32::WideToMultiByte(symbol_class.GetString(), CP_THREAD_ACP);
  m_strMarket = win32::WideToMultiByte(market.GetString(), CP_THREAD_ACP);
  m_strDate = StripDashes(date);
  const MarketClassCache::ClassItem* item =
      CCommData::GetInstance()->GetClassItem(m_strMarket, m_strSymbolClass, static_cast<eClassCategoryType>(type));
  // If the class is no longer found, the saved title and the market, class and date just read
  // remain, but no model is loaded.
  if (item == nullptr) return;
  m_pClassItem = item;
  m_strClassFlags = DocFieldText(item->StatusFlag);
  // The saved title names the class in the language it was saved in; the tab names it in the
  // language shown now.
  UpdateTitle();
  IOptionPriceViewRole* view = PriceView();
  if (view != nullptr) view->LoadState(store);
  int atm = 0;
  if (store.Read(u"ATM", atm)) {
    // Restored before Reload, which hands m_bAtmMode to the model; the list's state is also loaded
    // first because Reload asks the list for its mode.
    m_bAtmMode = atm == 1;
    if (view != nullptr) view->SetAtmChecked(m_bAtmMode);
  }
  if (IOptionListViewRole* list = ListView()) list->LoadState(store);
  // Set directly, as ResetList is not called here; without it OnRowsBuilt would discard the
  // restored chain's rows.
  m_bReloadPending = true;
  Reload(m_strMarket, m_strSymbolClass, m_strDate, m_strClassFlags);
}

// Nothing goes through MFC archives; SaveState and LoadState keep the document's state in the
// settings store.
void COptionPriceDocument::Serialize(CArchive&) {}
