// The window side of alert entry: the symbol selector of the new-alert row, the context
// menus, the questions and refusals, and the pop-ups of fired alerts.
#include <string>

#include "common_api/symbol_detail_database.h"
#include "common_api/symbol_detail_from_db_provider.h"
#include "mfc/menu.h"
#include "mfc/win_app.h"
#include "module/price_alarm_ids.h"
#include "module/price_alarm_module.h"
#include "order_ticket/price_text.h"
#include "price_alarm/alert_price_message_box.h"
#include "price_alarm/price_alert_dock_pane.h"
#include "shared_controls/sel_symbol.h"
#include "torviapi/context/symbol_detail.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/cursor.h"
#include "win32/listview.h"
#include "win32/message_box.h"
#include "win32/window.h"

using price_alarm::LoadAlarmString;

void CPriceAlertDockPane::HandleClickSymbolCell(CGridListCtrlEx& /*list*/, int row) {
  // Only the new-alert row may choose its symbol; on the other rows the click does nothing.
  if (!IsNewAlertRow(row)) return;
  CRect desktop;
  ::GetWindowRect(::GetDesktopWindow(), &desktop);
  CSelSymbol selector(nullptr, desktop.CenterPoint());
  if (selector.DoModal() != IDOK) return;
  ChangePriceAlertListSymbolEdit(row, selector.GetSymbolStr());
}

void CPriceAlertDockPane::ChangePriceAlertListSymbolEdit(int row, const CString& text) {
  if (!IsNewAlertRow(row) || text.IsEmpty()) return;
  // A working copy, because the search below changes the string it is given. If it comes back
  // empty, the symbol counts as unknown and the new alert keeps its former one.
  CString symbol = text;
  CSymbolDetailDataBase::GetInstance()->SearchSymbolName(symbol);
  if (symbol.IsEmpty()) {
    TrvMessageBox(this, LoadAlarmString(25040), LoadAlarmString(25041), nullptr, CSize(0, 0), kTrvMessageBoxOk, TRUE);
    return;
  }
  // The alert stores its symbol in the thread's code page, and the cells and boxes convert it back
  // with the same one. The two directions have to match.
  const std::string narrow =
      win32::WideToMultiByte(std::u16string_view(symbol.GetString(), symbol.GetLength()), CP_THREAD_ACP);
  CToolAlertData& alert = new_alert();
  // Detail and symbol are replaced together, before the row is shown again, because the number of
  // decimals for its prices is asked of the alert.
  alert.Detail = SymbolDetailFromDBProvider::CreateInstance()->GetSymbolDetail(narrow);
  alert.Symbol = narrow;
  RegisterBroadcastManage(symbol);
  ShowNewAlert();
}

// Menus ------------------------------------------------------------------------------------

void CPriceAlertDockPane::ShowPriceAlertUpListContextMenu() {
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  const UINT items[][2] = {
      {kStartCommand, 25024}, {kStopCommand, 25025}, {kStartAllCommand, 25026}, {kStopAllCommand, 25027}};
  for (const auto& item : items) menu.AppendMenu(MF_STRING, item[0], LoadAlarmString(item[1]));
  // Starting or stopping a single alert needs a selected row; the two commands for all alerts stay
  // available without one.
  if (SelectedUpRow() < 0) {
    menu.EnableMenuItem(kStartCommand, MF_BYCOMMAND | MF_DISABLED | MF_GRAYED);
    menu.EnableMenuItem(kStopCommand, MF_BYCOMMAND | MF_DISABLED | MF_GRAYED);
  }
  POINT cursor{};
  GetCursorPos(&cursor);
  // The choice comes back to this window as a command message, which the message map sends to
  // OnListUpMenuCommand.
  menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
}

void CPriceAlertDockPane::OnListUpMenuCommand(UINT id) {
  if (id == kStartAllCommand || id == kStopAllCommand) {
    ClickMenuItemAll(id);
  } else {
    OnListUpMenuItem(id);
  }
}

void CPriceAlertDockPane::OnNMRListUpClickList(NMHDR* notify, LRESULT* result) {
  *result = 0;
  // A click below the rows gives -1, which also clears the selection that the menu checks.
  const int item = reinterpret_cast<NMITEMACTIVATE*>(notify)->iItem;
  SetSelectedUpRow(item);
  // The new-alert row at the end gets no menu: with 4 items, rows 0 to 2 open it and row 3 does
  // not. A click outside the rows (-1) opens it too, unless the list is empty, where -1 is not
  // below -1.
  if (item < m_UpList.GetItemCount() - 1) ShowPriceAlertUpListContextMenu();
}

void CPriceAlertDockPane::OnNMRListDownClickList(NMHDR* /*notify*/, LRESULT* result) {
  *result = 0;
  if (m_DownList.GetItemCount() <= 0) return;
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  menu.AppendMenu(MF_STRING, kDeleteAllCommand, LoadAlarmString(25028));
  POINT cursor{};
  GetCursorPos(&cursor);
  menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
}

// Questions --------------------------------------------------------------------------------

int CPriceAlertDockPane::AskUser(int heading, int message, const CString& suffix, bool confirm) {
  // The questions about one row belong to the pane; the others stand alone.
  CWnd* owner = confirm ? this : nullptr;
  const CString text = LoadAlarmString(message) + suffix;
  const int answer = TrvMessageBox(owner, LoadAlarmString(heading), text, nullptr, CSize(0, 0),
                                   confirm ? kTrvMessageBoxConfirm : kTrvMessageBoxOk, TRUE);
  // Anything but OK counts as no, including a box that was closed another way.
  return answer == IDOK ? 1 : 0;
}

void CPriceAlertDockPane::RefuseEntry(int message) { AfxMessageBox(LoadAlarmString(message), MB_OK); }

// Pop-ups ----------------------------------------------------------------------------------

void CPriceAlertDockPane::CreateMessageBox(const CToolAlertData& record) {
  // The local copy is not const, so the call below picks the other overload; passing the record
  // itself would call this method again without end.
  CToolAlertData alert = record;
  CreateMessageBox(alert);
}

void CPriceAlertDockPane::CreateMessageBox(CToolAlertData& record) {
  // Allocated with new, since the box deletes itself once its window is destroyed.
  auto* box = new CAlertPriceMessageBox(this, nullptr);
  BOOL created = FALSE;
  {
    // The inner block limits the resource switch to the creation of the dialog.
    price_alarm::ScopedPriceAlarmResources resources;
    created = box->Create(price_alarm_ids::kPopupTemplate, this);
  }
  if (!created) {
    delete box;
    return;
  }
  const int decimals = record.GetDecimals();
  auto price = [decimals](double value) { return CString(FormatPriceText(value, decimals, false, false).c_str()); };
  // The window already exists here, so this call fills its controls at once, replacing the blank
  // alert shown during creation.
  box->SetAlertData(CString(FormatIntegerToString(record.No, true).c_str()),
                    CString(win32::MultiByteToWide(record.Symbol, CP_THREAD_ACP).c_str()), price(record.High),
                    price(record.Low), GetSideStr(record.Side), price(record.AlertPrice), record);
  // The list does not own the box. It keeps the pointer so that a language change and the pane's
  // destructor can reach it, and a copy of the record to find it by.
  m_Popups.emplace_back(box, record);
}

void CPriceAlertDockPane::DeletedItemMsgDlgVec(CToolAlertData record) {
  for (auto it = m_Popups.begin(); it != m_Popups.end(); ++it) {
    if (it->second.IsIdentical(record)) {
      m_Popups.erase(it);
      return;
    }
  }
}

// Called by a box on its way out, while its pointer is still valid. Finding no entry is fine, as
// DeletedItemMsgDlgVec may have removed it earlier. The loop ends at the erase, which invalidates
// the iterator.
void CPriceAlertDockPane::ForgetMessageBox(CAlertPriceMessageBox* box) {
  for (auto it = m_Popups.begin(); it != m_Popups.end(); ++it) {
    if (it->first == box) {
      m_Popups.erase(it);
      return;
    }
  }
}
