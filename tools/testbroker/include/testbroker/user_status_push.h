// The staff users' rights and online states as the trade port tells them. The broker's
// thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_USER_STATUS_PUSH_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_USER_STATUS_PUSH_H_

#include <string>

#include "testbroker/seed_data.h"

namespace testbroker {

class BrokerContext;

// Listing the staff users; changing them needs this right too.
inline constexpr int kUserMasterRight = 3;
inline constexpr int kAdministrationRight = 6;

// Whether the user's title grants the right.
bool UserHasRight(const SeedData& seed, const SeedUser& user, int right);

// USER_STATUS_PUSH of the login (1 online, 0 offline) to every logged-on session that
// registered for it and whose user holds right 3; nothing for a login the seed lacks or a
// user of another broker.
void PushUserStatus(BrokerContext& context, const std::string& login, int status);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_USER_STATUS_PUSH_H_
