// The signed-on account's information, asked for twice when the main frame is made (account
// types "FIO" and "GFIO"), and the order-type and margin switches of the data cache that the
// answers turn on. A value other than 1 never turns a switch off, and nothing turns one off
// while the program runs.
//
// In a build with checks on, a file named "allrights" in the working folder turns on the
// bull/bear, ping-pong, market-maker, ping-pong 2 and auto-reverse types for every row of the
// "FIO" answer, whatever the row says; a release build never looks for it.

#ifndef TORVI_TORVI_INCLUDE_TORVI_ACCOUNT_INFORMATION_H_
#define TORVI_TORVI_INCLUDE_TORVI_ACCOUNT_INFORMATION_H_

#include "torviapi/replies/account_info_replies.h"

namespace torvi {

enum class AccountInformationKind { kFio, kGfio };

// Sends both requests for the data cache's signed-on account. Any thread; the answers come
// on the API thread, and an error answer becomes message 19033 to the main frame.
void RequestAccountInformation(void* owner);

// What one answer turns on in the data cache; any thread.
void ApplyAccountInformation(AccountInformationKind kind, const tagACCOUNT_INFORMATION_LIST_RSP& reply);

// Whether the "allrights" switch is in force now.
bool AllRightsSwitchOn();

}  // namespace torvi

#endif  // TORVI_TORVI_INCLUDE_TORVI_ACCOUNT_INFORMATION_H_
