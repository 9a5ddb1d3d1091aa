/*
 * Steps the order pane's price or quantity when the mouse wheel turns over a focused edit or arrow
 * button, and holds the arrow buttons. A step reads the controls into the pane with
 * UpdateData(TRUE), changes the value and writes it back with UpdateData(FALSE). The owner pane
 * has to be set first, since without one the wheel does nothing.
 */
#include "order_ticket/adv_order_client_strategy.h"

#include <cmath>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/installation_folder.h"
#include "mfc/data_exchange.h"
#include "mfc/wnd.h"
#include "module/order_ticket_ids.h"
#include "order_ticket/adv_order_pane.h"
#include "ui/widgets/global_futures_price_edit.h"
#include "ui/widgets/symbol_price_delta.h"

namespace {

using namespace order_ticket_ids;

// Paired by index with m_Arrows in GetArrowButton and DoDataExchange, so the order and number of
// entries must match that array.
constexpr UINT kArrowIds[] = {kPriceUpArrow, kPriceDownArrow, kQtyUpArrow, kQtyDownArrow};
constexpr double kNoTick = 1e-7;

bool IsPriceArrow(int id) { return id == kPriceUpArrow || id == kPriceDownArrow; }
bool IsQtyArrow(int id) { return id == kQtyUpArrow || id == kQtyDownArrow; }

}  // namespace

CStrategyAdvOrderBase::~CStrategyAdvOrderBase() = default;

// A pane that does not implement IAdvOrderPane leaves a null owner, which the step methods check.
void CStrategyAdvOrderBase::SetOwnerPane(CObject* pane) { m_pOwner = dynamic_cast<IAdvOrderPane*>(pane); }

CAdvOrderClientStrategy::CAdvOrderClientStrategy() = default;

CAdvOrderClientStrategy::~CAdvOrderClientStrategy() {
  for (CPngButton& arrow : m_Arrows) {
    if (arrow.GetSafeHwnd() != nullptr) arrow.DestroyWindow();
  }
}

UINT CAdvOrderClientStrategy::GetDlgTemplateID() { return kAdvOrderClientDialog; }

// An id that is not in the table gives the first button, the price-up arrow.
CPngButton& CAdvOrderClientStrategy::GetArrowButton(UINT id) {
  for (std::size_t at = 0; at < m_Arrows.size(); ++at) {
    if (kArrowIds[at] == id) return m_Arrows[at];
  }
  return m_Arrows[0];
}

CString CAdvOrderClientStrategy::ArrowImageFolder() const {
  return config_store::InstallationFolder() + u"CommonRes\\";
}

int CAdvOrderClientStrategy::InitArrowButtons() {
  const CString folder = ArrowImageFolder();
  for (UINT id : {kPriceUpArrow, kQtyUpArrow}) GetArrowButton(id).LoadPngImage(folder + u"arrow_up.png", FALSE);
  for (UINT id : {kPriceDownArrow, kQtyDownArrow}) GetArrowButton(id).LoadPngImage(folder + u"arrow_down.png", FALSE);
  return 0;
}

void CAdvOrderClientStrategy::DoDataExchange(CDataExchange* pDX) {
  for (std::size_t at = 0; at < m_Arrows.size(); ++at) DDX_Control(pDX, static_cast<int>(kArrowIds[at]), m_Arrows[at]);
}

void CAdvOrderClientStrategy::OnMouseWheel(UINT, short delta, int, int) {
  if (m_pOwner == nullptr) return;
  CWnd* focus = CWnd::GetFocus();
  const int focused = focus != nullptr ? focus->GetDlgCtrlID() : 0;
  // Only the sign of the delta counts: -120 gives -1, while 120 or 240 gives a single step up.
  const int direction = (static_cast<unsigned short>(delta) & 0x8000) ? -1 : 1;
  if (IsPriceArrow(focused)) StepPrice(direction);
  if (IsQtyArrow(focused)) StepQty(direction);
  if (focused == static_cast<int>(IAdvOrderPane::kQtyEdit)) {
    StepQty(direction);
  } else if (focused == static_cast<int>(IAdvOrderPane::kPriceEdit)) {
    StepPrice(direction);
  }
}

void CAdvOrderClientStrategy::StepPrice(int direction) {
  if (m_pOwner == nullptr) return;
  IAdvOrderPane& pane = *m_pOwner;
  CWnd& window = pane.GetPaneWindow();
  if (window.IsDlgButtonChecked(IAdvOrderPane::kPriceLockCheck)) return;
  const int type = pane.GetFuturesOptionsType();
  if (type != IAdvOrderPane::kFuturesType && type != IAdvOrderPane::kOptionsType) {
    // For other types the price edit makes the step itself, so the exchange afterwards only reads
    // its result into the pane.
    pane.GetPriceEdit().HandleDeltaposSpinCtrlEventEx(direction);
    window.UpdateData(TRUE);
    return;
  }
  const int ticks_per_point = pane.GetTicksPerPoint();
  const double tick_size = pane.GetTickSize();
  const int decimals = pane.GetPriceDecimals();
  // A price just typed may not be in the pane yet, so it is read before the step. One outside the
  // stepping limits stays unchanged.
  window.UpdateData(TRUE);
  const double price = pane.GetPrice();
  if (price < -kLargestSteppedPrice || price > kLargestSteppedPrice) return;
  if (std::fabs(tick_size) < kNoTick) pane.SetTickSize(std::pow(10.0, -decimals));
  SymbolPriceDelta delta(price, ticks_per_point, tick_size, decimals);
  pane.SetPrice(direction > 0 ? delta.NextPrice() : delta.PrevPrice());
  window.UpdateData(FALSE);
}

// With a quantity of 5 and a configured spread of 2, a step down gives 3. CheckSymbolQty receives
// the address and may adjust that figure before it is stored. A locked quantity is left alone.
void CAdvOrderClientStrategy::StepQty(int direction) {
  if (m_pOwner == nullptr) return;
  IAdvOrderPane& pane = *m_pOwner;
  CWnd& window = pane.GetPaneWindow();
  if (window.IsDlgButtonChecked(IAdvOrderPane::kQtyLockCheck)) return;
  window.UpdateData(TRUE);
  int quantity = pane.GetQty() + direction * CConfigData::GetInstance()->GetQtySpread();
  CCommData::GetInstance()->CheckSymbolQty(pane.GetSymbolText(), &quantity);
  pane.SetQty(quantity);
  window.UpdateData(FALSE);
}

void CAdvOrderClientStrategy::EnableArrowButtons(BOOL price, BOOL enable) {
  for (UINT id :
       price ? std::array<UINT, 2>{kPriceUpArrow, kPriceDownArrow} : std::array<UINT, 2>{kQtyUpArrow, kQtyDownArrow}) {
    CPngButton& arrow = GetArrowButton(id);
    // Buttons whose windows do not exist yet are skipped.
    if (arrow.GetSafeHwnd() != nullptr) arrow.EnableWindow(enable);
  }
}
