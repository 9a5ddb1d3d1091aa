// The new-alert row's entry, the add and delete buttons and the menus' commands.
#include <cmath>
#include <cstdlib>
#include <string>

#include "order_ticket/price_text.h"
#include "price_alarm/price_alert_core.h"

namespace {

// A number read the plain way: up to the first character that cannot continue it, so that
// a "," ends it.
double LeadingNumber(const CString& text) {
  const std::u16string wide(text.GetString(), static_cast<size_t>(text.GetLength()));
  std::string narrow;
  // A character outside ASCII becomes "?", which ends the number for strtod. "1,234" reads as 1,
  // and text with no leading number as 0.
  for (char16_t c : wide) narrow += (c < 0x80) ? static_cast<char>(c) : '?';
  return std::strtod(narrow.c_str(), nullptr);
}

double StoredNumber(const CString& text) {
  return WStringToDoubleNoCommas(std::u16string(text.GetString(), static_cast<size_t>(text.GetLength())));
}

CString NumberSuffix(int number) {
  CString suffix;
  suffix.Format(u"%d?", number);
  return suffix;
}

}  // namespace

// RefreshVecData puts the new alert at the end of up: with three rows only row 2 qualifies, and
// with none no row does.
bool CPriceAlertCore::IsNewAlertRow(int row) const {
  return row >= 0 && static_cast<size_t>(row) + 1 == m_Rows.up.size();
}

// Writes the entry into its row by number, without a rebuild.
void CPriceAlertCore::ShowNewAlert() {
  m_Rows.UpdateUpRows(m_NewAlert);
  ShowUpRows();
}

// With a current price of 50, "50" is refused and "50.5" taken; empty text changes nothing.
void CPriceAlertCore::ChangePirceAlertListHightValueEdit(int row, const CString& text) {
  if (!IsNewAlertRow(row) || text.IsEmpty()) return;
  // No price yet means nothing to compare with.
  if (m_NewAlert.Current != 0 && m_NewAlert.Current >= LeadingNumber(text)) {
    RefuseEntry(25051);
    return;
  }
  m_NewAlert.High = StoredNumber(text);
  ShowNewAlert();
}

// The limit has to lie below the current price: at 50, "50" is refused and "49.5" taken.
void CPriceAlertCore::ChangePirceAlertListLowValueEdit(int row, const CString& text) {
  if (!IsNewAlertRow(row) || text.IsEmpty()) return;
  if (LeadingNumber(text) >= m_NewAlert.Current) {
    RefuseEntry(25052);
    return;
  }
  m_NewAlert.Low = StoredNumber(text);
  ShowNewAlert();
}

void CPriceAlertCore::ChangePriceAlertListSideComboEx(int row, int index) {
  if (!IsNewAlertRow(row)) return;
  m_NewAlert.Side = index;
  // The old price belongs to the side chosen before. At zero, the high limit's check is skipped
  // until a push for the new side brings a price.
  m_NewAlert.Current = 0;
  CString symbol(m_NewAlert.Symbol.c_str());
  RegisterBroadcastManage(symbol);
  ShowNewAlert();
}

void CPriceAlertCore::ChangePriceAlertListActionComboEx(int row, int index) {
  if (!IsNewAlertRow(row)) return;
  m_NewAlert.Action = index;
  ShowNewAlert();
}

void CPriceAlertCore::ChangePriceAlertListStatusComboEx(int row, int index) {
  if (IsNewAlertRow(row)) {
    m_NewAlert.Status = index;
    ShowNewAlert();
  } else if (row >= 0 && static_cast<size_t>(row) < m_Rows.up.size()) {
    // Works on a copy, as UpdataManagerWaitData may rebuild m_Rows.up and leave a reference into
    // it dangling.
    CToolAlertData record = m_Rows.up[row];
    UpdataManagerWaitData(record, index);
  }
}

int CPriceAlertCore::IsLastUpListOrder(int row) const {
  if (row < 0 || static_cast<size_t>(row) >= m_Rows.up.size()) return 1;
  return (IsNewAlertRow(row) || m_Rows.up.size() == 1) ? 1 : 0;
}

// Compares the new alert with the rows above it by SameAlertData, so an alert with the same
// symbol, limits, side and action blocks it even if stopped.
bool CPriceAlertCore::IsCanbeAddAlertUpList() const {
  if (m_Rows.up.empty()) return false;
  const CToolAlertData& last = m_Rows.up.back();
  for (size_t i = 0; i + 1 < m_Rows.up.size(); ++i) {
    if (SameAlertData(m_Rows.up[i], last)) return false;
  }
  return true;
}

void CPriceAlertCore::ClickPriceAlertUpListAddButton(int row) {
  if (!IsCanbeAddAlertUpList()) {
    AskUser(25035, 25056, CString(), false);
    return;
  }
  if (m_bCreatePending) return;
  if (row < 0 || static_cast<size_t>(row) >= m_Rows.up.size() || m_NewAlert.Symbol.empty()) return;
  // Limits within 1e-7 of zero count as unset; one set limit is enough.
  if (std::fabs(m_NewAlert.High) < 1e-7 && std::fabs(m_NewAlert.Low) < 1e-7) return;
  CToolAlertData record = m_NewAlert;
  if (CreateItemAlertList(record)) {
    // Set only when a request went out, since the reply's closure clears the flag; set after a
    // refusal, it would go on blocking the add button.
    m_bCreatePending = true;
  } else {
    RefuseEntry(25005);
  }
}

void CPriceAlertCore::ClickPriceAlertUpListDelButton(int row) {
  // The new-alert row carries the add button; it has no alert on the server to cancel.
  if (row < 0 || static_cast<size_t>(row) >= m_Rows.up.size() || IsNewAlertRow(row)) return;
  m_nSelectedUpRow = row;
  CToolAlertData copy = m_Rows.up[row];
  if (AskUser(25042, 25043, NumberSuffix(copy.No), true) != 1) return;
  // The rows may have changed while the question was open.
  if (static_cast<size_t>(row) >= m_Rows.up.size() || !SameAlertData(m_Rows.up[row], copy)) return;
  CToolAlertData current = m_Rows.up[row];
  copy.Status = korvane_common::AlertStatusCancelled;
  // copy carries the cancelled status into the finished list. The move only raises the dirty
  // flags; the rows follow when the amend reply or a price push refreshes them.
  UpdateWithCancelledOrDone(copy);
  AmendItemAlertList(current, korvane_common::AlertStatusCancelled);
}

void CPriceAlertCore::ClickPriceAlertDownListDelButton(int row) {
  if (row < 0 || static_cast<size_t>(row) >= m_Rows.down.size()) return;
  CToolAlertData copy = m_Rows.down[row];
  if (copy.Status == korvane_common::AlertStatusDeleted) return;
  if (AskUser(25044, 25045, NumberSuffix(copy.No), true) != 1) return;
  // The row stays as it is until the reply confirms the deletion.
  DeleteItemAlertList(copy);
}

void CPriceAlertCore::OnListUpMenuItem(UINT id) {
  if (id != kStartCommand && id != kStopCommand) return;
  // The selection may be older than the rows, so the index is checked before use.
  if (m_nSelectedUpRow < 0 || static_cast<size_t>(m_nSelectedUpRow) >= m_Rows.up.size()) return;
  CToolAlertData record = m_Rows.up[m_nSelectedUpRow];
  UpdataManagerWaitData(record,
                        id == kStartCommand ? korvane_common::AlertStatusRunning : korvane_common::AlertStatusStopped);
}

void CPriceAlertCore::ClickMenuItemAll(UINT id) {
  if (id != kStartAllCommand && id != kStopAllCommand) return;
  const int status = id == kStartAllCommand ? korvane_common::AlertStatusRunning : korvane_common::AlertStatusStopped;
  // The loop runs over a copy because each UpdataManagerWaitData may rebuild m_Rows.up.
  const AlertRows rows = m_Rows.up;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].Status == status) continue;
    CToolAlertData record = rows[i];
    if (i < m_Rows.up.size()) m_Rows.up[i].Status = status;
    // The new-alert row is not in the wait list; a rebuild takes it from m_NewAlert, so the status
    // has to be kept there.
    if (record.No == m_NewAlert.No) m_NewAlert.Status = status;
    UpdataManagerWaitData(record, status);
  }
}

void CPriceAlertCore::OnListDownMenuItem() {
  if (AskUser(25046, 25047, CString(), true) != 1) return;
  // Only rows the filters let through are deleted, one request each.
  const AlertRows rows = m_Rows.down;
  for (const CToolAlertData& row : rows) {
    if (row.Status == korvane_common::AlertStatusDeleted) continue;
    CToolAlertData copy = row;
    DeleteItemAlertList(copy);
  }
}
