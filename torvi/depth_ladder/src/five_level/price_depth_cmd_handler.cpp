/*
 * Passes calls between the pane, its two views and the depth model. Additions go to the model
 * first and then to the list's row count, while depth changes travel the other way, from the
 * model's callback to the list view's repaint. The pane and view pointers may be null, in which
 * case a call does nothing or returns a default.
 */
#include "five_level/price_depth_cmd_handler.h"

#include <cstring>

#include <boost/bind/bind.hpp>

#include "common_api/comm_data.h"
#include "depth_ladder/price_depth_pane.h"
#include "five_level/five_level_ids.h"
#include "five_level/price_depth_list_view.h"
#include "five_level/price_depth_tree_view.h"
#include "module/depth_ladder_strings.h"
#include "module/quote_request.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"

CPriceDepthCmdHander::CPriceDepthCmdHander() {
  // The callback holds a bare this pointer. That holds good because the model is a member of this
  // object and the class cannot be copied.
  m_Mode.SetRtnSymbolPriceDepthCB(boost::bind(&CPriceDepthCmdHander::OnPriceDepthChanged, this));
}

CPriceDepthCmdHander::~CPriceDepthCmdHander() = default;

void CPriceDepthCmdHander::SetOwnerPane(CPriceDepthPane* pane) {
  m_pPane = pane;
  // The handle is read at this moment, so a pane without a window gives null here and has to be
  // set again once its window exists.
  m_hPaneWnd = pane != nullptr ? pane->GetSafeHwnd() : nullptr;
  m_Mode.SetParentHwnd(m_hPaneWnd);
}

void CPriceDepthCmdHander::AfterAdd(bool added) {
  // Removals do not pass through here: the list view sets its own row count after them.
  if (added && m_pListView != nullptr) m_pListView->RefreshItemCount();
}

void CPriceDepthCmdHander::AddSymbol(const CString& symbol) {
  AddSymbolByCode(win32::WideToMultiByte(symbol.GetString(), CP_ACP));
}

void CPriceDepthCmdHander::AddSymbolByCode(const std::string& code) {
  if (code.empty() || m_Mode.AlreadyExistSymbol(code.c_str())) return;
  m_Mode.AddSymbol(code);
  AfterAdd(true);
}

void CPriceDepthCmdHander::AddSymbolDetail(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* record) {
  if (record == nullptr) return;
  // Symbol is a fixed array that may be full with no terminating zero, so the length is bounded by
  // the array's size.
  const std::string code(record->Symbol, strnlen(record->Symbol, sizeof(record->Symbol)));
  if (code.empty() || m_Mode.AlreadyExistSymbol(code.c_str())) return;
  m_Mode.AddSymbol(record);
  AfterAdd(true);
}

void CPriceDepthCmdHander::RemoveSymbol(const std::string& code) { m_Mode.RemoveSymbol(code); }

void CPriceDepthCmdHander::RemoveAllSymbol() { m_Mode.RemoveAllSymbol(); }

void CPriceDepthCmdHander::OnPriceDepthChanged() {
  // This runs on the polling thread and so must not touch the list itself; ArmRefresh just posts a
  // message.
  if (m_pListView != nullptr) m_pListView->ArmRefresh();
}

void CPriceDepthCmdHander::OnCustomerSettingChange() {
  // The model's texts are rebuilt first, so that the list redraws with the new format.
  m_Mode.FormatAllData();
  if (m_pListView != nullptr && m_pListView->GetList().GetSafeHwnd() != nullptr) {
    m_pListView->GetList().OnCustomSettingChange();
  }
}

void CPriceDepthCmdHander::InsertTreeSelection() {
  if (m_pTreeView == nullptr) return;
  CSymbolTreeCtrl& tree = m_pTreeView->GetTree();
  // A drop that did not start in the tree is ignored, since the tree's selection would then have
  // nothing to do with it.
  if (tree.GetSafeHwnd() == nullptr || !tree.IsDragging()) return;
  if (HTREEITEM item = tree.GetSelectedItem()) tree.DbClickOrEnter(item);
}

CString CPriceDepthCmdHander::GetCurrentSymbol() const {
  return m_pListView != nullptr ? m_pListView->GetCurrentSymbol() : CString();
}

void CPriceDepthCmdHander::RequestQuote() {
  // The symbol is copied before the box opens, so the request still names it if the selection
  // changes meanwhile. A box result other than 1 sends nothing.
  const CString symbol = GetCurrentSymbol();
  if (symbol.IsEmpty()) return;
  CString title;
  title.Format(depth_ladder::LoadLadderString(five_level_ids::kQuoteRequestTitleText).GetString(), symbol.GetString());
  int quantity = 0;
  if (QuoteMessageBox(quantity, nullptr, title.GetString(),
                      depth_ladder::LoadLadderString(five_level_ids::kQuoteRequestText).GetString(), nullptr,
                      CSize(229, 105), kTrvMessageBoxConfirm) != 1) {
    return;
  }
  depth_ladder::SendQuoteRequest(this, win32::WideToMultiByte(symbol.GetString(), CP_ACP), quantity);
}

CString CPriceDepthCmdHander::GetClientCode() const {
  return m_pPane != nullptr ? m_pPane->GetClientCode() : CString();
}

unsigned CPriceDepthCmdHander::GetQty() { return m_pPane != nullptr ? m_pPane->GetQty() : 0; }

int CPriceDepthCmdHander::GetTPlusStatus() { return m_pPane != nullptr ? m_pPane->GetTPlusStatus() : 0; }

// With no pane the answer is 1, not 0 as in the neighbouring getters, so a missing pane does not
// switch confirmation off.
int CPriceDepthCmdHander::IsConfirmOrder() { return m_pPane != nullptr ? m_pPane->IsConfirmOrder() : 1; }

int CPriceDepthCmdHander::IsSymbolTreeVisable() const {
  return m_pPane != nullptr ? m_pPane->IsSymbolTreeVisable() : 0;
}

void CPriceDepthCmdHander::ResetQty() {
  if (m_pPane != nullptr) m_pPane->ResetQty();
}

void CPriceDepthCmdHander::ShowSymbolTree(int show) {
  if (m_pPane != nullptr) m_pPane->ShowSymbolTree(show);
}
