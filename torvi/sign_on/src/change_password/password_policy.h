// The rules a new password must meet before the change-password dialog sends it: its length
// and how many digits, letters, upper-case and lower-case letters it holds. Only A-Z, a-z
// and 0-9 of the password's ANSI text are counted; other characters count toward the
// length alone. Any thread.

#ifndef TORVI_SIGN_ON_SRC_CHANGE_PASSWORD_PASSWORD_POLICY_H_
#define TORVI_SIGN_ON_SRC_CHANGE_PASSWORD_PASSWORD_POLICY_H_

#include "mfc/c_string.h"

namespace sign_on {

struct PasswordPolicy {
  // 0 for no limit.
  int min_length = 0;
  int max_length = 0;
  int min_digits = 0;
  int min_letters = 0;
  int min_upper = 0;
  int min_lower = 0;
};

// What the dialog applies: 8 to 15 characters with a digit, an upper-case and a lower-case
// letter.
inline constexpr PasswordPolicy kFixedPasswordPolicy{8, 15, 1, 0, 1, 1};

// Whether the counts of the password's ANSI text meet the minimums.
bool VerifyPasswordRule(const CString& password, int min_digits, int min_letters, const int* min_upper,
                        const int* min_lower);

// The text that refuses `password` under `policy`, in the user's language; empty when the
// password meets it.
CString PasswordPolicyRefusal(const CString& password, const PasswordPolicy& policy);

}  // namespace sign_on

#endif  // TORVI_SIGN_ON_SRC_CHANGE_PASSWORD_PASSWORD_POLICY_H_
