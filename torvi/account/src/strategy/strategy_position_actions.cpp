// The strategy tab's two changes to a position: the split of its quantity over two strategy
// numbers (the row menu's "Split Qty") and the move to another strategy number (the pick
// list of the Strategy cell).
#include <cstdint>

#include "account/strategy/strategy_position_requests.h"
#include "account/strategy/strategy_position_view.h"
#include "base/bind.h"
#include "common_api/comm_data.h"
#include "module/account_strings.h"
#include "torviapi/context/client_strategy_position.h"
#include "torviapi/context/context_api_session.h"
#include "ui/widgets/property_grid_dialog.h"
#include "ui/widgets/property_grid_property.h"
#include "win32/tchar.h"

namespace {

constexpr UINT kOrderNoText = 13367;
constexpr UINT kSymbolText = 13368;
constexpr UINT kSideText = 13370;
constexpr UINT kQtyText = 13371;
constexpr LPCWSTR kSplitTitle = u"SPLIT QTY";
constexpr LPCWSTR kQtyIncorrect = u"Split Qty incorrect!";
constexpr LPCWSTR kStrategyIncorrect = u"Strategy incorrect!";
constexpr int kNameColumnWidth = 150;
constexpr int kRowHeight = 22;

CString Ascii(const std::string& text) { return CString(text.c_str()); }

}  // namespace

// All three texts must match. A row index is not enough, because a new answer or a sort can put
// another position in that row.
bool CStrategyPositionView::PositionKey::Names(const ClientStrategyPosition& position) const {
  return position.order_no() == order_no && position.trade_no() == trade_no && position.skey() == skey;
}

// The split ----------------------------------------------------------------------------------

void CStrategyPositionView::OnSplitQty() {
  if (m_wndList.GetSafeHwnd() == nullptr) return;
  const int row = m_wndList.GetSelectionMark();
  if (row < 0) return;
  // The position is taken once and held through the modal dialog, so the request is about the
  // position the dialog showed even if the list is filled anew in the meantime.
  const Position position = GetPositionAt(row);
  if (!position) return;
  PropertyGridDialog dialog(kSplitTitle, this);
  if (position->buy_or_sell() == 2) {
    dialog.SetGridColor(0xF8F3FE, 0xD5D5FF);
  } else {
    dialog.SetGridColor(0xFEF0ED, 0xFED2C2);
  }
  dialog.SetColumnWidth(kNameColumnWidth);
  dialog.SetColumnHeight(kRowHeight);
  CString quantity;
  quantity.Format(u"%d", position->qty());
  dialog.AddProperty(
      new PropertyGridTextProperty(account::LoadAccountString(kOrderNoText), Ascii(position->order_no())));
  dialog.AddProperty(new PropertyGridTextProperty(u"Trade No", Ascii(position->trade_no())));
  dialog.AddProperty(new PropertyGridTextProperty(u"SKey", Ascii(position->skey())));
  dialog.AddProperty(new PropertyGridTextProperty(account::LoadAccountString(kSymbolText), Ascii(position->symbol())));
  dialog.AddProperty(new PropertyGridTextProperty(account::LoadAccountString(kSideText),
                                                  CCommData::GetInstance()->GetBuyOrSellStr(position->buy_or_sell())));
  dialog.AddProperty(new PropertyGridTextProperty(account::LoadAccountString(kQtyText), quantity));
  // The two edit rows get the addresses of these four numbers. A quantity still at 0 is refused by
  // ReadSplits, whereas strategy 0 passes.
  int first_qty = 0;
  int second_qty = 0;
  int first_strategy = 0;
  int second_strategy = 0;
  dialog.AddProperty(new PropertyGridTwoInputEditProperty(u"Split Qty", &first_qty, &second_qty));
  dialog.AddProperty(new PropertyGridTwoInputEditProperty(u"Split Strategy", &first_strategy, &second_strategy));
  // OK without a change counts as a cancel: nothing is checked and nothing is sent.
  if (dialog.DoModal() != IDOK || !dialog.IsPropertyChange()) return;
  if (!ReadSplits(*position, first_qty, second_qty, first_strategy, second_strategy)) return;
  const StrategyPositionRequests::Splits splits = {{first_qty, first_strategy}, {second_qty, second_strategy}};
  if (!m_pSession) return;
  // The callback holds a bare pointer to the view. The answer is tied to the session, which the
  // view's destructor deletes.
  StrategyPositionRequests::Get()->RequestSplit(
      position->order_no(), position->trade_no(), position->skey(), splits, m_pSession->AsWeakPtr(),
      base::Bind(&CStrategyPositionView::OnRequestResult, base::Unretained(this)));
}

// Checks the typed split and shows at most one message: the quantities come first, and the
// strategies are looked at only once these are right. For a quantity of 5, 2 and 3 pass, 2 and 2
// fail on the sum of 4, and 5 and 0 fail on the range.
bool CStrategyPositionView::ReadSplits(const ClientStrategyPosition& position, int first_qty, int second_qty,
                                       int first_strategy, int second_strategy) {
  // Each part is a real share of the position, and the sum is taken wide: a typed number
  // too large for an int must not wrap into a pair that seems to add up.
  const auto in_range = [&position](int qty) { return qty >= 1 && qty <= position.qty() - 1; };
  const std::int64_t sum = static_cast<std::int64_t>(first_qty) + static_cast<std::int64_t>(second_qty);
  LPCWSTR refusal = nullptr;
  if (first_qty == 0 || second_qty == 0 || !in_range(first_qty) || !in_range(second_qty) || sum != position.qty()) {
    refusal = kQtyIncorrect;
  } else if (static_cast<unsigned>(first_strategy) > kHighestStrategy ||
             static_cast<unsigned>(second_strategy) > kHighestStrategy) {
    // The cast to unsigned turns a negative number into a very large one, so the one comparison
    // refuses -1 as well as a number above kHighestStrategy.
    refusal = kStrategyIncorrect;
  }
  if (refusal == nullptr) return true;
  MessageBox(refusal, kSplitTitle, MB_OK | MB_ICONERROR);
  return false;
}

// The strategy pick --------------------------------------------------------------------------

LRESULT CStrategyPositionView::OnPickListOpening(WPARAM wParam, LPARAM) {
  m_nEditRow = static_cast<int>(wParam);
  // A key left from an earlier pick list must not let a pick from this one through;
  // GetCurStrategyValue sets the new key.
  m_pPickKey.reset();
  return 0;
}

// Called by the Strategy cell while its list opens, for the row OnPickListOpening stored. The -1
// set at the start stays when the row has no position, and the cell then opens no list.
void CStrategyPositionView::GetCurStrategyValue(void* owner, int* value) {
  *value = -1;
  auto* view = static_cast<CStrategyPositionView*>(owner);
  const Position position = view->GetPositionAt(view->m_nEditRow);
  if (!position) {
    view->m_pPickKey.reset();
    return;
  }
  // The pick moves this position, whatever a later answer puts in the row.
  view->m_pPickKey.reset(new PositionKey{position->order_no(), position->trade_no(), position->skey()});
  *value = position->strategy();
}

LRESULT CStrategyPositionView::OnStraegyModify(WPARAM wParam, LPARAM lParam) {
  const auto* text = reinterpret_cast<LPCWSTR>(wParam);
  const int strategy = text != nullptr ? _wtoi(text) : -1;
  const int row = static_cast<int>(LOWORD(static_cast<DWORD>(lParam)));
  const Position position = GetPositionAt(row);
  // Moving the key out uses it up, so one opening of the list leads to one request at most, also
  // when a check below fails.
  const std::unique_ptr<PositionKey> key = std::move(m_pPickKey);
  // If row 3 held one position when the list opened and holds another now, the key doesn't match
  // and the pick is dropped without a request.
  if (!position || !key || !key->Names(*position) || !m_pSession) return 0;
  StrategyPositionRequests::Get()->RequestUpdate(
      position->order_no(), position->trade_no(), position->skey(), strategy, m_pSession->AsWeakPtr(),
      base::Bind(&CStrategyPositionView::OnRequestResult, base::Unretained(this)));
  return 0;
}
