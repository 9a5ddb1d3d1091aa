// The binding of the TrendTech plug-in: one process-wide table of its module and its four
// entry points, filled under a lock at the first use and again at the next use after a load
// that failed. The library is freed at process exit.

#ifndef TORVI_TREND_LIB_SRC_TECH_TECH_USER_BINDING_H_
#define TORVI_TREND_LIB_SRC_TECH_TECH_USER_BINDING_H_

#include "trend_lib/base/trv_string.h"
#include "trend_lib/trend_tech.h"

namespace trv {

// Entry points the plug-in lacks, and all of them without the plug-in, are null.
struct TechUserEntryPoints {
  PFN_GetTechUserCount getCount = nullptr;
  PFN_GetTechUserInfo getInfo = nullptr;
  PFN_TechUserCalculate calculate = nullptr;
  PFN_TechUserGetSignal getSignal = nullptr;
};

// Loads "TrendTech.dll" from the program folder by its full path, never by the system's
// search order, when it is not loaded yet.
TechUserEntryPoints BindTechUser();

// Loads the plug-in from `folder` (a Windows path) instead of the program folder from now
// on; an empty folder restores the program folder. A loaded plug-in is freed first.
void SetTechUserFolderForTesting(const CTrvString& folder);

}  // namespace trv

#endif  // TORVI_TREND_LIB_SRC_TECH_TECH_USER_BINDING_H_
