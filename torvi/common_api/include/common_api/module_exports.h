// The functions TORVIAPIClientModule exports to the main program and the pane libraries,
// besides its classes: the task queues of the API, DATA_FEED, DATA_FEED_TICKER and REQUEST
// threads, the broadcast manager and its facade, the sign-on, the module's main window, and
// the data-feed and upgrade servers of the loaded network configuration.
//
// The queue and facade getters create their object on the first call, from any thread
// (concurrent first callers get the same object); the objects live until the module
// unloads. GetBroadcastManageInstance needs the API delegate (UITorviApiDelegate::
// GetInstance has been called). Logon and PreTranslateDllMessage run on the UI thread.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_MODULE_EXPORTS_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_MODULE_EXPORTS_H_

#include "torvi_core/taskmanage.h"
#include "win32/message.h"
#include "win32/types.h"

class IBroadcastManage;
class IBroadcastManage2;

extern "C" {

ITaskManage* GetAPITaskManageInstance();
ITaskManage* GetDFTaskManageInstance();
ITaskManage* GetDFTickerTaskManageInstance();
// A CReqTaskManage (common_api/req_task_manage.h).
ITaskManage* GetReqTaskManageInstance();

IBroadcastManage* GetBroadcastManageInstance();
// The same non-null address on every call.
IBroadcastManage2* GetBroadcastManageInstance2();

// Runs the modal sign-on; 1 when it ended with OK, else 0 (the main program then shuts the
// threads down).
int Logon(int show_disclaimer);
// Gives the sign-on library's modeless dialogs their keyboard handling; non-zero when the
// message was handled.
int PreTranslateDllMessage(MSG* message);

// Drops the visitor's pending request handles.
void RemoveApiVistor(void* visitor);

// The window that receives 3237 (and the close messages of the safe-close chains); returns
// `window`. Set once on the UI thread before any worker sends to it, and taken back with null
// before another window is given.
HWND SetMainHWND(HWND window);

}  // extern "C"

// The data-feed server of the network configuration loaded in CCfgManager: its host into
// `host` (100 characters always hold it, the field's size) and its port text as a number.
void GetDFServer(WCHAR* host, unsigned int* port);
// The upgrade server of "NetWorkInfo.xml", with the same rule for the buffer.
void GetUpgradeServer(WCHAR* host, unsigned int* port);

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_MODULE_EXPORTS_H_
