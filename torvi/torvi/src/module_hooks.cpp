#include "torvi/module_hooks.h"

#include <utility>
#include <vector>

#include "account/account_document.h"
#include "admin/teams_hierarchy.h"
#include "admin/title_master.h"
#include "admin/user_master.h"
#include "admin/user_master_miles.h"
#include "candle/kchart_panes.h"
#include "account/account_exports.h"
#include "account/split_order_seam.h"
#include "account/accountdoc_pane.h"
#include "account/balances/account_balance_tab_pane.h"
#include "account/balances/account_delta_tab_pane.h"
#include "account/client_info/email_config_dlg.h"
#include "account/fund_transfer/cash_voucher_dlg.h"
#include "account/fund_transfer/instrument_transfer_history_pane.h"
#include "account/fund_transfer/instrument_transfer_pane.h"
#include "account/instrument_voucher/instrument_voucher_approval_tab_pane.h"
#include "account/instrument_voucher/instrument_voucher_pane.h"
#include "child_order/child_order_module.h"
#include "cp_option_info_pane.h"
#include "common_api/safe_close.h"
#include "depth_ladder/adv_price_depth_pane.h"
#include "depth_ladder/depth_ladder_exports.h"
#include "depth_ladder/depth_order_dock_pane.h"
#include "depth_ladder/ladder_order_dock_pane.h"
#include "depth_ladder/long_price_depth_pane.h"
#include "depth_ladder/price_depth_pane.h"
#include "margin_probe/preview_margin_pane.h"
#include "order_query/client_auto_reverse_tab.h"
#include "order_query/order_history_dock_pane.h"
#include "order_query/order_query_dock_pane.h"
#include "order_query/order_query_exports.h"
#include "order_ticket/order_ticket.h"
#include "order_ticket/order_ticket_exports.h"
#include "price_alarm/price_alert_dock_pane.h"
#include "quoteboard/eas_tab_dock_pane.h"
#include "quoteboard/option_price_dock_pane.h"
#include "quoteboard/kchart_view.h"
#include "quoteboard/quote_board_dock_pane.h"
#include "quoteboard/quoteboard_exports.h"
#include "quoteboard/tick_data_dock_pane.h"
#include "quoteboard/tick_dock_pane.h"
#include "report_desk/available_reports_pane.h"
#include "report_desk/report_generator_pane.h"
#include "report_desk/report_schedule_pane.h"
#include "report_desk/report_viewer_pane.h"
#include "torvi/adv_order_reflector.h"
#include "torvi/ae_message_dlg.h"
#include "torvi/client_message_dlg.h"
#include "torvi/ext_time_dlg.h"
#include "torvi/shell_commands.h"
#include "torvi/account_settings/client_account_setting.h"
#include "torvi/status_panes/server_connect_status_pane.h"
#include "torvi/status_panes/torvi_system_status_pane.h"
#include "torvi/mainfrm.h"
#include "torvi/master.h"
#include "torvi/ribbon_items.h"
#include "torvi/torvi_messages.h"
#include "torvi/upgrade/client_upgrade_download.h"
#include "torvi/upgrade/program_file_check.h"
#include "torvi/workspace_state.h"
#include "ui/panes/rc_pane_dialog.h"
#include "win32/input.h"

namespace {

// The price alert pane, which is single: its control ID is its ribbon command.
CPriceAlertDockPane* PriceAlertPane(CMainFrame& frame) {
  return DYNAMIC_DOWNCAST(CPriceAlertDockPane, frame.FindPaneByID(44623));
}

// The program's host services, handed to the pane libraries once they are bound.
CMaster& ProgramMaster() {
  static CMaster master;
  return master;
}

// The frame's language once it is made: the quick-access buttons are copies of the
// application menu's, made while the ribbon was built, so they are made again from the
// relabelled ones, as a language change does.
void ApplyRibbonLanguage(CMainFrame& frame, int language) {
  frame.ApplyRibbonLanguage(language);
  frame.ApplyStatusLabelLanguage(language);
  frame.NudgeRibbonLayout();
  frame.SetQuickAccessToolbar();
}

int ShowQuoteMenu(int display, int group_view, CWnd* list, int x, int y, int count, int right1, int right2) {
  ShowQuoteBoardContextMenu(display, group_view, list, x, y, count, right1, right2);
  return 1;
}

// The option chain's views name no owner through the host services: the menu's command goes
// to the window that has the focus, the chain that was clicked.
int ShowOptionMenu(int e, int, int b, int c, int d, int right1, int right2) {
  ShowOptionpriceContextMenu(e, CWnd::FromHandle(::GetFocus()), b, c, d, right1, right2, 0, 0);
  return 1;
}

// The permanent client account pane: the account library's dock pane, which opens the
// signed-on account's window inside itself.
CDockablePane* CreateClientAccountPane(CMainFrame& frame, const CString& caption) {
  auto* pane = new CAccountdocPane;
  if (!pane->Create(caption, &frame, CRect(0, 0, 600, 400), TRUE, ID_SHOW_CLIENT_ACCOUNT,
                    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_LEFT | CBRS_FLOAT_MULTI)) {
    delete pane;
    return nullptr;
  }
  pane->EnableDocking(CBRS_ALIGN_ANY);
  return pane;
}

// The chart documents' templates, and the quote board's K-line view inside the main frame's
// K-line panes.
void RegisterChartTemplates(CWinApp& app) {
  app.AddDocTemplate(InitKChartViewDocTemp());
  app.AddDocTemplate(InitTickViewDocTemp());
  SetKChartViewMaker({.make = [](CWnd* pane) -> CWnd* { return CreateKChartView(pane); },
                      .show =
                          [](CWnd* view, const CString& symbol, int chart_type) {
                            if (auto* chart = DYNAMIC_DOWNCAST(CKChartView, view)) {
                              chart->SetSymbolAndType(symbol, chart_type);
                            }
                          },
                      .shown =
                          [](CWnd* view, CString& symbol, int& chart_type) {
                            if (auto* chart = DYNAMIC_DOWNCAST(CKChartView, view)) {
                              symbol = chart->GetModuleSymbol(&chart_type);
                            }
                          },
                      .visitors =
                          [](CWnd* view, std::vector<void*>& visitors) {
                            if (auto* chart = DYNAMIC_DOWNCAST(CKChartView, view)) visitors.push_back(chart);
                          }});
}

}  // namespace

TorviModuleHooks ProgramModuleHooks() {
  // The entries a library fills, one line each, in the order of the header, e.g.
  //   .save_order_state = [] { ... },
  return TorviModuleHooks{
      .verify_program_file = &torvi::VerifyProgramFile,
      .bind_master_to_modules = [] { BindMasterToModules(&ProgramMaster()); },
      .set_master_acc =
          [](IMaster* master) {
            SetMasterACC(master);
            // The filled lists split an order through the split order library.
            SetSplitOrderOpener([](const CString& order_no) { CChildOrderModule::GetInstance()->SplitOrder(order_no); });
          },
      .set_master_market = [](IMaster* master) { SetMasterMarket(master); },
      .set_master_depth = [](IMaster* master) { SetMasterDepth(master); },
      .set_master_order_query = [](IMaster* master) { SetMasterOrderQuery(master); },
      .show_quote_board_context_menu = &ShowQuoteMenu,
      .show_option_price_context_menu = &ShowOptionMenu,
      // The account library's client template is the library's own; the program only reads it.
      .register_document_templates =
          [](CWinApp& app) {
            InitAccountDLL();
            InitAccountDocTempForClient();
            InitOrderQueryDLL();
            app.AddDocTemplate(InitOrderQuerytDocTemp());
            app.AddDocTemplate(InitOrderHistoryDoctemp());
            RegisterChartTemplates(app);
          },
      .delete_account_templates = &DeleteAccountDocTempForClient,
      .setup_main_frame_ui = [](CMainFrame& frame) { ProductOstrelClientMainFrameUi().SetupMainFrame(&frame); },
      .pre_load_state = [](CMainFrame& frame) { frame.RestoreBeforeLayout(); },
      .reshow_floating_panes = [](CMainFrame& frame) { frame.ReshowFloatingPanes(); },
      .save_frame_state = [](CMainFrame& frame) { frame.SavePaneStates(); },
      .make_order_reflector = &torvi::MakeOrderReflector,
      .apply_application_look = [](CMainFrame& frame) { frame.ApplyApplicationLook(frame.GetApplicationLook()); },
      .build_ribbon = [](CMainFrame& frame) { return frame.BuildRibbon(); },
      .create_client_account_pane = &CreateClientAccountPane,
      .open_exchange_clock = [](CMainFrame& frame) { CExtTimeDlg::Open(frame); },
      .register_new_version_push = [](CMainFrame& frame) { frame.RegisterNewVersionPush(); },
      .apply_ribbon_language = &ApplyRibbonLanguage,
      .show_client_notice = &ClientMessageDlg::Open,
      .set_notice_icon = [](CMainFrame& frame, UINT icon) { frame.ShowNoticeIcon(icon); },
      .update_windows_menu = [](CMainFrame& frame) { frame.RebuildOpenedWindowMenu(); },
      .account_document_window =
          [](CDockablePane& pane) -> CWnd* {
            auto* account = DYNAMIC_DOWNCAST(CAccountdocPane, &pane);
            return account != nullptr ? account->GetAccountMainFrame() : nullptr;
          },
      .account_pane_visible_state =
          [](CDockablePane& pane) {
            auto* account = DYNAMIC_DOWNCAST(CAccountdocPane, &pane);
            return account != nullptr ? account->GetVisibleState() : 1;
          },
      .account_pane_saved_placement =
          [](CDockablePane& pane, WINDOWPLACEMENT* placement) {
            auto* account = DYNAMIC_DOWNCAST(CAccountdocPane, &pane);
            if (account == nullptr || !account->HasSaveMDIPlacement()) return false;
            account->GetMDIPlacement(placement);
            return true;
          },
      .save_account_pane_placement =
          [](CDockablePane& pane) {
            if (auto* account = DYNAMIC_DOWNCAST(CAccountdocPane, &pane)) account->SaveMDIPlacement();
          },
      .change_depth_account = [](const CString& account) { ChangeClientAccountID(account.GetString()); },
      .run_shell_command = &torvi::RunShellCommand,
      .shell_command_available = &torvi::HasShellCommand,
      .set_exchange_clock_language =
          [](CMainFrame&, int language) {
            if (CExtTimeDlg* clock = CExtTimeDlg::Find()) clock->SetLang(language);
          },
      .download_client_upgrade = &torvi::RunClientAutoUpgrade,
      .price_alerts_keep_open =
          [](CMainFrame& frame) {
            CPriceAlertDockPane* alerts = PriceAlertPane(frame);
            return alerts != nullptr ? alerts->IsHaveRunningItem() : 0;
          },
      .stop_price_alerts =
          [](CMainFrame& frame) {
            if (CPriceAlertDockPane* alerts = PriceAlertPane(frame)) alerts->StopAllRunningItem();
          },
      .save_order_state = [] { AdvanceOrderModule::IOrderTicket::GetInstance()->SaveState(); },
      .save_workspace_state =
          [](CMainFrame& frame) { CWorkspaceState(&frame, frame.GetDockingManager()).SavePaneList(); },
      .close_split_orders =
          [] {
            std::vector<void*> visitors;
            CChildOrderModule::GetInstance()->CloseForExit(visitors);
            SafeCloseWindow2(std::move(visitors), [] {});
          },
      .show_api_error = [](int error_number, CWnd* owner) { APIErroMsgBox(error_number, nullptr, nullptr, owner); },
      .panes = {.adv_price_depth = {.runtime_class = RUNTIME_CLASS(CAdvPriceDepthDockPane),
                                    .set_text =
                                        [](CWnd& pane, const CString& symbol) {
                                          if (auto* depth = DYNAMIC_DOWNCAST(CAdvPriceDepthDockPane, &pane)) {
                                            depth->SetSymbol(symbol);
                                          }
                                        }},
                .tick_chart = {.runtime_class = RUNTIME_CLASS(CTickDockPane),
                               .set_text =
                                   [](CWnd& pane, const CString& symbol) {
                                     if (auto* tick = DYNAMIC_DOWNCAST(CTickDockPane, &pane)) tick->SetSymbol(symbol);
                                   }},
                .market_price = {.runtime_class = RUNTIME_CLASS(CQuoteBoardDockPane)},
                .options_price = {.runtime_class = RUNTIME_CLASS(COptionPriceDockPane),
                                  .symbol_class =
                                      [](CWnd& pane) {
                                        auto* options = DYNAMIC_DOWNCAST(COptionPriceDockPane, &pane);
                                        return options != nullptr ? options->GetSymbolClass() : CString();
                                      }},
                .tick_data = {.runtime_class = RUNTIME_CLASS(CTickDataDockPane)},
                .depth_order = {.runtime_class = RUNTIME_CLASS(CDepthOrderDockPane),
                                .set_text =
                                    [](CWnd& pane, const CString& symbol) {
                                      if (auto* depth = DYNAMIC_DOWNCAST(CDepthOrderDockPane, &pane)) {
                                        depth->SetSymbol(symbol.GetString());
                                      }
                                    }},
                .ladder_order = {.runtime_class = RUNTIME_CLASS(CLadderOrderDockPane),
                                 .set_text =
                                     [](CWnd& pane, const CString& symbol) {
                                       if (auto* ladder = DYNAMIC_DOWNCAST(CLadderOrderDockPane, &pane)) {
                                         ladder->SetSymbol(symbol.GetString());
                                       }
                                     }},
                .order_history = {.runtime_class = RUNTIME_CLASS(COrderHistoryDockPane)},
                .price_depth = {.runtime_class = RUNTIME_CLASS(CPriceDepthPane),
                                .make = [] { return static_cast<CObject*>(CreatePriceDepth()); },
                                .set_text =
                                    [](CWnd& pane, const CString& symbol) {
                                      if (auto* depth = DYNAMIC_DOWNCAST(CPriceDepthPane, &pane)) {
                                        CString text(symbol);
                                        depth->InsertSymbol(text);
                                      }
                                    }},
                .long_price_depth = {.runtime_class = RUNTIME_CLASS(CLongPriceDepthPane),
                                     .make = [] { return static_cast<CObject*>(CreateLongPriceDepth()); }},
                .cash_voucher = {.runtime_class = RUNTIME_CLASS(CCashVoucherDlg)},
                .preview_margin = {.runtime_class = RUNTIME_CLASS(CPreviewMarginPane)},
                .option_info = {.runtime_class = RUNTIME_CLASS(CCPOptionInfoPane)},
                .account_balance = {.runtime_class = RUNTIME_CLASS(CAccountBalanceTabPane),
                                    .select_tab =
                                        [](CWnd& pane, int market) {
                                          if (auto* tabs = DYNAMIC_DOWNCAST(CAccountBalanceTabPane, &pane)) tabs->ActiveTab(market);
                                        },
                                    .change_client_id =
                                        [](CWnd& pane, WPARAM id) {
                                          if (auto* tabs = DYNAMIC_DOWNCAST(CAccountBalanceTabPane, &pane)) tabs->OnClientIDChange(id);
                                        }},
                .account_delta = {.runtime_class = RUNTIME_CLASS(CAccountDeltaTabPane),
                                  .select_tab =
                                      [](CWnd& pane, int tab) {
                                        if (auto* tabs = DYNAMIC_DOWNCAST(CAccountDeltaTabPane, &pane)) tabs->SetActiveTab(tab);
                                      },
                                  .change_client_id =
                                      [](CWnd& pane, WPARAM id) {
                                        if (auto* tabs = DYNAMIC_DOWNCAST(CAccountDeltaTabPane, &pane)) tabs->OnClientIDChange(id);
                                      }},
                .email_config = {.runtime_class = RUNTIME_CLASS(CEmailConfigDlg)},
                .instrument_voucher = {.runtime_class = RUNTIME_CLASS(InstrumentVoucherPane)},
                .instrument_approval = {.runtime_class = RUNTIME_CLASS(InstrumentVoucherApprovalTabPane)},
                .ae_message = {.runtime_class = RUNTIME_CLASS(AeMessageDlg),
                               .set_text =
                                   [](CWnd& pane, const CString& recipients) {
                                     if (auto* notice = DYNAMIC_DOWNCAST(AeMessageDlg, &pane)) notice->SetRecipients(recipients);
                                   }},
                .server_connect_status = {.runtime_class = RUNTIME_CLASS(ServerConnectStatusPane)},
                .price_alert = {.runtime_class = RUNTIME_CLASS(CPriceAlertDockPane)},
                .client_account_setting = {.runtime_class = RUNTIME_CLASS(CClientAccountSetting)},
                .instrument_transfer = {.runtime_class = RUNTIME_CLASS(InstrumentTransferPane)},
                .instrument_transfer_history = {.runtime_class = RUNTIME_CLASS(CInstrumentTransferHistoryPane)},
                .eas = {.runtime_class = RUNTIME_CLASS(CEASTabDockPane)},
                .auto_reverse = {.runtime_class = RUNTIME_CLASS(CClientAutoReverseTab)},
                .order_query = {.runtime_class = RUNTIME_CLASS(COrderQueryDockPane)},
                .user_master_detail = {.runtime_class = RUNTIME_CLASS(CUserMasterMiles),
                                       .set_text =
                                           [](CWnd& pane, const CString& user_id) {
                                             if (auto* detail = DYNAMIC_DOWNCAST(CUserMasterMiles, &pane)) {
                                               detail->SetPinnedUser(user_id);
                                             }
                                           }},
                .user_master = {.runtime_class = RUNTIME_CLASS(CUserMaster)},
                .available_reports = {.runtime_class = RUNTIME_CLASS(CAvailableReportsPane)},
                .report_viewer = {.runtime_class = RUNTIME_CLASS(CReportViewerPane)},
                .title_master = {.runtime_class = RUNTIME_CLASS(CTitleMaster)},
                .teams_hierarchy = {.runtime_class = RUNTIME_CLASS(CTeamsHierarchy)},
                .report_generator = {.runtime_class = RUNTIME_CLASS(CReportGeneratorPane)},
                .report_schedule = {.runtime_class = RUNTIME_CLASS(CReportSchedulePane)},
                .system_status = {.runtime_class = RUNTIME_CLASS(TorviSystemStatusPane)}},
      .create_pane_by_class =
          [](CMainFrame& frame, CRuntimeClass* pane_class, UINT first_id, UINT last_id, UINT text_id, UINT icon) {
            return dynamic_cast<CRCPaneDialog*>(
                frame.CreatePaneByClass(pane_class, first_id, last_id, text_id, static_cast<int>(icon)));
          },
      .add_created_trigger_row =
          [](const std::string& account, const tagCLIENT_ORDER_LISTHISTORY_RSP::_ItemDataStream& row) {
            if (CAccountDocument* document = FindClientAccountDocument(account)) document->AddCreateTrigger(&row);
          },
  };
}

TorviModuleHooks& ModuleHooks() {
  static TorviModuleHooks hooks = ProgramModuleHooks();
  return hooks;
}

ScopedModuleHooksForTesting::ScopedModuleHooksForTesting(TorviModuleHooks hooks)
    : previous_(std::exchange(ModuleHooks(), std::move(hooks))) {}

ScopedModuleHooksForTesting::~ScopedModuleHooksForTesting() { ModuleHooks() = std::move(previous_); }
