#include "torvi/module_hooks.h"

#include <utility>

#include "account/account_exports.h"
#include "program_hooks.h"
#include "torvi/adv_order_reflector.h"
#include "torvi/client_message_dlg.h"
#include "torvi/mainfrm.h"
#include "torvi/shell_commands.h"
#include "torvi/upgrade/client_upgrade_download.h"
#include "torvi/upgrade/program_file_check.h"

TorviModuleHooks ProgramModuleHooks() {
  // The entries a library fills, one line each, in the order of the header; each names a
  // function beside the code it serves (program_hooks.h) or a frame's own step.
  using namespace torvi::hooks;
  return TorviModuleHooks{
      .verify_program_file = &torvi::VerifyProgramFile,
      .bind_master_to_modules = &BindProgramMaster,
      .set_master_acc = &SetAccountMaster,
      .set_master_market = &SetMarketMaster,
      .set_master_depth = &SetDepthMaster,
      .set_master_order_query = &SetOrderQueryMaster,
      .show_quote_board_context_menu = &ShowQuoteMenu,
      .show_option_price_context_menu = &ShowOptionMenu,
      .register_document_templates = &RegisterLibraryTemplates,
      .delete_account_templates = &DeleteAccountDocTempForClient,
      .setup_main_frame_ui = &SetUpMainFrameUi,
      .pre_load_state = &CMainFrame::RestoreBeforeLayout,
      .reshow_floating_panes = &CMainFrame::ReshowFloatingPanes,
      .save_frame_state = &CMainFrame::SavePaneStates,
      .make_order_reflector = &torvi::MakeOrderReflector,
      .apply_application_look = &ApplyStoredLook,
      .build_ribbon = &CMainFrame::BuildRibbon,
      .create_client_account_pane = &CreateClientAccountPane,
      .open_exchange_clock = &OpenExchangeClock,
      .register_new_version_push = &CMainFrame::RegisterNewVersionPush,
      .apply_ribbon_language = &ApplyFrameLanguage,
      .show_client_notice = &ClientMessageDlg::Open,
      .set_notice_icon = &CMainFrame::ShowNoticeIcon,
      .update_windows_menu = &CMainFrame::RebuildOpenedWindowMenu,
      .account_document_window = &AccountDocumentWindow,
      .account_pane_visible_state = &AccountPaneVisibleState,
      .account_pane_saved_placement = &AccountPaneSavedPlacement,
      .save_account_pane_placement = &SaveAccountPanePlacement,
      .change_depth_account = &ChangeDepthAccount,
      .run_shell_command = &torvi::RunShellCommand,
      .shell_command_available = &torvi::HasShellCommand,
      .set_exchange_clock_language = &SetExchangeClockLanguage,
      .download_client_upgrade = &torvi::RunClientAutoUpgrade,
      .price_alerts_keep_open = &PriceAlertsKeepOpen,
      .stop_price_alerts = &StopPriceAlerts,
      .save_order_state = &SaveOrderState,
      .save_workspace_state = &SaveWorkspaceState,
      .close_split_orders = &CloseSplitOrders,
      .show_api_error = &ShowOrderModuleError,
      .panes = ProgramPaneClasses(),
      .create_pane_by_class = &CreateLibraryPane,
      .add_created_trigger_row = &AddCreatedTriggerRow,
  };
}

TorviModuleHooks& ModuleHooks() {
  static TorviModuleHooks hooks = ProgramModuleHooks();
  return hooks;
}

ScopedModuleHooksForTesting::ScopedModuleHooksForTesting(TorviModuleHooks hooks)
    : previous_(std::exchange(ModuleHooks(), std::move(hooks))) {}

ScopedModuleHooksForTesting::~ScopedModuleHooksForTesting() { ModuleHooks() = std::move(previous_); }
