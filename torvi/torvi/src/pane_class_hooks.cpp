#include "account/balances/account_balance_tab_pane.h"
#include "account/balances/account_delta_tab_pane.h"
#include "account/client_info/email_config_dlg.h"
#include "account/fund_transfer/cash_voucher_dlg.h"
#include "account/fund_transfer/instrument_transfer_history_pane.h"
#include "account/fund_transfer/instrument_transfer_pane.h"
#include "account/instrument_voucher/instrument_voucher_approval_tab_pane.h"
#include "account/instrument_voucher/instrument_voucher_pane.h"
#include "admin/teams_hierarchy.h"
#include "admin/title_master.h"
#include "admin/user_master.h"
#include "admin/user_master_miles.h"
#include "depth_ladder/adv_price_depth_pane.h"
#include "depth_ladder/depth_ladder_exports.h"
#include "depth_ladder/depth_order_dock_pane.h"
#include "depth_ladder/ladder_order_dock_pane.h"
#include "depth_ladder/long_price_depth_pane.h"
#include "depth_ladder/price_depth_pane.h"
#include "margin_probe/preview_margin_pane.h"
#include "monitor/cp_option_info_pane.h"
#include "order_query/client_auto_reverse_tab.h"
#include "order_query/order_history_dock_pane.h"
#include "order_query/order_query_dock_pane.h"
#include "price_alarm/price_alert_dock_pane.h"
#include "program_hooks.h"
#include "quoteboard/eas_tab_dock_pane.h"
#include "quoteboard/option_price_dock_pane.h"
#include "quoteboard/quote_board_dock_pane.h"
#include "quoteboard/tick_data_dock_pane.h"
#include "quoteboard/tick_dock_pane.h"
#include "report_desk/available_reports_pane.h"
#include "report_desk/report_generator_pane.h"
#include "report_desk/report_schedule_pane.h"
#include "report_desk/report_viewer_pane.h"
#include "torvi/account_settings/client_account_setting.h"
#include "torvi/ae_message_dlg.h"
#include "torvi/status_panes/server_connect_status_pane.h"
#include "torvi/status_panes/torvi_system_status_pane.h"

namespace torvi::hooks {

namespace {

// The texts the frame hands to a pane of a kind (PaneClassHooks::set_text).
void SetAdvPriceDepthSymbol(CWnd& pane, const CString& symbol) {
  if (auto* depth = DYNAMIC_DOWNCAST(CAdvPriceDepthDockPane, &pane)) depth->SetSymbol(symbol);
}

void SetTickChartSymbol(CWnd& pane, const CString& symbol) {
  if (auto* tick = DYNAMIC_DOWNCAST(CTickDockPane, &pane)) tick->SetSymbol(symbol);
}

void SetDepthOrderSymbol(CWnd& pane, const CString& symbol) {
  if (auto* depth = DYNAMIC_DOWNCAST(CDepthOrderDockPane, &pane)) depth->SetSymbol(symbol.GetString());
}

void SetLadderOrderSymbol(CWnd& pane, const CString& symbol) {
  if (auto* ladder = DYNAMIC_DOWNCAST(CLadderOrderDockPane, &pane)) ladder->SetSymbol(symbol.GetString());
}

// The price depth pane adds the symbol to its list.
void AddPriceDepthSymbol(CWnd& pane, const CString& symbol) {
  if (auto* depth = DYNAMIC_DOWNCAST(CPriceDepthPane, &pane)) {
    CString text(symbol);
    depth->InsertSymbol(text);
  }
}

void SetAeMessageRecipients(CWnd& pane, const CString& recipients) {
  if (auto* notice = DYNAMIC_DOWNCAST(AeMessageDlg, &pane)) notice->SetRecipients(recipients);
}

void PinUserMasterDetail(CWnd& pane, const CString& user_id) {
  if (auto* detail = DYNAMIC_DOWNCAST(CUserMasterMiles, &pane)) detail->SetPinnedUser(user_id);
}

CString OptionPriceSymbolClass(CWnd& pane) {
  auto* options = DYNAMIC_DOWNCAST(COptionPriceDockPane, &pane);
  return options != nullptr ? options->GetSymbolClass() : CString();
}

void SelectBalanceTab(CWnd& pane, int market) {
  if (auto* tabs = DYNAMIC_DOWNCAST(CAccountBalanceTabPane, &pane)) tabs->ActiveTab(market);
}

void ChangeBalanceClientId(CWnd& pane, WPARAM id) {
  if (auto* tabs = DYNAMIC_DOWNCAST(CAccountBalanceTabPane, &pane)) tabs->OnClientIDChange(id);
}

void SelectDeltaTab(CWnd& pane, int tab) {
  if (auto* tabs = DYNAMIC_DOWNCAST(CAccountDeltaTabPane, &pane)) tabs->SetActiveTab(tab);
}

void ChangeDeltaClientId(CWnd& pane, WPARAM id) {
  if (auto* tabs = DYNAMIC_DOWNCAST(CAccountDeltaTabPane, &pane)) tabs->OnClientIDChange(id);
}

CObject* MakePriceDepthPane() { return CreatePriceDepth(); }

CObject* MakeLongPriceDepthPane() { return CreateLongPriceDepth(); }

}  // namespace

TorviPaneClasses ProgramPaneClasses() {
  return {
      .adv_price_depth = {.runtime_class = RUNTIME_CLASS(CAdvPriceDepthDockPane), .set_text = &SetAdvPriceDepthSymbol},
      .tick_chart = {.runtime_class = RUNTIME_CLASS(CTickDockPane), .set_text = &SetTickChartSymbol},
      .market_price = {.runtime_class = RUNTIME_CLASS(CQuoteBoardDockPane)},
      .options_price = {.runtime_class = RUNTIME_CLASS(COptionPriceDockPane), .symbol_class = &OptionPriceSymbolClass},
      .tick_data = {.runtime_class = RUNTIME_CLASS(CTickDataDockPane)},
      .depth_order = {.runtime_class = RUNTIME_CLASS(CDepthOrderDockPane), .set_text = &SetDepthOrderSymbol},
      .ladder_order = {.runtime_class = RUNTIME_CLASS(CLadderOrderDockPane), .set_text = &SetLadderOrderSymbol},
      .order_history = {.runtime_class = RUNTIME_CLASS(COrderHistoryDockPane)},
      .price_depth = {.runtime_class = RUNTIME_CLASS(CPriceDepthPane),
                      .make = &MakePriceDepthPane,
                      .set_text = &AddPriceDepthSymbol},
      .long_price_depth = {.runtime_class = RUNTIME_CLASS(CLongPriceDepthPane), .make = &MakeLongPriceDepthPane},
      .cash_voucher = {.runtime_class = RUNTIME_CLASS(CCashVoucherDlg)},
      .preview_margin = {.runtime_class = RUNTIME_CLASS(CPreviewMarginPane)},
      .option_info = {.runtime_class = RUNTIME_CLASS(CCPOptionInfoPane)},
      .account_balance = {.runtime_class = RUNTIME_CLASS(CAccountBalanceTabPane),
                          .select_tab = &SelectBalanceTab,
                          .change_client_id = &ChangeBalanceClientId},
      .account_delta = {.runtime_class = RUNTIME_CLASS(CAccountDeltaTabPane),
                        .select_tab = &SelectDeltaTab,
                        .change_client_id = &ChangeDeltaClientId},
      .email_config = {.runtime_class = RUNTIME_CLASS(CEmailConfigDlg)},
      .instrument_voucher = {.runtime_class = RUNTIME_CLASS(InstrumentVoucherPane)},
      .instrument_approval = {.runtime_class = RUNTIME_CLASS(InstrumentVoucherApprovalTabPane)},
      .ae_message = {.runtime_class = RUNTIME_CLASS(AeMessageDlg), .set_text = &SetAeMessageRecipients},
      .server_connect_status = {.runtime_class = RUNTIME_CLASS(ServerConnectStatusPane)},
      .price_alert = {.runtime_class = RUNTIME_CLASS(CPriceAlertDockPane)},
      .client_account_setting = {.runtime_class = RUNTIME_CLASS(CClientAccountSetting)},
      .instrument_transfer = {.runtime_class = RUNTIME_CLASS(InstrumentTransferPane)},
      .instrument_transfer_history = {.runtime_class = RUNTIME_CLASS(CInstrumentTransferHistoryPane)},
      .eas = {.runtime_class = RUNTIME_CLASS(CEASTabDockPane)},
      .auto_reverse = {.runtime_class = RUNTIME_CLASS(CClientAutoReverseTab)},
      .order_query = {.runtime_class = RUNTIME_CLASS(COrderQueryDockPane)},
      .user_master_detail = {.runtime_class = RUNTIME_CLASS(CUserMasterMiles), .set_text = &PinUserMasterDetail},
      .user_master = {.runtime_class = RUNTIME_CLASS(CUserMaster)},
      .available_reports = {.runtime_class = RUNTIME_CLASS(CAvailableReportsPane)},
      .report_viewer = {.runtime_class = RUNTIME_CLASS(CReportViewerPane)},
      .title_master = {.runtime_class = RUNTIME_CLASS(CTitleMaster)},
      .teams_hierarchy = {.runtime_class = RUNTIME_CLASS(CTeamsHierarchy)},
      .report_generator = {.runtime_class = RUNTIME_CLASS(CReportGeneratorPane)},
      .report_schedule = {.runtime_class = RUNTIME_CLASS(CReportSchedulePane)},
      .system_status = {.runtime_class = RUNTIME_CLASS(TorviSystemStatusPane)}};
}

}  // namespace torvi::hooks
