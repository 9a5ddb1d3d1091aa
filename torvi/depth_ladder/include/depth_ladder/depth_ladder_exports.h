// The depth library's entry points: the host hands over its services once after sign-on
// (SetMasterDepth); the library's order actions reach the host through GetMaster. The
// library joins the framework's resource and class chain when it is loaded. UI thread.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_DEPTH_LADDER_EXPORTS_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_DEPTH_LADDER_EXPORTS_H_

#include "mfc/c_string.h"
#include "win32/types.h"

class CLongPriceDepthPane;
class CPriceDepthPane;
class IMaster;
struct CRuntimeClass;

// Stores the host's service object (not owned) and returns it.
IMaster* SetMasterDepth(IMaster* master);

// The five-level depth pane: a new pane object without its window, remembered (null when it
// cannot be made); forgetting it, whichever pane was remembered; remembering another.
CPriceDepthPane* CreatePriceDepth();
void ReleasePriceDepth();
CPriceDepthPane* SetPriceDepth(CPriceDepthPane* pane);
CRuntimeClass* GetPriceDepthPaneRT();
// The long depth pane: the same three for the one open long depth pane.
CLongPriceDepthPane* CreateLongPriceDepth();
void ReleaseLongPriceDepth();
CLongPriceDepthPane* SetLongPriceDepth(CLongPriceDepthPane* pane);
// Sends 21593 with the account text to the remembered depth panes; always 1.
int ChangeClientAccountID(LPCWSTR account);

// Named within the library: the quote board exports a GetMaster of its own.
namespace DepthLadderModule {
// Null before SetMasterDepth.
IMaster* GetMaster();
// The library's module handle.
HINSTANCE GetInstance();
// The remembered five-level pane, or null.
CPriceDepthPane* GetRememberedPriceDepth();
CLongPriceDepthPane* GetRememberedLongPriceDepth();
// Asks the calling thread's main window (3254) for an advanced depth pane of the symbol;
// nothing without a main window.
void CreateAdvPriceDepth(const CString& symbol);
}  // namespace DepthLadderModule

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_DEPTH_LADDER_EXPORTS_H_
