// The signed-on user's rights as the data cache keeps them, set by a test: the user's
// title becomes one that grants exactly the given rights.

#ifndef TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_RIGHTS_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_RIGHTS_FOR_TESTING_H_

#include <vector>

namespace testsupport {

// Each call takes a title of its own, as titles are kept by their first record. `user` is
// the user master record's user ID.
void GrantRights(const std::vector<int>& rights, const char* user = "trader01");

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_RIGHTS_FOR_TESTING_H_
