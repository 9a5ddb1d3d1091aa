// The sign-on state a refused logon shows, by the server's error number.
#ifndef COMMON_API_SESSIONS_LOGON_REFUSAL_H_
#define COMMON_API_SESSIONS_LOGON_REFUSAL_H_

namespace common_api {

// The error numbers whose refusal names the account's limit of wrong passwords.
inline constexpr int kLogonErrorAccountLocked = 9903;
// A refusal while a forced password change is pending: the server turned the new password
// down (change-password result 3); any other number gives 2.
inline constexpr int kLogonErrorPassword = 9904;

// The sign-on state of a refusal; a number outside the table (9907 among them) gives the
// general refusal, 10, so that the sign-on dialog never stays in "signing in".
int SignOnStateOfLogonError(int error_number);

}  // namespace common_api

#endif  // COMMON_API_SESSIONS_LOGON_REFUSAL_H_
