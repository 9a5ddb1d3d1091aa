/*
 * A time-and-sales window: two buttons and an edit box above a virtual grid. Choosing or typing a
 * symbol ends the old subscription and starts one for the symbol, or for both legs if it is a
 * spread. OnTickerPush checks and converts a push under m_cs, and its closure lets AppendTicks add
 * the rows on the UI thread; a one-second timer then gives them to the grid. m_cs guards the
 * symbol, the legs and the spread flag, and m_nListNumber changes at each reset so that late
 * batches can be recognised.
 */
#include "quoteboard/tick_data_wnd.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "common_api/broadcast_manage2.h"
#include "common_api/comm_data.h"
#include "common_api/symbol_detail_database.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/c_time.h"
#include "module/quoteboard_module.h"
#include "order_ticket/order_ticket_exports.h"
#include "order_ticket/picker_exports.h"
#include "time_and_sales/tick_texts.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/df_push_records.h"
#include "torviapi/reg_symbol_info_warp.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/grid_column_manager_profile.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_header_ctrl_trait_text.h"
#include "ui/grid/grid_task_process_strategy.h"
#include "ui/grid/traits/grid_column_trait_trading_cells.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"

namespace {

constexpr int kToolRowHeight = 30;
constexpr int kSymbolChars = 50;
// The longest symbol and deal source a row holds, without the terminator.
constexpr std::size_t kMaxSymbolLength = 49;
constexpr std::size_t kMaxDealSourceLength = 5;
constexpr UINT kRefreshMs = 1000;
// 8.5 points.
constexpr int kToolFontTenthsOfPoint = 85;
// To the main window: a pane's caption changed, rebuild the list of open windows.
constexpr UINT kPaneNotify = 3125;
constexpr WPARAM kPaneCaptionChanged = 3137;
// The entitlement bits of the associated-account record.
constexpr int kHkfFuturesRight = 1;
constexpr int kHkfOptionsRight = 2;
constexpr int kNhkFuturesRight = 4;
constexpr COLORREF kOddRowColor = 0xE8E7E1;
constexpr COLORREF kEvenRowColor = 0xC6C4B7;

// These numbers must match the order in which OnCreate inserts the columns and the order of the
// parts in the headings text. The hidden label column takes 0.
enum Column { kLabel = 0, kSymbolColumn, kQtyColumn, kPriceColumn, kTimeColumn, kDealSourceColumn, kColumnCount };

// For fixed-size record fields, whose text may fill the array without a terminator; the length
// stops at N.
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

std::string Upper(std::string text) {
  // The unsigned char parameter matters: toupper is undefined for the negative values that a plain
  // char can hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b) { return Upper(a) == Upper(b); }

CString WideText(const std::string& text) { return CString(win32::MultiByteToWide(text, CP_ACP).c_str()); }

std::string Narrow(const CString& text) { return win32::WideToMultiByte(text.GetString(), CP_ACP); }

// Text longer than N - 1 characters is cut, which leaves room for the terminator.
template <std::size_t N>
void CopyWideText(WCHAR (&target)[N], const CString& text) {
  const int length = std::min<int>(text.GetLength(), static_cast<int>(N) - 1);
  std::copy(text.GetString(), text.GetString() + length, target);
  target[length] = 0;
}

// "1,234,567", "0", "-1,234".
CString GroupedQuantity(int quantity) {
  const bool negative = quantity < 0;
  // Widened before the sign is turned, because the lowest int has no positive counterpart.
  std::string digits = std::to_string(negative ? -static_cast<long long>(quantity) : quantity);
  // Works from the right, so an inserted comma does not shift the places still to come: "1234567"
  // gets one at 4, then one at 1. Up to three digits get none.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return WideText((negative ? "-" : "") + digits);
}

// The stamp's fields as read by "%04d%02d%02d%02d%02d%02d": a field cut short ends the
// reading, and the fields after it are 0.
struct StampFields {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  bool complete = false;
};

// "202503140930" gives 9:30 with second 0 and complete false, because the last field has no
// digits. A field cut short keeps the digits it had: "2025031" leaves day 1.
StampFields ReadStamp(const std::string& text) {
  StampFields fields;
  int* const targets[] = {&fields.year, &fields.month, &fields.day, &fields.hour, &fields.minute, &fields.second};
  const int widths[] = {4, 2, 2, 2, 2, 2};
  std::size_t at = 0;
  for (int field = 0; field < 6; ++field) {
    int read = 0;
    for (; read < widths[field] && at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
         ++read, ++at) {
      *targets[field] = *targets[field] * 10 + (text[at] - '0');
    }
    if (read < widths[field]) return fields;
  }
  fields.complete = true;
  return fields;
}

// The hour, minute and second of a stamp (its digits 9 to 14); false unless they are six
// digits of a valid time of day.
bool ReadTimeOfDay(const std::string& text, int* hour, int* minute, int* second) {
  // The digits are at indexes 8 to 13. In "20250314093015" the hour is read at 8 and 9, the minute
  // at 10 and 11, the second at 12 and 13. On a false return the outputs may already be partly
  // set.
  if (text.size() < 14) return false;
  int* const targets[] = {hour, minute, second};
  for (int field = 0; field < 3; ++field) {
    const char tens = text[8 + 2 * field];
    const char ones = text[9 + 2 * field];
    if (!std::isdigit(static_cast<unsigned char>(tens)) || !std::isdigit(static_cast<unsigned char>(ones)))
      return false;
    *targets[field] = (tens - '0') * 10 + (ones - '0');
  }
  return *hour < 24 && *minute < 60 && *second < 60;
}

// An incomplete or impossible stamp gives a time marked invalid, not one with zeros in the fields
// that could not be read.
COleDateTime StampTime(const StampFields& fields) {
  COleDateTime time;
  if (!fields.complete ||
      time.SetDateTime(fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second) != 0) {
    time.SetStatus(COleDateTime::invalid);
  }
  return time;
}

}  // namespace

IMPLEMENT_DYNCREATE(CTickDataWnd, CWnd)

BEGIN_MESSAGE_MAP(CTickDataWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_BN_CLICKED(kSelectButtonId, &CTickDataWnd::OnSelectSymbol)
  ON_BN_CLICKED(kApplyButtonId, &CTickDataWnd::OnApplySymbol)
END_MESSAGE_MAP()

CTickDataWnd::CTickDataWnd() : m_vecLegs(2) {}

CTickDataWnd::~CTickDataWnd() = default;

int CTickDataWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
  CRect client;
  GetClientRect(&client);
  m_pGridMode = std::make_unique<GridMode>(new CGridTaskSynProcessStrategy);
  // With LVS_OWNERDATA the grid stores no texts. It asks for a cell when it needs one, and the
  // mode answers through this function from the rows last given to SetData.
  m_pGridMode->SetGetItemTextFunc([this](const Row& row, int column) { return GetCellText(row, column); });
  // The rectangle's bottom is never above its top, even while the client area is lower than the
  // tool row.
  if (!m_Grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_OWNERDATA,
                     CRect(0, kToolRowHeight, client.Width(), std::max<int>(client.Height(), kToolRowHeight)), this,
                     kGridId)) {
    return -1;
  }
  m_Grid.SetMode(m_pGridMode.get());
  m_Grid.SetCellMargin(1.2);
  m_Grid.SetDefaultRowTrait();
  // Takes column 0, so the first column inserted below becomes kSymbolColumn.
  m_Grid.InsertHiddenLabelColumn();
  const struct {
    const char16_t* heading;
    int format;
    CGridColumnTrait* trait;
    CGridHeaderCtrlTrait* header;
  } columns[] = {
      {u"Symbol", LVCFMT_LEFT, nullptr, nullptr},
      {u"Qty", LVCFMT_RIGHT, nullptr, nullptr},
      {u"Price", LVCFMT_RIGHT, CGridColumnTraitNormalPriceCell::CreateInstance(), nullptr},
      {u"Time", LVCFMT_LEFT, nullptr, nullptr},
      {u"DealSource", LVCFMT_LEFT, CGridColumnTraitText::CreateInstance(),
       CGridHeaderCtrlTraitTypeFilter::CreateInstance()},
  };
  for (const auto& column : columns) {
    // The current count is the next free index, so the table's order decides the column numbers.
    const int at = m_Grid.GetColumnCount();
    m_Grid.InsertColumnTrait(at, column.heading, column.format, 80, at, column.trait,
                             column.header ? column.header : CGridHeaderCtrlTraitText::CreateInstance());
  }
  m_Grid.SetRowColor(kOddRowColor, kEvenRowColor);
  LoadHeadings();
  m_Grid.FitAllColumns(FALSE);
  auto* columnManager = new CGridColumnManagerProfile(u"list\\TickDataList");
  columnManager->AddColumnProfile(u"Default");
  columnManager->AddColumnProfile(u"Special");
  m_Grid.SetupColumnConfig(columnManager);

  const struct {
    CWnd* control;
    CFont* font;
  } tools[] = {{&m_SelectButton, &m_SelectFont}, {&m_SymbolEdit, &m_EditFont}, {&m_ApplyButton, &m_ApplyFont}};
  m_SelectButton.Create(u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, CRect(10, 5, 80, 25), this,
                        kSelectButtonId);
  m_SymbolEdit.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, CRect(83, 6, 233, 25), this,
                      kSymbolEditId);
  // This limits typing but not SetWindowText, which is why OnApplySymbol also cuts the text to
  // kSymbolChars.
  m_SymbolEdit.SetLimitText(kSymbolChars);
  m_ApplyButton.Create(u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, CRect(245, 5, 315, 25), this,
                       kApplyButtonId);
  for (const auto& tool : tools) {
    // The fonts are members, since the controls keep using them after this method has ended.
    tool.font->CreatePointFont(kToolFontTenthsOfPoint, u"Arial");
    tool.control->SetFont(tool.font);
  }
  // The buttons were created without a text, so this has to follow their creation.
  ReloadTexts();
  m_SymbolEdit.SetFocus();
  m_Grid.CreateViewListFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  // Fitted a second time because the line above has changed the font.
  m_Grid.FitAllColumns(FALSE);
  return 0;
}

void CTickDataWnd::OnDestroy() {
  {
    // The push callback reads the symbol and legs under the same lock, so they must not be cleared
    // beside it.
    CCSAutoLock guard(&m_cs);
    UnRegisterTicker();
  }
  KillTimer(kRefreshTimer);
  // No WM_TIMER will come to set the flag after KillTimer, so it is put back here.
  m_bTimerIdle = true;
  CWnd::OnDestroy();
}

void CTickDataWnd::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  // A size message that arrives before OnCreate has made the grid has nothing to lay out.
  if (m_Grid.GetSafeHwnd() == nullptr) return;
  // A window lower than the tool row gives the grid height 0 instead of a negative one.
  m_Grid.MoveWindow(0, kToolRowHeight, cx, std::max(cy - kToolRowHeight, 0));
  m_SymbolEdit.SetFocus();
}

BOOL CTickDataWnd::PreTranslateMessage(MSG* pMsg) {
  // Enter applies the typed symbol whichever child has the focus. TRUE consumes the key, so the
  // focused control does not see it.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN &&
      (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd))) {
    OnApplySymbol();
    return TRUE;
  }
  return CWnd::PreTranslateMessage(pMsg);
}

// Symbol ---------------------------------------------------------------------------------------

void CTickDataWnd::SetSymbol(const CString& symbol) {
  // A symbol set by the program goes through the edit box and so takes the same path as a typed
  // one, including the lookup and the message box for an unknown symbol.
  m_SymbolEdit.SetWindowText(symbol);
  OnApplySymbol();
}

// Returns a copy made under the lock, because the symbol is shared with the push callback.
CString CTickDataWnd::GetSymbol() const {
  CCSAutoLock guard(&m_cs);
  return WideText(m_strSymbol);
}

std::vector<std::string> CTickDataWnd::GetLegs() const {
  CCSAutoLock guard(&m_cs);
  return m_vecLegs;
}

// Works out m_vecLegs and m_bSpread for the symbol; the callers hold m_cs. Both are reset first,
// so an early return leaves the symbol to be treated as a single one.
void CTickDataWnd::SplitSpreadSymbol(const std::string& symbol) {
  m_bSpread = false;
  // The vector keeps two entries even without a spread, because OnTickerPush reads both by index.
  m_vecLegs.assign(2, std::string());
  const auto detail = CCommData::GetInstance()->GetSymboldetailDB(symbol.c_str());
  const std::size_t slash = symbol.find('/');
  if (!detail || FieldText(detail->Exchange) != "HKF" || !SymbolCache::IsSpread(detail->StatusFlag) ||
      slash == std::string::npos) {
    return;
  }
  // For "ABCZ4/H5", first is "ABCZ4" and tail is "H5". The second leg takes the first 5 - 2 = 3
  // characters, "ABC", and adds the tail, giving "ABCH5". A tail that is empty or at least as long
  // as the first leg gives no second leg, and so no spread.
  const std::string first = symbol.substr(0, slash);
  const std::string tail = symbol.substr(slash + 1);
  // "ABCZ4/H5": the second leg is the first one's class with the tail's month.
  const std::string second =
      first.size() > tail.size() && !tail.empty() ? symbol.substr(0, first.size() - tail.size()) + tail : std::string();
  if (first.empty() || second.empty()) return;
  // Stored in upper case, because OnTickerPush raises the incoming symbol before comparing.
  m_vecLegs = {Upper(first), Upper(second)};
  m_bSpread = true;
}

// Expects m_cs to be held and m_strSymbol to be set already; with an empty symbol it does nothing.
// The legs are worked out before subscribing, and UnRegisterTicker later relies on the same
// values.
void CTickDataWnd::RegisterTicker() {
  if (m_strSymbol.empty()) return;
  SplitSpreadSymbol(m_strSymbol);
  const PushCallback callback = [this](const boost::shared_ptr<BasePushRespond>& push,
                                       boost::function<void()>* closure) { OnTickerPush(push, closure); };
  IBroadcastManage* broadcasts = IBroadcastManage2::Manager();
  if (m_bSpread) {
    for (const std::string& leg : m_vecLegs) {
      broadcasts->RegisterSymbolTicker(RegSymbolInfoWarp(leg, true), this, callback);
    }
  } else {
    broadcasts->RegisterSymbolTicker(RegSymbolInfoWarp(m_strSymbol, true), this, callback);
  }
}

// Must run with m_cs held and before the symbol, legs or spread flag change, since they name the
// subscriptions to end. ResetTicks then clears them, so a new symbol can be stored only after this
// call. Without a symbol the list is still emptied.
void CTickDataWnd::UnRegisterTicker() {
  if (!m_strSymbol.empty()) {
    IBroadcastManage* broadcasts = IBroadcastManage2::Manager();
    if (m_bSpread) {
      for (const std::string& leg : m_vecLegs) broadcasts->UnRegisterSymbolTicker(RegSymbolInfoWarp(leg, true), this);
    } else {
      broadcasts->UnRegisterSymbolTicker(RegSymbolInfoWarp(m_strSymbol, true), this);
    }
  }
  ResetTicks();
}

void CTickDataWnd::ResetTicks() {
  // Closures already on their way carry the previous number and will add nothing.
  ++m_nListNumber;
  m_strSymbol.clear();
  // The mode's data and the grid's item count are emptied together, so that a repaint does not ask
  // for rows that are gone.
  if (m_pGridMode) m_pGridMode->SetData(boost::make_shared<Ticks>());
  if (m_Grid.GetSafeHwnd()) {
    m_Grid.SetItemCount(0);
    m_Grid.Invalidate();
  }
  m_pTicks.reset();
  m_vecLegs.assign(2, std::string());
  m_bSpread = false;
}

void CTickDataWnd::OnSelectSymbol() {
  WCHAR chosen[kSelectSymbolChars] = {};
  CRect button;
  m_SelectButton.GetWindowRect(&button);
  CPoint corner(button.right, button.bottom);
  if (!SelectSymbol(this, &corner, chosen) || chosen[0] == 0) return;
  // The lock is taken after the picker has closed; otherwise pushes would wait for as long as it
  // stays open.
  CCSAutoLock guard(&m_cs);
  m_SymbolEdit.SetWindowText(chosen);
  UnRegisterTicker();
  // Set after UnRegisterTicker, which needs the old symbol and clears it.
  m_strSymbol = Narrow(CString(chosen));
  // The caption is built from the edit box, which already holds the chosen text.
  UpdateCaption();
  RegisterTicker();
}

void CTickDataWnd::OnApplySymbol() {
  CString typed;
  {
    CCSAutoLock guard(&m_cs);
    // The old subscription ends whatever was typed, so an empty or unknown symbol leaves the
    // window with an empty list.
    UnRegisterTicker();
    m_SymbolEdit.GetWindowText(typed);
    typed = typed.Left(kSymbolChars);
    if (typed.IsEmpty()) {
      UpdateCaption();
      return;
    }
    // The search works on the text in place, and what it leaves there is the symbol used from here
    // on. An empty result is treated as an unknown symbol.
    CSymbolDetailDataBase::GetInstance()->SearchSymbolName(typed);
    if (!typed.IsEmpty()) {
      m_SymbolEdit.SetWindowText(typed);
      m_strSymbol = Narrow(typed);
      RegisterTicker();
      UpdateCaption();
      return;
    }
  }
  // Shown outside the block above, so m_cs is free while the modal box waits for the user and
  // pushes are not held up.
  TrvMessageBox(this, quoteboard::LoadQuoteBoardString(tick_texts::kCaption),
                quoteboard::LoadQuoteBoardString(tick_texts::kInvalidSymbol), nullptr, CSize(0, 0), kTrvMessageBoxOk,
                TRUE);
  m_SymbolEdit.SetWindowText(u"");
  m_SymbolEdit.SetFocus();
  UpdateCaption();
}

// Texts ------------------------------------------------------------------------------------------

void CTickDataWnd::LoadHeadings() {
  const CString headings = quoteboard::LoadQuoteBoardString(tick_texts::kHeadings);
  int column = kSymbolColumn;
  // The text's parts are separated by '|': "A|B" gives "A" to column 1 and "B" to column 2. The
  // test is "<=" so that a '|' at the very end still yields an empty last heading. Columns without
  // a part keep their heading, and surplus parts are ignored.
  for (int start = 0; start <= headings.GetLength() && column < kColumnCount; ++column) {
    int end = headings.Find(u'|', start);
    if (end < 0) end = headings.GetLength();
    m_Grid.SetColumnHeading(column, headings.Mid(start, end - start));
    start = end + 1;
  }
}

void CTickDataWnd::ReloadTexts() {
  quoteboard::ReloadControlTexts(*this, true);
  // The texts can be reloaded before the grid has a window; OnCreate loads the headings itself.
  if (m_Grid.GetSafeHwnd() == nullptr) return;
  LoadHeadings();
  m_Grid.OnLangChange();
}

// Uses the text in the edit box and not m_strSymbol, so callers must set the box first. A caption
// "Ticks" and a text "ABC" give "Ticks -- ABC", followed by the name in brackets if the symbol is
// in the cache.
void CTickDataWnd::UpdateCaption() {
  CString caption = quoteboard::LoadQuoteBoardString(tick_texts::kCaption);
  CString typed;
  if (m_SymbolEdit.GetSafeHwnd()) m_SymbolEdit.GetWindowText(typed);
  if (!typed.IsEmpty()) {
    CString joined;
    joined.Format(u"%s -- %s", caption.GetString(), typed.GetString());
    caption = joined;
    if (const auto detail = CCommData::GetInstance()->GetSymboldetailDB(Narrow(typed).c_str())) {
      caption += u"(" + WideText(FieldText(detail->EName)) + u")";
    }
  }
  SetWindowText(caption);
  if (CWnd* parent = GetParent()) {
    // The pane's own caption too: a frame made for the pane later (a restored desk, a change
    // of window mode) takes its caption from the pane.
    parent->SetWindowText(caption);
    if (CWnd* holder = parent->GetParent()) holder->SetWindowText(caption);
  }
  // Sent last, when the window, its parent and the parent's holder already have the new caption.
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(kPaneNotify, kPaneCaptionChanged, 0);
}

// Pushes -----------------------------------------------------------------------------------------

bool CTickDataWnd::IsEntitled(const std::string& symbol) {
  CCommData* cache = CCommData::GetInstance();
  const auto detail = cache->GetSymboldetailDB(symbol.c_str());
  // A symbol that is not in the cache passes, since there is no exchange or type to judge it by.
  if (!detail) return true;
  // Without the account's record there is no entitlement to read: nothing passes. The
  // record is updated in place on the API thread: its flags are read under the cache's lock.
  int nhk_futures = 0;
  int hkf_futures = 0;
  int hkf_options = 0;
  cache->GetAccountPrivileges(cache->GetUserLogin().AccountID, nhk_futures, hkf_futures, hkf_options);
  // The three values are merged and then tested bit by bit, so each must carry its own bit and not
  // just be nonzero. With options 2 and the others 0, an HKF option passes and an HKF future does
  // not.
  const int rights = nhk_futures | hkf_futures | hkf_options;
  const std::string exchange = FieldText(detail->Exchange);
  switch (static_cast<int>(SymbolCache::judgeFutureOrOption(detail->StatusFlag))) {
    case 1:
      return (exchange == "NHK" && (rights & kNhkFuturesRight)) || (exchange == "HKF" && (rights & kHkfFuturesRight));
    case 2:
      return exchange == "HKF" && (rights & kHkfOptionsRight);
    default:
      // Kinds other than 1 and 2 are refused whatever the rights are.
      return false;
  }
}

// Filters a push and builds its rows, but leaves the list and the grid to the closure. A push
// without a closure or without items is dropped.
void CTickDataWnd::OnTickerPush(const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* closure) {
  const auto* ticker = dynamic_cast<const tagSYMBOL_TICKER_RSP*>(push.get());
  if (ticker == nullptr || closure == nullptr || ticker->TotalItem <= 0) return;
  const std::string symbol = FieldText(ticker->Symbol);
  // Dropped and not cut, because a shortened symbol could pass for another one in the list.
  if (symbol.size() > kMaxSymbolLength) {
    LOG(WARNING) << "a ticker push of a symbol of " << symbol.size() << " characters is dropped";
    return;
  }
  CCSAutoLock guard(&m_cs);
  // A spread takes ticks of either leg; otherwise the symbol must match, whatever its case. The
  // legs are already in upper case, so only the incoming symbol is raised.
  const bool passes_symbol = m_bSpread && !m_vecLegs[0].empty() && !m_vecLegs[1].empty()
                                 ? Upper(symbol) == m_vecLegs[0] || Upper(symbol) == m_vecLegs[1]
                                 : m_strSymbol.empty() || EqualsIgnoringCase(symbol, m_strSymbol);
  if (!passes_symbol || !IsEntitled(symbol)) return;
  const auto detail = CCommData::GetInstance()->GetSymboldetailDB(symbol.c_str());
  const std::string stamp = FieldText(ticker->TimeStamp);
  const CString stamp_text = WideText(stamp);
  const COleDateTime time = StampTime(ReadStamp(stamp));
  const CString wide_symbol = WideText(symbol);
  auto batch = boost::make_shared<Ticks>();
  for (int item = 0; item < ticker->TotalItem; ++item) {
    std::string deal_source;
    // Without an item array the rows are still made, with an empty deal source.
    if (ticker->Items != nullptr) {
      deal_source = FieldText(ticker->Items[item].DealSrc);
      if (deal_source.size() > kMaxDealSourceLength) {
        LOG(WARNING) << "a trade of " << symbol << " with the deal source " << deal_source << " is dropped";
        // Only this trade is left out; the other items of the push go on.
        continue;
      }
    }
    auto row = boost::make_shared<sTickpaneData>();
    CopyWideText(row->symbol, wide_symbol);
    CopyWideText(row->dealSource, WideText(deal_source));
    row->quantity = ticker->Volume;
    row->price = ticker->Price;
    row->timeText = stamp_text;
    row->time = time;
    // Without details the row keeps the decimals and denominator it was created with.
    if (detail) {
      row->priceDecimals = detail->DecInPremium;
      row->priceDenominator = detail->TicksPerPoint;
    }
    batch->push_back(row);
  }
  if (batch->empty()) return;
  const HWND window = m_hWnd;
  // Read under the same lock as the symbol test, so the number belongs to the list the symbol was
  // checked against.
  const unsigned list = m_nListNumber;
  *closure = [this, window, batch, list] {
    // The window may have gone, or moved on to another symbol, while the trades were on
    // their way.
    if (CWnd::FromHandlePermanent(window) == this && list == m_nListNumber) AppendTicks(batch);
  };
}

void CTickDataWnd::AppendTicks(const boost::shared_ptr<Ticks>& batch) {
  if (!batch || batch->empty()) return;
  // The list starts again when the batch's first trade is more than the reset time after the
  // trade that started it, both taken as times of today.
  int hour = 0, minute = 0, second = 0;
  // A stamp without a valid time of day skips the restart test, and its rows simply join the
  // current list.
  if (ReadTimeOfDay(Narrow(batch->front()->timeText), &hour, &minute, &second)) {
    const CTime now = CTime::GetCurrentTime();
    const std::int64_t t = CTime(now.GetYear(), now.GetMonth(), now.GetDay(), hour, minute, second).GetTime();
    // The comparison is strict: if m_nResetSeconds were 60, a list started at 10:00:00 would go on
    // at 10:01:00 and start again at 10:01:01.
    if (t - m_tResetStamp > m_nResetSeconds) {
      m_Grid.SetItemCountEx(0, LVSICF_NOINVALIDATEALL);
      // The list is let go and not cleared, because the grid mode may still share it from the last
      // timer tick.
      m_pTicks.reset();
      m_tResetStamp = t;
    }
  }
  if (!m_pTicks) m_pTicks = boost::make_shared<Ticks>();
  // The new batch goes in front and keeps its own order: a batch [a, b] before a list [c, d] gives
  // [a, b, c, d].
  m_pTicks->insert(m_pTicks->begin(), batch->begin(), batch->end());
  // The first batch starts the timer, and batches arriving before it fires join the same refresh,
  // so a burst of ticks updates the grid about once a second.
  if (m_bTimerIdle) {
    SetTimer(kRefreshTimer, kRefreshMs, nullptr);
    m_bTimerIdle = false;
  }
}

void CTickDataWnd::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != kRefreshTimer) {
    CWnd::OnTimer(nIDEvent);
    return;
  }
  // The timer is used once per refresh; the next batch starts it again.
  KillTimer(kRefreshTimer);
  m_bTimerIdle = true;
  // ResetTicks may have dropped the list while the timer was running, so an empty one stands in
  // for null.
  m_pGridMode->SetData(m_pTicks ? m_pTicks : boost::make_shared<Ticks>());
}

// Called by the grid mode for a cell's text. A null row, the hidden label column and an unknown
// column number give an empty text.
CString CTickDataWnd::GetCellText(const Row& row, int column) {
  if (!row) return CString();
  switch (column) {
    case kSymbolColumn:
      return CString(row->symbol);
    case kQtyColumn:
      return GroupedQuantity(row->quantity);
    case kPriceColumn:
      // The denominator and decimals were copied into the row when it was built, so no cache
      // lookup is needed for each cell.
      return CString(CConfigData::GetInstance()
                         ->DoubleToFraction(row->price, row->priceDenominator, row->priceDecimals, true)
                         .c_str());
    case kTimeColumn:
      // Formats the parsed time, not the raw stamp text that the row also holds.
      return CConfigData::GetInstance()->GetTimeStr(row->time);
    case kDealSourceColumn:
      return CString(row->dealSource);
    default:
      return CString();
  }
}
