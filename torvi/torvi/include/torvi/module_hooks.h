// The one table through which the program reaches the libraries and the parts of the main
// frame that other work fills in: the pane libraries' master setters, document templates and
// pane classes, the order module, the ribbon, the window modes and the stored pane list, the
// client account pane, the client notice pane, price alerts, the quote board's menus, the
// commands of the shell's periphery (options, layouts, clocks, login ID), the frame's pane
// factory, the open account documents and the check of a downloaded program file.
//
// The program's table (ProgramModuleHooks, module_hooks.cpp) fills the main frame's own
// steps (ribbon, look, modes, stored panes, host services); every other entry starts empty,
// and the program skips the step of an empty entry, so each piece of the program works
// before the library behind an entry exists. A library fills its entries by adding one
// line each to the table's initialiser in module_hooks.cpp; nothing else of the program
// changes. An entry is called on the UI thread unless its comment says otherwise, and gets
// the objects it works on as arguments.
//
// Tests replace entries for their own scope with ScopedModuleHooksForTesting; an empty
// table leaves the frame without its ribbon and stored panes, ProgramModuleHooks() gives
// the program's.

#ifndef TORVI_TORVI_INCLUDE_TORVI_MODULE_HOOKS_H_
#define TORVI_TORVI_INCLUDE_TORVI_MODULE_HOOKS_H_

#include <functional>
#include <memory>
#include <string>

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "torviapi/replies/order_list_replies.h"
#include "win32/types.h"

class CDockablePane;
class CMainFrame;
class CObject;
class CRCPaneDialog;
class CWinApp;
class CWnd;
class ClientMessageData;
class IMaster;
struct CRuntimeClass;
struct WINDOWPLACEMENT;

// A kind of pane of a pane library as the main frame knows it. Every member may stay empty.
struct PaneClassHooks {
  // The pane's run-time class: panes of the kind are made from it (CreatePaneByClass), and
  // the frame recognises them by it.
  CRuntimeClass* runtime_class = nullptr;
  // A new pane object without its window; empty: runtime_class's CreateObject.
  std::function<CObject*()> make{};
  // The text a pane of the kind takes from the frame: the symbol it shows (the price depth
  // pane adds it to its list), the AE message pane's recipients, the user master detail
  // pane's only user (before its window exists).
  std::function<void(CWnd& pane, const CString& text)> set_text{};
  // The balance and delta tab panes select a tab, and switch to a client ID.
  std::function<void(CWnd& pane, int tab)> select_tab{};
  std::function<void(CWnd& pane, WPARAM client_id)> change_client_id{};
  // The option price pane's symbol class (empty when none).
  std::function<CString(CWnd& pane)> symbol_class{};
};

// The pane kinds of the pane libraries, by the library's name of the pane class, with the
// single pane's control ID (torvi/command_ids.h).
struct TorviPaneClasses {
  PaneClassHooks adv_price_depth;              // CAdvPriceDepthDockPane
  PaneClassHooks tick_chart;                   // CTickDockPane
  PaneClassHooks market_price;                 // CQuoteBoardDockPane
  PaneClassHooks options_price;                // COptionPriceDockPane
  PaneClassHooks tick_data;                    // CTickDataDockPane
  PaneClassHooks depth_order;                  // CDepthOrderDockPane
  PaneClassHooks ladder_order;                 // CLadderOrderDockPane
  PaneClassHooks order_history;                // COrderHistoryDockPane (cmd::kOrderHistory)
  PaneClassHooks price_depth;                  // CreatePriceDepth, CPriceDepthPane (cmd::kPriceDepth)
  PaneClassHooks long_price_depth;             // CreateLongPriceDepth (cmd::kLongPriceDepth)
  PaneClassHooks cash_voucher;                 // CCashVoucherDlg (cmd::kCashVoucher)
  PaneClassHooks preview_margin;               // CPreviewMarginPane (cmd::kPreviewMargin)
  PaneClassHooks option_info;                  // CCPOptionInfoPane (cmd::kOptionInfo)
  PaneClassHooks account_balance;              // CAccountBalanceTabPane (cmd::kAccountBalance)
  PaneClassHooks account_delta;                // CAccountDeltaTabPane (cmd::kAccountDelta)
  PaneClassHooks email_config;                 // CEmailConfigDlg (cmd::kEmailConfig)
  PaneClassHooks instrument_voucher;           // InstrumentVoucherPane (cmd::kInstrumentVoucher)
  PaneClassHooks instrument_approval;          // InstrumentVoucherApprovalTabPane (cmd::kInstrumentApproval)
  PaneClassHooks ae_message;                   // AeMessageDlg, kind 0 (cmd::kAeMessage)
  PaneClassHooks server_connect_status;        // ServerConnectStatusPane (cmd::kServerConnectStatus)
  PaneClassHooks price_alert;                  // CPriceAlertDockPane (cmd::kPriceAlert)
  PaneClassHooks client_account_setting;       // CClientAccountSetting, kind 0 (cmd::kClientAccountSetting)
  PaneClassHooks instrument_transfer;          // InstrumentTransferPane (cmd::kInstrumentTransfer)
  PaneClassHooks instrument_transfer_history;  // CInstrumentTransferHistoryPane (cmd::kInstrumentTransferHistory)
  PaneClassHooks eas;                          // CEASTabDockPane (cmd::kEas)
  PaneClassHooks auto_reverse;                 // CClientAutoReverseTab (cmd::kAutoReverse)
  PaneClassHooks order_query;                  // COrderQueryDockPane
  PaneClassHooks user_master_detail;           // CUserMasterMiles (ID_USER_MASTER_DETAIL)
  PaneClassHooks user_master;                  // CUserMaster (ID_OPEN_USER_MASTER)
  PaneClassHooks available_reports;            // CAvailableReportsPane (cmd::kAvailableReports)
  PaneClassHooks report_viewer;                // CReportViewerPane (cmd::kReportViewer)
  // Stored panes only: the stored pane list brings them back by their run-time class.
  PaneClassHooks title_master;      // CTitleMaster (30143)
  PaneClassHooks teams_hierarchy;   // CTeamsHierarchy
  PaneClassHooks report_generator;  // CReportGeneratorPane
  PaneClassHooks report_schedule;   // CReportSchedulePane
  PaneClassHooks system_status;     // TorviSystemStatusPane (32927)
};

struct TorviModuleHooks {
  // Start-up and end of the application ----------------------------------------------------

  // Whether a program file an upgrade left in the program folder may be installed (the new
  // client of a client upgrade, the new updater). `path` is the file's absolute Windows path.
  // The program's: only when the signed record beside it lists it (upgrade/program_file_check.h).
  // Empty: nothing is installed.
  std::function<bool(const std::u16string& path)> verify_program_file;
  // After the sign-on: hands the host services to the pane libraries' master setters, in
  // the order account, QuoteBoard, DepthLadderModule, OrderQuery (BindMasterToModules and
  // the four setters below).
  std::function<void()> bind_master_to_modules;
  std::function<void(IMaster* master)> set_master_acc;
  std::function<void(IMaster* master)> set_master_market;
  std::function<void(IMaster* master)> set_master_depth;
  std::function<void(IMaster* master)> set_master_order_query;
  // The quote board's menus for the host services (ShowQuoteBoardContextMenu and
  // ShowOptionpriceContextMenu of QuoteBoard, with the arguments in its order); 0 without.
  std::function<int(int display, int group_view, CWnd* list, int x, int y, int count, int right1, int right2)>
      show_quote_board_context_menu;
  std::function<int(int e, int a, int b, int c, int d, int right1, int right2)> show_option_price_context_menu;
  // After the main document template: registers the pane libraries' document templates on
  // `app` (QuoteBoard's tick and K-line views, the account library with its client template,
  // which it keeps itself, OrderQuery's history and enquiry views).
  std::function<void(CWinApp& app)> register_document_templates;
  // In the application's destructor: the account library frees its client template.
  std::function<void()> delete_account_templates;
  // The product's main-frame UI object gets the frame before the frame's window exists.
  std::function<void(CMainFrame& frame)> setup_main_frame_ui;
  // The application state's hooks: the frame's pre-load step (window modes), the re-showing
  // of floating panes after a load, and the frame's save step (the stored pane list).
  std::function<void(CMainFrame& frame)> pre_load_state;
  std::function<void(CMainFrame& frame)> reshow_floating_panes;
  std::function<void(CMainFrame& frame)> save_frame_state;

  // The main frame ---------------------------------------------------------------------------

  // At the frame's construction: the host side of the order module, owned by the frame until
  // its destruction.
  std::function<std::shared_ptr<void>(CMainFrame& frame)> make_order_reflector;
  // OnCreate: applies the stored application look.
  std::function<void(CMainFrame& frame)> apply_application_look;
  // OnCreate: builds the ribbon's categories and tab-row items on the frame's bar; -1 when
  // it could not (the frame goes on without them).
  std::function<int(CMainFrame& frame)> build_ribbon;
  // OnCreate: the permanent client account pane, created on `frame` with `caption`; null
  // when it cannot be made. The frame floats it and owns it: it deletes the object once its
  // own window has gone.
  std::function<CDockablePane*(CMainFrame& frame, const CString& caption)> create_client_account_pane;
  // OnCreate: opens the exchange clock when it was shown at the last exit.
  std::function<void(CMainFrame& frame)> open_exchange_clock;
  // OnCreate: registers the frame for the new-version push.
  std::function<void(CMainFrame& frame)> register_new_version_push;
  // OnCreate and after a language change: the ribbon's and the connection labels' texts in
  // `language` (0 English, 1 traditional, 2 simplified Chinese), then the frame nudged so
  // that the ribbon lays itself out again.
  std::function<void(CMainFrame& frame, int language)> apply_ribbon_language;
  // A new client notice pane showing `notice`; an empty pane for a null notice.
  std::function<void(CMainFrame& frame, const boost::shared_ptr<ClientMessageData>& notice)> show_client_notice;
  // The notice indicator of the ribbon gets the icon resource `icon` and is redrawn.
  std::function<void(CMainFrame& frame, UINT icon)> set_notice_icon;
  // The Windows button's menu rebuilt from the client account pane and the visible panes
  // (after a pane opened, on 6349, after a layout or language change). Empty: the frame has
  // no Windows button and nothing is rebuilt.
  std::function<void(CMainFrame& frame)> update_windows_menu;
  // The client account pane's account document window (messages 21590, 1327), and the
  // pane's remembered visibility (0 hidden); null and 1 without the account library.
  std::function<CWnd*(CDockablePane& pane)> account_document_window;
  std::function<int(CDockablePane& pane)> account_pane_visible_state;
  // The client account pane's MDI placement: the one it saved, when it has one, and taking
  // its MDI child's placement now (it leaves MDI mode). Empty without the account library:
  // the pane has none.
  std::function<bool(CDockablePane& pane, WINDOWPLACEMENT* placement)> account_pane_saved_placement;
  std::function<void(CDockablePane& pane)> save_account_pane_placement;
  // The account change of message 21593 for the depth library's panes
  // (ChangeClientAccountID).
  std::function<void(const CString& account)> change_depth_account;
  // The commands of the shell's periphery, on `frame`: the options sheet (30533, 44488),
  // the change-login-ID dialog (44684), the exchange clock (44005), the layouts (44448,
  // 44449, 44437-44439), the quantity edits (44040-44042), the product scope (30553-30555)
  // and the tick chart tools (30556-30560). Empty: those commands have no handler, so their
  // ribbon elements are disabled.
  std::function<void(CMainFrame& frame, UINT command)> run_shell_command;
  // Which of those commands run_shell_command handles; empty: all of them.
  std::function<bool(UINT command)> shell_command_available;
  // A language change reaches the open exchange clock window (its caption and texts).
  std::function<void(CMainFrame& frame, int language)> set_exchange_clock_language;
  // The client upgrade download (a new version accepted while no updater is installed).
  std::function<void(CMainFrame& frame)> download_client_upgrade;
  // Closing, or a layout load: whether a price alert pane keeps the program and its panes open
  // (it asked the user about its running alerts and the user said so); 0 without a price
  // alert pane.
  std::function<int(CMainFrame& frame)> price_alerts_keep_open;
  // Closing without a question, or a layout load the user let go: stops the running alerts
  // of the last price alert pane.
  std::function<void(CMainFrame& frame)> stop_price_alerts;
  // Closing: the order module saves its state, then the stored pane list is written.
  std::function<void()> save_order_state;
  std::function<void(CMainFrame& frame)> save_workspace_state;
  // Closing, before the safe exit: the split library's dialog window is destroyed while the
  // UI runs, and the pending work of its model is dropped by the safe close.
  std::function<void()> close_split_orders;
  // Message 19033: the error box of the order module for a server error number, owned by
  // `owner` (the sender's value, may be null). Empty: the frame shows the server's text
  // itself.
  std::function<void(int error_number, CWnd* owner)> show_api_error;

  // The pane libraries' pane kinds (torvi/pane_table.h names the rows that use them).
  TorviPaneClasses panes;

  // Panes and documents that other libraries reach through the frame ----------------------

  // A pane of `pane_class` made by the frame's pane factory with the first free control ID
  // of `first_id` to `last_id`, the caption text `text_id` and the icon `icon`; null when
  // none was made. Empty: no pane is made.
  std::function<CRCPaneDialog*(CMainFrame& frame, CRuntimeClass* pane_class, UINT first_id, UINT last_id, UINT text_id,
                               UINT icon)>
      create_pane_by_class;
  // The row of a trigger order just created, handed to the open account document of
  // `account`, which copies it into its trigger order list; nothing when none is open. Empty:
  // no document takes it.
  std::function<void(const std::string& account, const tagCLIENT_ORDER_LISTHISTORY_RSP::_ItemDataStream& row)>
      add_created_trigger_row;
};

// The program's table; UI thread.
TorviModuleHooks& ModuleHooks();
// A new copy of the table the program starts with.
TorviModuleHooks ProgramModuleHooks();

// Tests: `hooks` replace the table for the object's scope; the previous table comes back.
class ScopedModuleHooksForTesting {
 public:
  explicit ScopedModuleHooksForTesting(TorviModuleHooks hooks);
  ScopedModuleHooksForTesting(const ScopedModuleHooksForTesting&) = delete;
  ScopedModuleHooksForTesting& operator=(const ScopedModuleHooksForTesting&) = delete;
  ~ScopedModuleHooksForTesting();

 private:
  TorviModuleHooks previous_;
};

#endif  // TORVI_TORVI_INCLUDE_TORVI_MODULE_HOOKS_H_
