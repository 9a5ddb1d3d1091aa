// The one table through which the program reaches the libraries and the parts of the main
// frame that other work fills in: the pane libraries' master setters and document templates,
// the order module, the ribbon, the window modes and the stored pane list, the client
// account pane, the client notice pane, price alerts, the frame's pane factory, the open
// account documents and the check of a downloaded program file.
//
// Every entry starts empty (module_hooks.cpp), and the program skips the step of an empty
// entry, so each piece of the program works before the library behind an entry exists. A
// library fills its entries by adding one line each to the table's initialiser in
// module_hooks.cpp; nothing else of the program changes. An entry is called on the UI
// thread unless its comment says otherwise, and gets the objects it works on as arguments.
//
// Tests replace entries for their own scope with ScopedModuleHooksForTesting.
#ifndef TORVI_MODULE_HOOKS_H_
#define TORVI_MODULE_HOOKS_H_

#include <functional>
#include <memory>
#include <string>

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "torviapi/replies/order_list_replies.h"
#include "win32/types.h"

class CDockablePane;
class CMainFrame;
class CRCPaneDialog;
struct CRuntimeClass;
class CWinApp;
class CWnd;
class ClientMessageData;

struct TorviModuleHooks {
  // Start-up and end of the application ----------------------------------------------------

  // Whether a program file an upgrade left in the program folder may be installed (the new
  // client of a client upgrade, the new updater). `path` is the file's absolute Windows path.
  // Empty: nothing is installed.
  std::function<bool(const std::u16string& path)> verify_program_file;
  // After the sign-on: hands the host services to the pane libraries' master setters, in
  // the order account, QuoteBoard, DepthLadderModule, OrderQuery.
  std::function<void()> bind_master_to_modules;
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
  // when it cannot be made. The frame floats it and keeps the pointer.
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
  // Command 32900: the user master pane, or the user master detail pane for users without
  // right 3.
  std::function<void(CMainFrame& frame)> open_user_master;
  // Closing: whether a price alert pane keeps the program open (it asked the user about its
  // running alerts and the user said so); 0 without a price alert pane.
  std::function<int(CMainFrame& frame)> price_alerts_keep_open;
  // Closing without a question: stops the running alerts of the last price alert pane.
  std::function<void(CMainFrame& frame)> stop_price_alerts;
  // Closing: the order module saves its state, then the stored pane list is written.
  std::function<void()> save_order_state;
  std::function<void(CMainFrame& frame)> save_workspace_state;
  // Message 19033: the error box of the order module for a server error number, owned by
  // `owner` (the sender's value, may be null). Empty: the frame shows the server's text
  // itself.
  std::function<void(int error_number, CWnd* owner)> show_api_error;

  // Panes and documents that other libraries reach through the frame ----------------------

  // A pane of `pane_class` made by the frame's pane factory with the first free control ID
  // of `first_id` to `last_id`, the caption text `text_id` and the icon `icon`; null when
  // none was made. Empty: no pane is made.
  std::function<CRCPaneDialog*(CMainFrame& frame, CRuntimeClass* pane_class, UINT first_id, UINT last_id,
                               UINT text_id, UINT icon)>
      create_pane_by_class;
  // The row of a trigger order just created, handed to the open account document of
  // `account`, which copies it into its trigger order list; nothing when none is open. Empty:
  // no document takes it.
  std::function<void(const std::string& account, const tagCLIENT_ORDER_LISTHISTORY_RSP::_ItemDataStream& row)>
      add_created_trigger_row;
};

// The program's table; UI thread.
TorviModuleHooks& ModuleHooks();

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

#endif  // TORVI_MODULE_HOOKS_H_
