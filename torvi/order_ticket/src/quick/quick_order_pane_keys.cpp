// The global quick order pane's keys, its saved state and its fallback bid/ask poller.
#include <cstdlib>
#include <cstring>

#include <boost/make_shared.hpp>

#include "base/bind.h"
#include "base/thread.h"
#include "base/thread_task_runner_handle.h"
#include "config_store/config_data.h"
#include "dialogs/late_key_match.h"
#include "dialogs/typed_key.h"
#include "mfc/settings_store.h"
#include "mfc/win_app.h"
#include "order_ticket/quick_order_mode.h"
#include "order_ticket/quick_order_pane.h"
#include "quick/quick_ids.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/price_cache_bid_ask.h"
#include "win32/code_page.h"
#include "win32/input.h"

using order_ticket::IsKeyHeld;
using namespace quick_ids;

namespace {

// Runs on the UI thread: the record reaches the pane's feed only while the pane lives.
void DeliverPolled(std::weak_ptr<int> alive, CQuickOrderPane* pane,
                   boost::shared_ptr<tagSYMBOL_PRICEINFO_BIDASK_RSP> record) {
  if (alive.expired() || !record) return;
  pane->GetMode().UpdateBidAskFromRecord(*record);
}

}  // namespace

bool CQuickOrderPane::IsCtrlPressed() const { return IsKeyHeld(VK_CONTROL); }

bool CQuickOrderPane::IsAltPressed() const { return IsKeyHeld(VK_MENU); }

bool CQuickOrderPane::IsShiftPressed() const { return IsKeyHeld(VK_SHIFT); }

// Keys -----------------------------------------------------------------------------------------

// The late buy or sell key with its modifiers (bit 1 Ctrl, bit 0 Shift, and bit 2 Alt for a
// system key) as pressed: the focus moves to the side's caption, so that an edited field
// commits, and the side's button is clicked.
bool CQuickOrderPane::HotKey(const MSG* pMsg, bool system_key) {
  CConfigData* config = CConfigData::GetInstance();
  const order_ticket::HeldModifiers held{IsCtrlPressed(), IsShiftPressed(), IsAltPressed()};
  if (!system_key && order_ticket::IsTypedIntoTextField(*pMsg, held.ctrl)) return false;
  const auto matches = [&](WORD key, WORD modifiers) {
    return order_ticket::LateKeyMatches(pMsg->wParam, key, modifiers, held, system_key);
  };
  bool buy = false;
  if (matches(config->GetLateBuyVirtualKeyCode(), config->GetLateBuyModifiers())) {
    buy = true;
  } else if (!matches(config->GetLateSellVirtualKeyCode(), config->GetLateSellModifiers())) {
    return false;
  }
  if (CWnd* caption = GetDlgItem(buy ? kGqAskLabel : kGqBidLabel)) caption->SetFocus();
  if (buy) {
    OnBuyClicked();
  } else {
    OnSellClicked();
  }
  return true;
}

BOOL CQuickOrderPane::PreTranslateMessage(MSG* pMsg) {
  // Enter moves on to the next control.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && CWnd::GetFocus() != nullptr) {
    pMsg->wParam = VK_TAB;
  }
  if (pMsg->message == WM_KEYDOWN) {
    if (pMsg->wParam == VK_SPACE && pMsg->hwnd == m_QtyEdit.GetSafeHwnd() && !m_bQtyLock) {
      CheckDlgButton(kGqQtyLock, BST_CHECKED);
      OnQtyLock();
    }
    if (!CConfigData::GetInstance()->GetEnableLateTrade() && HotKey(pMsg, false)) return TRUE;
  } else if (pMsg->message == WM_SYSKEYDOWN) {
    if (!CConfigData::GetInstance()->GetEnableStrandard() && HotKey(pMsg, true)) return TRUE;
  }
  return CRCPaneDialog::PreTranslateMessage(pMsg);
}

// Saved state ----------------------------------------------------------------------------------

BOOL CQuickOrderPane::SaveState(LPCWSTR profile, int index, UINT id) {
  CSettingsStoreSP store;
  CSettingsStore& registry = store.Create(FALSE, FALSE);
  if (registry.CreateKey(StateKey(profile, index, id))) {
    CString symbol;
    if (m_SymbolEdit.GetSafeHwnd() != nullptr) m_SymbolEdit.GetWindowText(symbol);
    registry.Write(u"DisableSymbol", m_bSymbolLock ? 1 : 0);
    registry.Write(u"SymbolHistory", symbol.GetString());
  }
  return CRCPaneDialog::SaveState(profile, index, id);
}

BOOL CQuickOrderPane::LoadState(LPCWSTR profile, int index, UINT id) {
  CSettingsStoreSP store;
  CSettingsStore& registry = store.Create(FALSE, TRUE);
  if (registry.Open(StateKey(profile, index, id))) {
    int lock = 0;
    CString symbol;
    registry.Read(u"DisableSymbol", lock);
    registry.Read(u"SymbolHistory", symbol);
    symbol.Trim();
    if (!symbol.IsEmpty()) {
      m_SymbolEdit.SetWindowText(symbol);
      if (ResetValidSymbolName()) {
        // The normalised symbol, with its details and prices.
        CString normalised;
        m_SymbolEdit.GetWindowText(normalised);
        m_bSymbolLock = 0;
        UpdateSymbol(normalised);
        m_bSymbolLock = lock != 0 ? 1 : 0;
      } else {
        m_bSymbolLock = 0;
      }
    } else {
      m_bSymbolLock = 0;
    }
    UpdateData(FALSE);
    ApplyLocks();
  }
  const BOOL loaded = CRCPaneDialog::LoadState(profile, index, id);
  SetLang(CConfigData::GetInstance()->GetLangue());
  return loaded;
}

// The fallback poller --------------------------------------------------------------------------

void CQuickOrderPane::Start_PriceUpdate_Thread(int first_look_ms) {
  if (m_pPoller) return;
  auto poller = std::make_unique<base::Thread>("QuickOrderPanePoller");
  if (!poller->Start()) return;
  m_pPoller = std::move(poller);
  m_pPoller->task_runner()->PostDelayedTask(FROM_HERE, base::Bind(&CQuickOrderPane::PollOnce, base::Unretained(this)),
                                            base::TimeDelta::FromMilliseconds(first_look_ms));
}

// Joins the poller: once this returns no poller step runs, and what it queued for the UI
// thread finds the pane gone.
void CQuickOrderPane::Stop_PriceUpdate_Thread() {
  if (!m_pPoller) return;
  m_pPoller->Stop();
  m_pPoller.reset();
}

// The poller thread: the next step is queued a period on, then this one runs.
void CQuickOrderPane::PollOnce() {
  base::ThreadTaskRunnerHandle::Get()->PostDelayedTask(FROM_HERE,
                                                       base::Bind(&CQuickOrderPane::PollOnce, base::Unretained(this)),
                                                       base::TimeDelta::FromMilliseconds(kPollerPeriodMs));
  Update_ViewItem();
}

// A symbol seen for the first time is delivered when its time stamp is 0 or more; a known
// one again only when its time stamp grew. Any thread: the pane's window is not touched here.
void CQuickOrderPane::Update_ViewItem() {
  std::string symbol;
  std::weak_ptr<int> alive;
  {
    std::lock_guard<std::mutex> hold(m_SymbolLock);
    symbol = m_strPollSymbol;
    alive = m_pAlive;
  }
  if (symbol.empty()) return;
  boost::shared_ptr<tagSYMBOL_PRICEINFO_BIDASK_RSP> record;
  CSymbolPriceBidAsk::GetInstance()->GetPriceInfoBidAskPtr(symbol, record);
  if (!record) return;
  char stamp_text[sizeof(record->TimeStamp) + 1] = {};
  std::memcpy(stamp_text, record->TimeStamp, sizeof(record->TimeStamp));
  const long long stamp = std::strtoll(stamp_text, nullptr, 10);
  {
    std::lock_guard<std::mutex> hold(m_SymbolLock);
    const auto seen = m_SeenStamps.find(symbol);
    const bool deliver = seen == m_SeenStamps.end() ? stamp >= 0 : stamp > seen->second;
    if (seen == m_SeenStamps.end() || deliver) m_SeenStamps[symbol] = stamp;
    if (!deliver) return;
  }
  TorviProcessThread::PostTask(TorviProcessThread::UI, FROM_HERE, base::Bind(&DeliverPolled, alive, this, record));
}
