/*
 * Links a candle chart module, registered on this view's window, to the symbol and trade feeds.
 * SendSymbol hands the chart a symbol by window message; OnSymbolSet then resets the tick cache,
 * asks for the price format and subscribes to trades. A pushed trade goes through a closure to the
 * UI thread, then by kTickMessage to the chart and the cache, which WriteTickCache saves. The
 * chart is asked for the current symbol, while m_strSymbol is a locked copy for the push
 * callbacks.
 */
#include "quoteboard/kchart_view.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "base/logging.h"
#include "candle_chart/candle_chart_module.h"
#include "common_api/broadcast_manage2.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/installation_folder.h"
#include "layout/ui_module.h"
#include "module/chart_caption.h"
#include "module/quoteboard_module.h"
#include "quoteboard/kdata_info_dlg.h"
#include "shared_controls/syb_sel_dlg.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/df_push_records.h"
#include "torviapi/reg_symbol_info_warp.h"
#include "torviapi/trade_push_records.h"
#include "win32/code_page.h"
#include "win32/file.h"
#include "win32/input.h"
#include "win32/shell_files.h"

namespace {

constexpr int kBuySide = 1;
constexpr int kFutures = 2;

// Stops at the array's end, so a field filled to its last character needs no terminator: a char[4]
// holding "ABCD" gives four characters.
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

std::string Narrow(const CString& text) { return win32::WideToMultiByte(text.GetString(), CP_ACP); }
CString Wide(const std::string& text) { return CString(win32::MultiByteToWide(text, CP_ACP).c_str()); }

}  // namespace

IMPLEMENT_DYNCREATE(CKChartView, CView)

BEGIN_MESSAGE_MAP(CKChartView, CView)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_ERASEBKGND()
  ON_WM_LBUTTONDBLCLK()
  ON_MESSAGE(CKChartView::kCursorInfoMessage, &CKChartView::OnCursorInfo)
  ON_MESSAGE(CKChartView::kSymbolMessage, &CKChartView::OnSymbolSet)
  ON_MESSAGE(candle_chart::WM_CHART_ADD_BARS, &CKChartView::OnBars)
  ON_MESSAGE(candle_chart::WM_CHART_ADD_BARS + 1, &CKChartView::OnBars)
  ON_MESSAGE(candle_chart::WM_CHART_ADD_BARS + 2, &CKChartView::OnBars)
  ON_MESSAGE(candle_chart::WM_CHART_ADD_BARS + 3, &CKChartView::OnBars)
  ON_MESSAGE(candle_chart::WM_CHART_ADD_BARS + 4, &CKChartView::OnBars)
  ON_MESSAGE(candle_chart::WM_CHART_ADD_BARS + 5, &CKChartView::OnBars)
  ON_MESSAGE(candle_chart::WM_CHART_ADD_BARS_LAST, &CKChartView::OnBars)
  ON_MESSAGE(CKChartView::kTickMessage, &CKChartView::OnTick)
  ON_MESSAGE(CKChartView::kStartRecordingMessage, &CKChartView::OnStartRecording)
END_MESSAGE_MAP()

CKChartView::CKChartView() = default;

CKChartView::~CKChartView() = default;

// Turns a push into the chart's fixed record without touching the view. A stamp of
// "20240315093000" loses its first two characters and keeps the next ten, "2403150930"; a shorter
// stamp leaves the rest of the field zero.
CKChartView::TickBytes CKChartView::TickOf(const tagSYMBOL_TICKER_RSP& push) {
  ChartTickRecord record{};
  const std::string stamp = FieldText(push.TimeStamp);
  // The stamp's year without its century, month, day, hour and minute.
  if (stamp.size() > 2) std::memcpy(record.time, stamp.data() + 2, std::min<std::size_t>(10, stamp.size() - 2));
  record.end = 0;
  record.price = push.Price;
  record.quantity = push.Volume;
  // A push that carries several items counts only its buy side: buys of 3 and 2 with a sell of 4
  // give 5. Other pushes keep Volume.
  if (push.TotalItem > 0 && push.IsSingle == 0 && push.Items != nullptr) {
    record.quantity = 0;
    for (int item = 0; item < push.TotalItem; ++item) {
      if (push.Items[item].BuySell == kBuySide) record.quantity += push.Items[item].DealQty;
    }
  }
  TickBytes bytes;
  std::memcpy(bytes.data(), &record, sizeof(record));
  return bytes;
}

// Escapes each byte outside the plain set as a percent sign and two hex digits, so "A/B" becomes
// "A%2FB.ttm" and no separator can reach the path. The percent sign is escaped too, which keeps
// the names of different symbols apart. The names "." and ".." have their dots escaped.
CString CKChartView::TickCacheFileName(const CString& symbol) {
  const std::string bytes = Narrow(symbol);
  const bool dots = bytes == "." || bytes == "..";
  std::string name;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                       byte == '_' || byte == '-' || (byte == '.' && !dots);
    if (plain) {
      name += c;
    } else {
      // Room for the percent sign, two digits and the terminator.
      char escaped[4];
      std::snprintf(escaped, sizeof(escaped), "%%%02X", byte);
      name += escaped;
    }
  }
  return Wide(name + ".ttm");
}

CString CKChartView::TickCacheFolder() { return config_store::InstallationFolder() + u"TrvData\\Ticker\\"; }

int CKChartView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CView::OnCreate(lpCreateStruct) == -1) return -1;
  m_pModule.reset(CandleChartModule::CreateKModule());
  // Needs the window handle, so it follows the base call; OnDestroy unregisters the same handle.
  if (m_pModule) m_pModule->RegisterModule(m_hWnd);
  return 0;
}

void CKChartView::OnInitialUpdate() {
  CView::OnInitialUpdate();
  // The framework may run the initial update again. The flag keeps one registration and tells
  // OnDestroy whether there is one to remove.
  if (m_bTradeDateRegistered) return;
  m_bTradeDateRegistered = true;
  IBroadcastManage2::Manager()->RegExchangeTradeDatePush(
      this, [this](const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* closure) {
        OnTradeDatePush(push, closure);
      });
}

// The feed callbacks hold a bare pointer to this view, so both subscriptions end here, before the
// object goes. The module is unregistered while m_hWnd is still valid.
void CKChartView::OnDestroy() {
  if (m_pInfoDlg) {
    if (m_pInfoDlg->GetSafeHwnd()) m_pInfoDlg->DestroyWindow();
    m_pInfoDlg.reset();
  }
  UnRegisterTicker();
  if (m_pModule) {
    m_pModule->UnRegisterModule(m_hWnd);
    m_pModule.reset();
  }
  if (m_bTradeDateRegistered) IBroadcastManage2::Manager()->UnRegExchangeTradeDatePush(this);
  m_bTradeDateRegistered = false;
  CView::OnDestroy();
}

// Asks by SendMessage, which returns only after the answer has been written, so a record on the
// stack will do. Without a window the result is empty and the cycle keeps the caller's value, so
// callers set a default first.
CString CKChartView::GetModuleSymbol(int* cycle) {
  ChartSymbolRecord record{};
  if (GetSafeHwnd() != nullptr) {
    SendMessage(kAskSymbolMessage, reinterpret_cast<WPARAM>(&record), reinterpret_cast<LPARAM>(cycle));
  }
  record.symbol[kSymbolChars - 1] = 0;
  return CString(record.symbol);
}

// Returns a copy under the lock, because a push callback may compare the symbol while a handler
// replaces it.
CString CKChartView::GetSymbol() {
  CCSAutoLock lock(&m_cs);
  return m_strSymbol;
}

void CKChartView::SetSymbolText(const CString& symbol) {
  CCSAutoLock lock(&m_cs);
  m_strSymbol = symbol;
}

// The copy has no bound of its own: callers must pass fewer than kSymbolChars characters. The
// zeroed record supplies the terminator. OnSymbolSet deletes the record during the send, so it
// must not be used afterwards.
void CKChartView::SendSymbol(const CString& symbol, int cycle) {
  auto* record = new ChartSymbolRecord{};
  record->kind = kFutures;
  record->market = 0;
  std::memcpy(record->symbol, symbol.GetString(), sizeof(char16_t) * static_cast<std::size_t>(symbol.GetLength()));
  SendMessage(kSymbolMessage, reinterpret_cast<WPARAM>(record), static_cast<LPARAM>(cycle));
}

BOOL CKChartView::SetSymbolAndType(const CString& symbol, int cycle) {
  // A length equal to kSymbolChars is refused as well, since it would leave no room for the
  // terminator.
  if (symbol.GetLength() >= kSymbolChars || GetSafeHwnd() == nullptr) return FALSE;
  // Without a symbol the chart still takes the cycle: a pane opened for a period shows the
  // symbol chosen in it later in that period.
  SendSymbol(symbol, cycle);
  // OnSymbolSet has drawn the caption during the send with the earlier cycle, so it is drawn again
  // once the new one is stored.
  m_nCycle = cycle;
  UpdateCaption();
  SetSymbolText(symbol);
  return TRUE;
}

// Takes ownership of the record; a null one means the chart already holds the symbol and is asked
// for it.
LRESULT CKChartView::OnSymbolSet(WPARAM wParam, LPARAM) {
  CString symbol;
  if (auto* record = reinterpret_cast<ChartSymbolRecord*>(wParam)) {
    record->symbol[kSymbolChars - 1] = 0;
    symbol = CString(record->symbol);
    delete record;
  } else {
    symbol = GetModuleSymbol();
  }
  // Setting the same symbol again keeps its subscription, and RegisterTicker below then finds
  // nothing to do.
  if (!m_subscribed.empty() && m_subscribed != Narrow(symbol)) UnRegisterTicker();
  SetSymbolText(symbol);
  if (m_pInfoDlg && m_pInfoDlg->GetSafeHwnd()) m_pInfoDlg->SetValue(CKdataInfoDlg::kSymbolValue, symbol);
  // The cached ticks belong to one symbol, so they go before trades of the next one are taken.
  m_vecTickCache.clear();
  m_nCacheState = 1;
  m_bRecording = false;
  LoadSymbolInfo();
  UpdateCaption();
  RegisterTicker();
  return 0;
}

LRESULT CKChartView::OnBars(WPARAM wParam, LPARAM) {
  // The bars' array was the sender's; the chart copied what it keeps.
  delete[] reinterpret_cast<char*>(wParam);
  return 0;
}

LRESULT CKChartView::OnTick(WPARAM wParam, LPARAM) {
  auto* record = reinterpret_cast<ChartTickRecord*>(wParam);
  if (record == nullptr) return 0;
  TickBytes bytes;
  std::memcpy(bytes.data(), record, sizeof(*record));
  delete record;
  KeepTick(bytes);
  return 0;
}

// Keeps the newest kMostRecordedTicks ticks by dropping the oldest one when a new one exceeds the
// limit.
void CKChartView::KeepTick(const TickBytes& bytes) {
  m_vecTickCache.push_back(bytes);
  if (m_vecTickCache.size() > kMostRecordedTicks) m_vecTickCache.pop_front();
}

LRESULT CKChartView::OnStartRecording(WPARAM, LPARAM) {
  // A repeated start must not throw away the ticks recorded so far.
  if (m_bRecording) return 0;
  m_vecTickCache.clear();
  m_nCacheState = 1;
  m_bRecording = true;
  return 0;
}

// Looks in the local symbol data first and sends a request only when nothing is found there. Both
// ways end in a posted kPriceFormatMessage, but the reply's carries 0 in place of the ticks per
// point.
void CKChartView::LoadSymbolInfo() {
  const std::string symbol = Narrow(GetModuleSymbol());
  if (symbol.empty() || symbol.size() >= static_cast<std::size_t>(kSymbolChars)) return;
  if (const auto detail = CCommData::GetInstance()->GetSymboldetailDB(symbol.c_str())) {
    PostMessage(kPriceFormatMessage, static_cast<WPARAM>(detail->DecInPremium),
                static_cast<LPARAM>(detail->TicksPerPoint));
    return;
  }
  auto handle = CAPI_exchange_symboldetails_list_field::CreateInstance();
  tagEXCHANGE_SYMBOLDETAILS_LIST& record = handle->GetData();
  std::strncpy(record.Symbol, symbol.c_str(), sizeof(record.Symbol) - 1);
  // Marks the request with the same pointer that CKChartDockPane::GetVistors lists for this view.
  handle->m_pVistor = this;
  handle->m_fnCallback = [this](const boost::shared_ptr<CAPITrait>& reply, boost::function<void()>* closure) {
    OnSymbolDetailReply(reply, closure);
  };
  handle->Request();
}

void CKChartView::OnSymbolDetailReply(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>*) {
  if (const error_rsp* error = handle->m_pRspError) throw new CAPIException(error->ErrNo);
  auto* details = dynamic_cast<CAPISymbolDetailsHandle*>(handle.get());
  if (details == nullptr || details->GetSymbol().empty()) return;
  ::PostMessageW(m_hWnd, kPriceFormatMessage, static_cast<WPARAM>(details->GetDecInPremium()), 0);
}

// Holds at most one ticker subscription. m_subscribed is the record of it, empty when there is
// none, and supplies the symbol for the matching unregister call.
void CKChartView::RegisterTicker() {
  const std::string symbol = Narrow(GetModuleSymbol());
  if (symbol.empty() || symbol == m_subscribed) return;
  if (!m_subscribed.empty()) UnRegisterTicker();
  m_subscribed = symbol;
  IBroadcastManage2::Manager()->RegisterSymbolTicker(
      RegSymbolInfoWarp(symbol, true), this,
      [this](const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* closure) {
        OnTickerPush(push, closure);
      });
}

void CKChartView::UnRegisterTicker() {
  if (m_subscribed.empty()) return;
  // Builds the key from the same symbol and flag as the registration did.
  IBroadcastManage2::Manager()->UnRegisterSymbolTicker(RegSymbolInfoWarp(m_subscribed, true), this);
  m_subscribed.clear();
}

void CKChartView::OnTickerPush(const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* closure) {
  const auto* ticker = dynamic_cast<const tagSYMBOL_TICKER_RSP*>(push.get());
  if (ticker == nullptr || Wide(FieldText(ticker->Symbol)) != GetSymbol()) return;
  const TickBytes bytes = TickOf(*ticker);
  // The tick travels in the closure the UI thread runs, which finds the view gone rather than
  // leaving a posted record behind in a closed window's queue.
  if (closure != nullptr) {
    const HWND window = m_hWnd;
    *closure = [this, window, bytes, symbol = Wide(FieldText(ticker->Symbol))] {
      // The permanent map gives the C++ object still attached to the handle, so a destroyed view
      // is detected by comparing pointers, before any member is used. The map belongs to the
      // thread that made the window, which is why this test sits inside the closure.
      if (CWnd::FromHandlePermanent(window) != this) return;
      // A trade of the symbol shown before a change is dropped, not drawn into the new chart.
      if (symbol != GetSymbol()) return;
      // The chart takes the trade first; OnTick then records and frees it.
      auto* record = new ChartTickRecord;
      std::memcpy(record, bytes.data(), sizeof(*record));
      SendMessage(kTickMessage, reinterpret_cast<WPARAM>(record), 0);
    };
    return;
  }
  auto* record = new ChartTickRecord;
  std::memcpy(record, bytes.data(), sizeof(*record));
  // Without a closure the posted record belongs to OnTick. If the post fails nobody will receive
  // it, so it is freed here.
  if (!::PostMessageW(m_hWnd, kTickMessage, reinterpret_cast<WPARAM>(record), 0)) delete record;
}

void CKChartView::OnTradeDatePush(const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* closure) {
  const auto* dates = dynamic_cast<const ExchangeTradeDatePushRsp*>(push.get());
  if (dates == nullptr || dates->Items == nullptr) return;
  bool changed = false;
  for (int i = 0; i < dates->Count; ++i) {
    const std::string exchange = FieldText(dates->Items[i].Exchange);
    const std::string date = FieldText(dates->Items[i].TradeDate);
    // The first date seen for an exchange is only stored. A later, different one replaces it and
    // asks for a reload: "20240314" followed by "20240315" reloads, "20240314" twice does not.
    const auto [known, added] = m_mapTradeDate.emplace(exchange, date);
    if (!added && known->second != date) {
      known->second = date;
      changed = true;
    }
  }
  if (!changed || closure == nullptr) return;
  const HWND window = m_hWnd;
  *closure = [this, window] {
    if (CWnd::FromHandlePermanent(window) == this) Reload();
  };
}

void CKChartView::Reload() {
  if (GetSafeHwnd() == nullptr) return;
  // Must come before SendSymbol: with the same symbol still in m_subscribed, RegisterTicker would
  // return early and the feed would not be subscribed anew.
  UnRegisterTicker();
  SendMessage(kRefreshMessage, 0, 0);
  int cycle = m_nCycle;
  const CString symbol = GetModuleSymbol(&cycle);
  SendSymbol(symbol, cycle);
  m_nCycle = cycle;
  UpdateCaption();
  SetSymbolText(symbol);
}

void CKChartView::UpdateCaption() {
  CString caption;
  // The cycle texts have consecutive numbers: cycle 1 uses kFirstCycleText and cycle 9 the number
  // 8 above it. Any other cycle leaves the symbol alone in the caption.
  if (m_nCycle >= 1 && m_nCycle <= 9) {
    caption = quoteboard::LoadQuoteBoardString(kFirstCycleText + static_cast<UINT>(m_nCycle - 1));
  }
  const CString symbol = GetModuleSymbol();
  // The cycle's text ends in the separator before the symbol; without one it names the period.
  if (symbol.IsEmpty() && caption.Right(1) == u"-") caption.Delete(caption.GetLength() - 1);
  caption += symbol;
  quoteboard::ShowChartCaption(*this, caption);
}

// Writes the ticks back to back, then the state in four bytes, so three ticks take 3 *
// kTickRecordBytes + 4 bytes. An empty cache returns false and leaves an existing file untouched.
bool CKChartView::WriteTickCache() {
  if (m_vecTickCache.empty()) return false;
  const CString folder = TickCacheFolder();
  // The call also reports an error when the folder already exists, so only a folder that still
  // cannot be found counts as a failure.
  if (::SHCreateDirectoryExW(nullptr, folder.GetString(), nullptr) != ERROR_SUCCESS &&
      ::GetFileAttributesW(folder.GetString()) == INVALID_FILE_ATTRIBUTES) {
    return false;
  }
  const CString path = folder + TickCacheFileName(GetModuleSymbol());
  const HANDLE file = ::CreateFileW(path.GetString(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  std::string bytes;
  bytes.reserve(m_vecTickCache.size() * kTickRecordBytes + sizeof(m_nCacheState));
  for (const TickBytes& tick : m_vecTickCache) bytes.append(tick.data(), tick.size());
  const std::int32_t state = m_nCacheState;
  // Lowest byte first: a state of 1 is written as 01 00 00 00.
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((state >> shift) & 0xFF);
  DWORD written = 0;
  const BOOL ok = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(file);
  return ok != FALSE && written == bytes.size();
}

// The K-data pop-up ------------------------------------------------------------------------------

void CKChartView::OnLButtonDblClk(UINT, CPoint) { ShowInfoDlg(); }

void CKChartView::ShowInfoDlg() {
  // Reuses the pop-up while its window lives. A new one needs the language and symbol at once,
  // because OnSymbolSet fills only a pop-up that is already there.
  if (!m_pInfoDlg || m_pInfoDlg->GetSafeHwnd() == nullptr) {
    m_pInfoDlg = std::make_unique<CKdataInfoDlg>(GetParent());
    if (!m_pInfoDlg->CreatePopup(GetParent())) {
      m_pInfoDlg.reset();
      return;
    }
    m_pInfoDlg->SetLang(CConfigData::GetInstance()->GetLangue());
    m_pInfoDlg->SetValue(CKdataInfoDlg::kSymbolValue, GetModuleSymbol());
  }
  CRect view;
  GetWindowRect(&view);
  CRect size;
  m_pInfoDlg->GetWindowRect(&size);
  // Goes to the view's top left corner at its own size. Neither this call nor the next activates
  // it, so the keyboard stays with the chart.
  m_pInfoDlg->SetWindowPos(nullptr, view.left, view.top, size.Width(), size.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  m_pInfoDlg->ShowWindow(SW_SHOWNOACTIVATE);
}

void CKChartView::HideInfoDlg() {
  if (m_pInfoDlg && m_pInfoDlg->GetSafeHwnd()) m_pInfoDlg->ShowWindow(SW_HIDE);
}

// Expects wParam to point to at least seven strings in the order of kValues, where close comes
// before high and low. They are only read here and stay the sender's.
LRESULT CKChartView::OnCursorInfo(WPARAM wParam, LPARAM) {
  const auto* texts = reinterpret_cast<const std::u16string*>(wParam);
  if (texts == nullptr || !m_pInfoDlg || m_pInfoDlg->GetSafeHwnd() == nullptr) return 0;
  static constexpr UINT kValues[] = {CKdataInfoDlg::kDateValue,  CKdataInfoDlg::kTimeValue, CKdataInfoDlg::kOpenValue,
                                     CKdataInfoDlg::kCloseValue, CKdataInfoDlg::kHighValue, CKdataInfoDlg::kLowValue,
                                     CKdataInfoDlg::kVolumeValue};
  for (std::size_t i = 0; i < std::size(kValues); ++i) {
    m_pInfoDlg->SetValue(kValues[i], CString(texts[i].c_str()));
  }
  return 0;
}

// Commands and keys ------------------------------------------------------------------------------

BOOL CKChartView::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (id == candle_chart::kCmdSelectSymbol) {
    // A cancelled choice changes nothing, the caption included: a chart without a symbol
    // keeps its pane's title rather than a period joined to an empty symbol.
    if (!SelectSymbol()) return CView::OnCommand(wParam, lParam);
  } else if (id >= candle_chart::kCmdKTypeFirst && id <= candle_chart::kCmdKTypeLast) {
    // Command numbers count from 0 and cycles from 1, so kCmdKTypeFirst + 4 selects cycle 5.
    m_nCycle = static_cast<int>(id - candle_chart::kCmdKTypeFirst) + 1;
    m_bRecording = false;
  }
  UpdateCaption();
  return CView::OnCommand(wParam, lParam);
}

bool CKChartView::SelectSymbol() {
  // Saves the ticks while the chart still names the old symbol; OnSymbolSet clears them once a new
  // one is sent. This happens even if the choice is then cancelled.
  WriteTickCache();
  std::string chosen;
  {
    quoteboard::ScopedQuoteBoardResources resources;
    CSybSelDlg dialog(this);
    if (dialog.DoModal() != IDOK) return false;
    chosen = dialog.GetSymbol();
  }
  if (chosen.empty() || chosen.size() >= static_cast<std::size_t>(kSymbolChars)) return false;
  // Forgetting the subscription first makes OnSymbolSet subscribe again even when the same symbol
  // was chosen.
  UnRegisterTicker();
  SendSymbol(Wide(chosen), m_nCycle);
  return true;
}

// Acts only on keys aimed at the view's own window, not at a child. The chart gets the key with 1
// for Shift held, else 0, and the message still goes on to the base class.
BOOL CKChartView::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_hWnd) {
    switch (pMsg->wParam) {
      case VK_ESCAPE:
      case VK_END:
      case VK_HOME:
      case VK_LEFT:
      case VK_RIGHT:
      case VK_UP:
      case VK_DOWN:
      case VK_F8:
        PostMessage(kKeyMessage, pMsg->wParam, (::GetKeyState(VK_SHIFT) & 0x8000) != 0 ? 1 : 0);
        break;
      case VK_F5:
        Reload();
        break;
      default:
        break;
    }
  }
  return CView::PreTranslateMessage(pMsg);
}
