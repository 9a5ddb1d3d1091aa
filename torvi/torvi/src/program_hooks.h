// The steps that the program's module hooks (ProgramModuleHooks, module_hooks.cpp) hand to
// the frame and the libraries, one named function per entry, each beside the code it serves:
// library_hooks.cpp (the libraries' start-up, menus and messages), client_account_hooks.cpp
// (the permanent client account pane), frame_hooks.cpp (look, language, exchange clock),
// exit_hooks.cpp (price alerts and the steps of closing) and pane_class_hooks.cpp (the pane
// libraries' pane kinds). Every function runs on the UI thread and owns nothing it is given.

#ifndef TORVI_TORVI_SRC_PROGRAM_HOOKS_H_
#define TORVI_TORVI_SRC_PROGRAM_HOOKS_H_

#include <string>

#include "mfc/c_string.h"
#include "torvi/module_hooks.h"
#include "torviapi/replies/order_list_replies.h"
#include "win32/types.h"

namespace torvi::hooks {

// The libraries' start-up, the quote board's menus, and what other libraries reach.
void BindProgramMaster();
void SetAccountMaster(IMaster* master);
void SetMarketMaster(IMaster* master);
void SetDepthMaster(IMaster* master);
void SetOrderQueryMaster(IMaster* master);
void RegisterLibraryTemplates(CWinApp& app);
int ShowQuoteMenu(int display, int group_view, CWnd* list, int x, int y, int count, int right1, int right2);
int ShowOptionMenu(int e, int a, int b, int c, int d, int right1, int right2);
void ChangeDepthAccount(const CString& account);
void ShowOrderModuleError(int error_number, CWnd* owner);
CRCPaneDialog* CreateLibraryPane(CMainFrame& frame, CRuntimeClass* pane_class, UINT first_id, UINT last_id,
                                 UINT text_id, UINT icon);
void AddCreatedTriggerRow(const std::string& account, const tagCLIENT_ORDER_LISTHISTORY_RSP::_ItemDataStream& row);

// The permanent client account pane.
CDockablePane* CreateClientAccountPane(CMainFrame& frame, const CString& caption);
CWnd* AccountDocumentWindow(CDockablePane& pane);
int AccountPaneVisibleState(CDockablePane& pane);
bool AccountPaneSavedPlacement(CDockablePane& pane, WINDOWPLACEMENT* placement);
void SaveAccountPanePlacement(CDockablePane& pane);

// The frame's look, language and exchange clock.
void SetUpMainFrameUi(CMainFrame& frame);
void ApplyStoredLook(CMainFrame& frame);
void ApplyFrameLanguage(CMainFrame& frame, int language);
void OpenExchangeClock(CMainFrame& frame);
void SetExchangeClockLanguage(CMainFrame& frame, int language);

// Price alerts and the steps of closing.
int PriceAlertsKeepOpen(CMainFrame& frame);
void StopPriceAlerts(CMainFrame& frame);
void SaveOrderState();
void SaveWorkspaceState(CMainFrame& frame);
void CloseSplitOrders();

// The pane libraries' pane kinds.
TorviPaneClasses ProgramPaneClasses();

}  // namespace torvi::hooks

#endif  // TORVI_TORVI_SRC_PROGRAM_HOOKS_H_
