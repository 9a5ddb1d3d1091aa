// The window messages between the client module and the sign-on dialogs, and the sign-on
// states that message 2025 carries (what the dialog does with each is its own affair).

#ifndef TORVI_SIGN_ON_INCLUDE_SIGN_ON_SIGN_ON_MESSAGES_H_
#define TORVI_SIGN_ON_INCLUDE_SIGN_ON_SIGN_ON_MESSAGES_H_

// Posted to the sign-on window: wParam the fail count for states 9 and 15, else 0; lParam
// the state.
inline constexpr unsigned kWmLoginStatus = 2025;
// Sent to the change-password dialog: wParam the result, lParam a wide text or null.
inline constexpr unsigned kWmChangePasswordResult = 2026;
// Posted to the sign-on window: the server demands a new password (lParam 13).
inline constexpr unsigned kWmForceChangePassword = 2027;
// Sent to the sign-on window: wParam and lParam point to the answer's and the session's
// narrow texts, valid during the call only. 2028: a single-sign-on or account-list step;
// 2029: an SMS code is needed.
inline constexpr unsigned kWmLogonXmlStep = 2028;
inline constexpr unsigned kWmSmsStep = 2029;
// Posted by a companion dialog that was cancelled: the sign-on dialog goes back to idle.
inline constexpr unsigned kWmLoginRestore = 2030;
// Posted to the sign-on dialog, from its watch, when a configuration file was set aside (and
// as it shows, when files already were): it tells of them.
inline constexpr unsigned kWmSetAsideNotice = 2031;

// The sign-on states of message 2025 (and of ILoginEvent::NotifyLoginStatus).
enum SignOnState : int {
  kSignOnConnecting = 1,
  // The account is locked: reaches the dialog as state 9 with the fail count.
  kSignOnAccountLocked = 6,
  kSignOnLoggedOn = 7,
  // The post-logon loading is complete: the sign-on is done.
  kSignOnComplete = 8,
  // Too many failures: the program closes (wParam the fail count).
  kSignOnLockedOut = 9,
  kSignOnLoadStep = 11,
  // The logon reply demands a new password (sent as message 2027).
  kSignOnPasswordChangeDemanded = 13,
  kSignOnFailedTooOften = 15,
  kSignOnLastState = 22,
};

#endif  // TORVI_SIGN_ON_INCLUDE_SIGN_ON_SIGN_ON_MESSAGES_H_
