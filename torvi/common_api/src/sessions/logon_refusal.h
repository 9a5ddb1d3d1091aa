// The sign-on state a refused logon shows, by the server's error number.

#ifndef TORVI_COMMON_API_SRC_SESSIONS_LOGON_REFUSAL_H_
#define TORVI_COMMON_API_SRC_SESSIONS_LOGON_REFUSAL_H_

namespace common_api {

// The error numbers whose refusal names the account's limit of wrong passwords: the locked
// account, and the wrong password that has just locked it.
inline constexpr int kLogonErrorAccountLocked = 9903;
inline constexpr int kLogonErrorPasswordNowLocked = 9907;
// A refusal while a forced password change is pending: the server turned the new password
// down (change-password result 3); any other number gives 2.
inline constexpr int kLogonErrorPassword = 9904;

// Whether the refusal's MaxFailCount is the count its sign-on state shows.
inline bool LogonErrorNamesFailCount(int error_number) {
  return error_number == kLogonErrorAccountLocked || error_number == kLogonErrorPasswordNowLocked;
}

// The sign-on state of a refusal; a number outside the table gives the general refusal, 10,
// so that the sign-on dialog never stays in "signing in". The wrong password that locks the
// account gives 15: the wrong password and the count of failures after which the terminal
// closes.
int SignOnStateOfLogonError(int error_number);

}  // namespace common_api

#endif  // TORVI_COMMON_API_SRC_SESSIONS_LOGON_REFUSAL_H_
