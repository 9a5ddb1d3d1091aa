/*
 * Runs a tick chart module on its window and keeps it supplied with the ticks of one symbol. A
 * symbol change arrives as kSymbolMessage with a heap block; SetSymbol then moves the subscription
 * and looks up the decimals and the caption. OnTickerPush turns each accepted push into a
 * CTickerData and passes it to the window as kTickMessage, by way of a UI-thread closure if it is
 * given one. Work that is deferred to a closure first checks that the window still belongs to this
 * view.
 */
#include "quoteboard/tick_view.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "base/logging.h"
#include "common_api/broadcast_manage2.h"
#include "common_api/comm_data.h"
#include "common_api/i_master.h"
#include "config_store/config_data.h"
#include "layout/ui_module.h"
#include "mfc/c_time.h"
#include "mfc/ole_date_time.h"
#include "module/chart_caption.h"
#include "module/quoteboard_module.h"
#include "quoteboard/quoteboard_exports.h"
#include "quoteboard/ticker_info_dlg.h"
#include "shared_controls/syb_sel_dlg.h"
#include "tick_chart/tick_chart_module.h"
#include "tick_chart/ticker_data.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/df_push_records.h"
#include "torviapi/packed_fields.h"
#include "torviapi/reg_symbol_info_warp.h"
#include "win32/code_page.h"
#include "win32/cursor.h"

namespace {

constexpr UINT kCaptionText = 6757;
constexpr int kBuySide = 1;

CString Wide(const std::string& text) { return CString(win32::MultiByteToWide(text, CP_ACP).c_str()); }

}  // namespace

IMPLEMENT_DYNCREATE(CTickView, CView)

BEGIN_MESSAGE_MAP(CTickView, CView)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_ERASEBKGND()
  ON_MESSAGE(CTickView::kTickMessage, &CTickView::OnTick)
  ON_MESSAGE(CTickView::kSymbolMessage, &CTickView::OnSetSymbol)
  ON_MESSAGE(CTickView::kTickTipMessage, &CTickView::OnShowTickInfo)
END_MESSAGE_MAP()

CTickView::CTickView() = default;

CTickView::~CTickView() = default;

// Makes the block that kSymbolMessage carries. It is zero-filled and the text must be shorter than
// kSymbolBytes, so a terminator is sure to follow the text; a longer symbol gives null. The caller
// owns the block until a post of it succeeds.
char* CTickView::NewSymbolBlock(const std::string& symbol) {
  if (symbol.size() >= static_cast<std::size_t>(kSymbolBytes)) return nullptr;
  char* block = new char[kSymbolBytes]();
  std::memcpy(block, symbol.data(), symbol.size());
  return block;
}

// Turns a stamp such as "20250314093015123" into the seconds of that local time; the milliseconds
// are read but not used. Fields that sscanf cannot fill stay 0. A year below 1900, and so an empty
// stamp too, gives 0, while an impossible date such as month 13 gives -1. TickOf relies on that
// difference.
long long CTickView::StampSeconds(const std::string& stamp) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, milliseconds = 0;
  std::sscanf(stamp.c_str(), "%04d%02d%02d%02d%02d%02d%03d", &year, &month, &day, &hour, &minute, &second,
              &milliseconds);
  if (year < 1900) return 0;
  COleDateTime check;
  if (check.SetDateTime(year, month, day, hour, minute, second) != 0) return -1;
  return CTime(year, month, day, hour, minute, second).GetTime();
}

// The caller owns the returned record. Null means a stamp with an impossible date or time; a stamp
// without a usable year passes with time 0.
CTickerData* CTickView::TickOf(const tagSYMBOL_TICKER_RSP& push) {
  const long long seconds = StampSeconds(TextOf(push.TimeStamp));
  if (seconds < 0) return nullptr;
  auto* tick = new CTickerData;
  tick->m_dPrice = push.Price;
  tick->m_dVolume = push.Volume;
  tick->m_tTime = seconds;
  // For a push that is not single and has items, the volume is the sum of the buy-side items: buy
  // 3, sell 2, buy 5 gives 8, and sells alone give 0. In other cases the push's own Volume stands.
  if (push.TotalItem > 0 && push.IsSingle == 0 && push.Items != nullptr) {
    tick->m_dVolume = 0;
    for (int item = 0; item < push.TotalItem; ++item) {
      if (push.Items[item].BuySell == kBuySide) tick->m_dVolume += push.Items[item].DealQty;
    }
  }
  return tick;
}

int CTickView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CView::OnCreate(lpCreateStruct) == -1) return -1;
  m_pModule.reset(TickGraphModule::CreateTModule());
  // The module is tied to the window handle, so it is registered once the window exists and
  // unregistered in OnDestroy while the handle is still valid.
  if (m_pModule) m_pModule->RegisterModule(m_hWnd);
  // Carries no block, so OnSetSymbol returns at once and the view's symbol stays as it is.
  PostMessage(kSymbolMessage, 0, 0);
  return 0;
}

void CTickView::OnDestroy() {
  // The subscription's callback holds a bare pointer to this view, so it is ended before anything
  // else is taken down.
  if (!m_szSymbol.empty()) {
    IBroadcastManage2::Manager()->UnRegisterSymbolTicker(RegSymbolInfoWarp(m_szSymbol, true), this);
  }
  if (m_pInfoDlg) {
    if (m_pInfoDlg->GetSafeHwnd()) m_pInfoDlg->DestroyWindow();
    m_pInfoDlg.reset();
  }
  if (m_pModule) {
    m_pModule->UnRegisterModule(m_hWnd);
    m_pModule.reset();
  }
  CView::OnDestroy();
}

// Last stop of a tick. The record is deleted here, so a sender of kTickMessage must pass a
// CTickerData made with new, or null, and must not touch it afterwards.
LRESULT CTickView::OnTick(WPARAM wParam, LPARAM) {
  delete reinterpret_cast<CTickerData*>(wParam);
  return 0;
}

LRESULT CTickView::OnSetSymbol(WPARAM wParam, LPARAM) {
  char* block = reinterpret_cast<char*>(wParam);
  if (block == nullptr) return 0;
  SetSymbol(block);
  delete[] block;
  return 0;
}

void CTickView::SetSymbol(const char* block) {
  // The bounded length keeps the read inside the block: without a terminator the size comes out as
  // kSymbolBytes and the test below refuses it.
  const std::string symbol(block, strnlen(block, kSymbolBytes));
  // The chart refuses a text without its terminator inside the block; so does the view.
  if (symbol.empty() || symbol.size() >= static_cast<std::size_t>(kSymbolBytes) || symbol == m_szSymbol) return;
  IBroadcastManage* broadcasts = IBroadcastManage2::Manager();
  // The old symbol is needed to end its subscription, so this comes before m_szSymbol is
  // overwritten.
  if (!m_szSymbol.empty()) broadcasts->UnRegisterSymbolTicker(RegSymbolInfoWarp(m_szSymbol, true), this);
  m_szSymbol = symbol;
  broadcasts->RegisterSymbolTicker(RegSymbolInfoWarp(m_szSymbol, true), this,
                                   [this](const boost::shared_ptr<BasePushRespond>& push,
                                          boost::function<void()>* closure) { OnTickerPush(push, closure); });
  LoadSymbolInfo();
}

// Takes the symbol's details from the cache when they are there. Otherwise it sends a request, and
// OnSymbolDetailReply sets the decimals and the caption from the answer.
void CTickView::LoadSymbolInfo() {
  if (const auto detail = CCommData::GetInstance()->GetSymboldetailDB(m_szSymbol.c_str())) {
    PostMessage(kDecimalsMessage, static_cast<WPARAM>(detail->DecInPremium), 0);
    UpdateCaption(Wide(m_szSymbol));
    return;
  }
  auto handle = CAPI_exchange_symboldetails_list_field::CreateInstance();
  tagEXCHANGE_SYMBOLDETAILS_LIST& record = handle->GetData();
  std::strncpy(record.Symbol, m_szSymbol.c_str(), sizeof(record.Symbol) - 1);
  std::strncpy(record.Exchange, "HKF", sizeof(record.Exchange) - 1);
  handle->m_pVistor = this;
  handle->m_fnCallback = [this](const boost::shared_ptr<CAPITrait>& reply, boost::function<void()>* closure) {
    OnSymbolDetailReply(reply, closure);
  };
  handle->Request();
}

void CTickView::OnSymbolDetailReply(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure) {
  if (const error_rsp* error = handle->m_pRspError) throw new CAPIException(error->ErrNo);
  auto* details = dynamic_cast<CAPISymbolDetailsHandle*>(handle.get());
  if (details == nullptr || details->GetSymbol().empty()) return;
  // The handle is copied so that the closure can check later whether the view still exists. The
  // decimals can be posted from another thread, but the caption touches windows and has to wait
  // for the closure.
  const HWND window = m_hWnd;
  ::PostMessageW(window, kDecimalsMessage, static_cast<WPARAM>(details->GetDecInPremium()), 0);
  if (closure == nullptr) return;
  const CString symbol = Wide(details->GetSymbol());
  *closure = [this, window, symbol] {
    // FromHandlePermanent finds just those windows that have a lasting CWnd object. A destroyed
    // view is no longer in that map, and a reused handle leads to a different object, so both
    // cases fail the comparison.
    if (CWnd::FromHandlePermanent(window) == this) UpdateCaption(symbol);
  };
}

void CTickView::UpdateCaption(const CString& text) {
  const CString caption = quoteboard::LoadQuoteBoardString(kCaptionText) + u"-" + text;
  quoteboard::ShowChartCaption(*this, caption);
}

void CTickView::OnTickerPush(const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* closure) {
  const auto* ticker = dynamic_cast<const tagSYMBOL_TICKER_RSP*>(push.get());
  if (ticker == nullptr) return;
  CTickerData* tick = TickOf(*ticker);
  if (tick == nullptr) {
    LOG(WARNING) << "a tick of " << TextOf(ticker->Symbol) << " stamped " << TextOf(ticker->TimeStamp)
                 << ", no valid date and time, is dropped";
    return;
  }
  // The tick travels in the closure the UI thread runs, which finds the view gone rather than
  // leaving a posted record behind in a closed window's queue.
  if (closure != nullptr) {
    // The shared pointer frees the tick even if the closure never runs, and it can be copied, as
    // boost::function requires. OnTick deletes what it receives, so the closure sends a fresh copy
    // and not this record.
    const std::shared_ptr<const CTickerData> held(tick);
    const HWND window = m_hWnd;
    *closure = [this, window, held] {
      if (CWnd::FromHandlePermanent(window) != this) return;
      // The chart takes the tick first; OnTick then frees it.
      SendMessage(kTickMessage, reinterpret_cast<WPARAM>(new CTickerData(*held)), 0);
    };
    return;
  }
  // Without a closure the record itself is posted. OnTick becomes its owner only if the post
  // succeeds.
  if (!::PostMessageW(m_hWnd, kTickMessage, reinterpret_cast<WPARAM>(tick), 0)) delete tick;
}

// Commands ---------------------------------------------------------------------------------------

BOOL CTickView::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kSelectSymbolCommand:
      SelectSymbol();
      break;
    case kAdvancedOrderCommand:
      OpenAdvancedOrder();
      break;
    case kQuickOrderCommand:
      QuickOrder();
      break;
    default:
      break;
  }
  // Commands handled above still go on to the base class, whose result is the one returned.
  return CView::OnCommand(wParam, lParam);
}

void CTickView::SelectSymbol() {
  std::string chosen;
  {
    // The inner block ends the dialog and the resource switch before the chosen symbol is posted.
    quoteboard::ScopedQuoteBoardResources resources;
    CSybSelDlg dialog(this);
    if (dialog.DoModal() != IDOK) return;
    chosen = dialog.GetSymbol();
  }
  if (chosen.empty()) return;
  if (char* block = NewSymbolBlock(chosen)) {
    if (!PostMessage(kSymbolMessage, reinterpret_cast<WPARAM>(block), 0)) delete[] block;
  }
}

void CTickView::OpenAdvancedOrder() {
  CTickerData current;
  current.m_dPrice = 0;
  current.m_dVolume = 0;
  // Sent and not posted, because the record is on this stack and has to be filled before the call
  // returns. If nothing answers, the price stays 0.
  SendMessage(kCurrentTickMessage, reinterpret_cast<WPARAM>(&current), 0);
  IMaster* master = GetMaster();
  if (master == nullptr) return;
  const CString account = Wide(CCommData::GetInstance()->GetCurSelAccountID());
  master->CreateAdvOrderDlg(account.GetString(), Wide(m_szSymbol).GetString(), current.m_dPrice, -1);
}

void CTickView::QuickOrder() {
  IMaster* master = GetMaster();
  if (master == nullptr) return;
  // Uses the account of the login, whereas OpenAdvancedOrder uses the account currently selected.
  const CString account = Wide(TextOf(CCommData::GetInstance()->GetUserLogin().AccountID));
  master->QuickOrder(account.GetString(), Wide(m_szSymbol).GetString(), 100);
}

// The tick pop-up --------------------------------------------------------------------------------

LRESULT CTickView::OnShowTickInfo(WPARAM wParam, LPARAM lParam) {
  ShowTickInfo(reinterpret_cast<const void*>(wParam), static_cast<BOOL>(lParam));
  return 0;
}

// Updates, shows or hides the tick pop-up. The record is a TickTipInfo that is read during the
// call and not kept; its point is in screen coordinates.
void CTickView::ShowTickInfo(const void* record, BOOL show) {
  // Built on first use, and again if its window has been destroyed since.
  if (!m_pInfoDlg || m_pInfoDlg->GetSafeHwnd() == nullptr) {
    m_pInfoDlg = std::make_unique<CTickerInfoDLG>(this);
    if (!m_pInfoDlg->CreatePopup(this)) {
      m_pInfoDlg.reset();
      return;
    }
  }
  const bool visible = m_pInfoDlg->IsWindowVisible() != FALSE;
  if (!show || record == nullptr) {
    if (visible) m_pInfoDlg->ShowWindow(SW_HIDE);
    return;
  }
  const auto& tip = *static_cast<const TickTipInfo*>(record);
  m_pInfoDlg->SetDlgItemText(CTickerInfoDLG::kPriceValue, (u" " + tip.price).c_str());
  m_pInfoDlg->SetDlgItemText(CTickerInfoDLG::kVolumeValue, (u" " + tip.volume).c_str());
  m_pInfoDlg->SetDlgItemText(CTickerInfoDLG::kTimeValue, (u" " + tip.time).c_str());
  const CPoint point(tip.x, tip.y);
  CRect client;
  GetClientRect(&client);
  // Converted to screen coordinates to match the point it is compared with.
  ClientToScreen(&client);
  if (!client.PtInRect(point) && visible) {
    m_pInfoDlg->ShowWindow(SW_HIDE);
    return;
  }
  // A pop-up already on screen has its texts refreshed above but stays where it is.
  if (visible) return;
  CRect size;
  m_pInfoDlg->GetClientRect(&size);
  const int w = size.Width();
  const int h = size.Height();
  // Placed to the left of and below the point with a gap of 2 pixels. For a point (500, 300) and a
  // size of 100 by 50 this is (398, 302) to (498, 352). If the mouse is inside that area, the
  // pop-up goes above the point instead, from 248 to 298, so that it does not open under the
  // cursor.
  CRect target(point.x - w - 2, point.y + 2, point.x - 2, point.y + h + 2);
  CPoint cursor;
  ::GetCursorPos(&cursor);
  if (target.PtInRect(cursor)) {
    target.top = point.y - h - 2;
    target.bottom = point.y - 2;
  }
  // SWP_NOACTIVATE leaves the keyboard focus where it was.
  m_pInfoDlg->SetWindowPos(nullptr, target.left, target.top, target.Width(), target.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}
