// The depth library's entry points: the host hands over its services once after sign-on
// (SetMasterDepth); the library's order actions reach the host through GetMaster. The
// library joins the framework's resource and class chain when it is loaded. UI thread.
#ifndef DEPTH_LADDER_DEPTH_LADDER_EXPORTS_H_
#define DEPTH_LADDER_DEPTH_LADDER_EXPORTS_H_

#include "win32/types.h"

class IMaster;

// Stores the host's service object (not owned) and returns it.
IMaster* SetMasterDepth(IMaster* master);

// Named within the library: the quote board exports a GetMaster of its own.
namespace DepthLadderModule {
// Null before SetMasterDepth.
IMaster* GetMaster();
// The library's module handle.
HINSTANCE GetInstance();
}  // namespace DepthLadderModule

#endif  // DEPTH_LADDER_DEPTH_LADDER_EXPORTS_H_
