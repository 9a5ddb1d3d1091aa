// The last accounts chosen in an account search popup, newest first, at most five, kept in
// the settings store as the binary value "AccountIdList" under "SearchAccountIdHistory":
// an archive of a 32-bit count and, per entry, the id and the name. The stored value is
// outside input: a count beyond the data, a negative one or a cut string give an empty
// history. UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ACCOUNT_ID_HISTORY_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ACCOUNT_ID_HISTORY_H_

#include <vector>

#include "shared_controls/account_id_search.h"

inline constexpr int kAccountIdHistorySize = 5;

std::vector<CAccountIdSearch::Account> LoadAccountIdHistory();
// Puts (id, name) first, dropping an older entry of that id and any beyond five, and
// writes the list back.
void AddAccountIdHistory(const CString& id, const CString& name);

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_ACCOUNT_ID_HISTORY_H_
