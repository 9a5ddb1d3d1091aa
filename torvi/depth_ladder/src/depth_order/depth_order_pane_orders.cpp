// The depth order pane's trading: the quantity controls, the clicks on the list, Enter in the
// symbol edit and the presets kept on the trade server.
#include <cfloat>
#include <cstring>

#include "depth_ladder/depth_order_dock_pane.h"
#include "depth_ladder/depth_order_setting_dlg.h"
#include "depth_ladder/ladder_order_amend.h"
#include "depth_ladder/ladder_order_entry.h"
#include "depth_ladder/ladder_price_column.h"
#include "depth_order/depth_order_ids.h"
#include "mfc/win_app.h"
#include "order_panes/order_pane_shared.h"
#include "ui/grid/grid_torvi_list.h"
#include "win32/code_page.h"
#include "win32/commctrl.h"
#include "win32/input.h"
#include "win32/window.h"

using namespace depth_order_ids;

namespace {

constexpr int kDepthOrderForm = 1;

}  // namespace

// Quantity ---------------------------------------------------------------------------------------

void CDepthOrderDockPane::ShowQty() {
  SendDlgItemMessage(kQtySpin, UDM_SETPOS32, 0, static_cast<LPARAM>(m_nOrderQty));
  UpdateData(FALSE);
  FocusList();
}

void CDepthOrderDockPane::AddPreset(int preset) {
  UpdateData(TRUE);
  m_nOrderQty = static_cast<UINT>(order_panes::QtyAfterStep(m_nOrderQty, preset));
  ShowQty();
}

void CDepthOrderDockPane::OnBnClickedButtonQty1() { AddPreset(GetSettings().QtyButton1); }
void CDepthOrderDockPane::OnBnClickedButtonQty2() { AddPreset(GetSettings().QtyButton2); }
void CDepthOrderDockPane::OnBnClickedButtonQty3() { AddPreset(GetSettings().QtyButton3); }
void CDepthOrderDockPane::OnBnClickedButtonQty4() { AddPreset(GetSettings().QtyButton4); }

void CDepthOrderDockPane::OnBnClickedButtonClearQty() {
  UpdateData(TRUE);
  m_nOrderQty = 0;
  ShowQty();
}

void CDepthOrderDockPane::ResetOrderQty() {
  m_nOrderQty = 0;
  if (GetSafeHwnd() == nullptr) return;
  UpdateData(FALSE);
  SendDlgItemMessage(kQtySpin, UDM_SETPOS32, 0, 0);
}

void CDepthOrderDockPane::OnDeltaposSpinQty(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* updown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
  UpdateData(TRUE);
  int low = 0;
  int high = 0;
  SendDlgItemMessage(kQtySpin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
  if (order_panes::TakeSpinStep(low, high, updown->iPos, m_nOrderQty, updown->iDelta)) {
    const long long next = static_cast<long long>(m_nOrderQty) + updown->iDelta;
    m_nOrderQty = next < 0 ? 0u : static_cast<UINT>(next);
    UpdateData(FALSE);
  }
  SendDlgItemMessage(kQtySpin, UDM_SETPOS32, 0, static_cast<LPARAM>(m_nOrderQty));
  *pResult = 1;
}

// The list ----------------------------------------------------------------

void CDepthOrderDockPane::OnNMClickList(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* activate = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  const int column = activate->iSubItem;
  *pResult = 0;
  UpdateData(TRUE);
  if (m_nOrderQty == 0) return;
  double price = DBL_MAX;
  CString text;
  if (GetSelectedPriceFromListCtrl(activate->iItem, price, text)) {
    const int side = GetBuySellType(column);
    const int qty = m_nOrderQty > 999999999u ? 999999999 : static_cast<int>(m_nOrderQty);
    if (column == 1 || column == 9) {
      m_pAmend->CancelOrderBy(price, std::u16string(text.GetString()), qty, side, m_nConfirm != 0);
    } else if (column == 3 || column == 7) {
      LadderOrderContext context;
      context.symbol = m_strSymbol;
      context.has_details = m_bHasDetails;
      context.hkf = m_bHKF;
      context.t_plus_1 = m_nTPlus1;
      context.confirm = m_nConfirm;
      m_pEntry->SendLimitOrderAt(context, side, qty, price);
    }
  }
  FocusList();
}

BOOL CDepthOrderDockPane::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
    CWnd* edit = GetDlgItem(kSymbolEdit);
    if (edit != nullptr && ::GetFocus() == edit->GetSafeHwnd()) {
      CString text;
      edit->GetWindowText(text);
      text.Trim();
      text.MakeUpper();
      SetSymbol(text.GetString());
      return TRUE;
    }
  }
  return CRCPaneDialog::PreTranslateMessage(pMsg);
}

// Presets on the trade server --------------------------------------------------------------------

void CDepthOrderDockPane::LoadOrderQtySettingFromServer() {
  // The reply of a symbol that is no longer loaded is dropped: its presets are not this one's.
  order_panes::RequestStoredSettings(this, kDepthOrderForm, m_strSymbol,
                                     [this, symbol = m_strSymbol](const CString& text) {
                                       if (symbol == m_strSymbol) ProcessLoadOrderQtySettingFromServer(text);
                                     });
  ResetOrderQty();
}

void CDepthOrderDockPane::ProcessLoadOrderQtySettingFromServer(const CString& text) {
  SetSettings(ParseDepthOrderSettingsText(order_panes::NarrowText(text), GetSettings()));
}

void CDepthOrderDockPane::UpdateOrderQtySettingToServer() {
  if (m_strSymbol.empty()) return;
  order_panes::StoreSettings(this, kDepthOrderForm, m_strSymbol, DepthOrderSettingsText(GetSettings()),
                             [this](int result) { ProcessUpdateOrderQtySettingToServer(result); });
}

void CDepthOrderDockPane::ProcessUpdateOrderQtySettingToServer(int result) {
  if (result != 1) AfxMessageBox(u"Warning: Failed to update Depth Order setting to server.", MB_OK);
}

void CDepthOrderDockPane::OnBnClickedButtonSetting() {
  CDepthOrderSettingDlg dialog(this);
  CRect rect;
  GetWindowRect(&rect);
  const CPoint centre = rect.CenterPoint();
  dialog.SetPosition(CPoint(centre.x + 50, centre.y - 100));
  const DepthOrderSettings before = GetSettings();
  dialog.SetSettings(before);
  if (dialog.DoModal() == IDOK) {
    const DepthOrderSettings chosen = dialog.GetSettings();
    if (chosen.QtyButton1 != before.QtyButton1 || chosen.QtyButton2 != before.QtyButton2 ||
        chosen.QtyButton3 != before.QtyButton3 || chosen.QtyButton4 != before.QtyButton4) {
      SetSettings(chosen);
      UpdateOrderQtySettingToServer();
    }
  }
  FocusList();
}
