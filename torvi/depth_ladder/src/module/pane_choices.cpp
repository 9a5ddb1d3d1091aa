/*
 * Small helpers that work on the window, settings section or command table the caller passes in.
 * Nothing is kept here between calls. Window work is skipped while a handle is missing, and the
 * confirmation choice is recomputed from the preferences at each call.
 */
#include "module/pane_choices.h"

#include "common_api/symbol_detail_database.h"
#include "config_store/config_data.h"
#include "mfc/settings_store.h"
#include "mfc/win_app.h"
#include "mfc/wnd.h"
#include "module/depth_ladder_strings.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"

namespace depth_ladder {

namespace {

constexpr UINT kConfirmOffText = 47109;
constexpr UINT kConfirmOffCaption = 47110;

}  // namespace

CString ReadSymbolHistory(CSettingsStore& registry) {
  CString symbol;
  if (!registry.Read(u"SymbolHistory", symbol) || symbol.IsEmpty()) return CString();
  // The lookup works on the local string, and what it leaves there is the result.
  CSymbolDetailDataBase::GetInstance()->SearchSymbolName(symbol);
  return symbol;
}

const ChartCommand* FindChartCommand(std::span<const ChartCommand> commands, UINT id) {
  for (const ChartCommand& command : commands) {
    // Points into the caller's table, which has to outlive the pointer.
    if (command.id == id) return &command;
  }
  return nullptr;
}

void ShowPaneTitle(CWnd& pane, const CString& title) {
  if (pane.GetSafeHwnd() == nullptr) return;
  CWnd* parent = pane.GetParent();
  if (parent != nullptr && parent->GetSafeHwnd() != nullptr) {
    parent->SetWindowText(title);
  } else {
    pane.SetWindowText(title);
  }
}

void SendChartMessage(UINT message, const std::string& symbol, LPARAM period) {
  CWnd* main = AfxGetMainWnd();
  if (main == nullptr || main->GetSafeHwnd() == nullptr) return;
  // The frame reads the symbol of every chart and ticker message as wide text.
  const std::u16string wide = win32::MultiByteToWide(symbol, CP_ACP);
  // Sent, not posted: `wide` is gone once this function returns, so a receiver must copy what it
  // keeps.
  main->SendMessage(message, reinterpret_cast<WPARAM>(wide.c_str()), period);
}

void ApplyConfirmationSetting(CWnd& pane, UINT yes_id, UINT no_id, int& choice) {
  CWnd* yes = pane.GetSafeHwnd() != nullptr ? pane.GetDlgItem(yes_id) : nullptr;
  CWnd* no = pane.GetSafeHwnd() != nullptr ? pane.GetDlgItem(no_id) : nullptr;
  if (CConfigData::GetInstance()->EnableOrderConfirmation()) {
    // With confirmation already on and Yes enabled, the radios are left as they are.
    if (choice == 1 || (yes != nullptr && !yes->IsWindowEnabled())) {
      if (yes != nullptr) yes->EnableWindow(TRUE);
      if (no != nullptr) no->EnableWindow(TRUE);
    }
    choice = 0;
  } else {
    // The choice changes even when the pane or its radios have no window yet.
    choice = 1;
    if (yes != nullptr) yes->EnableWindow(FALSE);
    if (no != nullptr) no->EnableWindow(FALSE);
  }
}

bool ConfirmWithoutConfirmation() {
  // 1 is IDOK; any other answer counts as a refusal.
  return TrvMessageBox(nullptr, LoadLadderString(kConfirmOffCaption).GetString(),
                       LoadLadderString(kConfirmOffText).GetString(), nullptr, CSize(0, 0), kTrvMessageBoxConfirm,
                       TRUE) == 1;
}

}  // namespace depth_ladder
