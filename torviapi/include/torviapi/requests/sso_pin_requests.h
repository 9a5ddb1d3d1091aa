// Request records of the single-sign-on identity changes and PIN checks over the trade
// session: change of logon ID, change of PIN, request for a PIN change, and the
// verification of a user's PIN. Sent by the CTorviApi operations of the same names
// (torviapi/torvi_api.h).
//
// Plain packed structures, all zero when new. The PIN change carries the PINs enciphered
// by the sign-on dialogs with the server's key; the PIN verification sends only a digest
// of the typed PIN.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_SSO_PIN_REQUESTS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_SSO_PIN_REQUESTS_H_

#pragma pack(push, 1)

struct sso_change_id_field {
  char LogonID[255] = {};
  char NewLogonID[255] = {};
  char UUID[1024] = {};
  char RegistrationID[1024] = {};
};

// About 128 KiB: callers keep it on the heap.
struct sso_change_pin_field {
  char LogonID[255] = {};
  char PIN[65535] = {};      // enciphered new PIN
  char Old_PIN[65535] = {};  // enciphered old PIN
};

struct sso_request_change_pin_field {
  char LogonID[255] = {};
  char UUID[1024] = {};
  char RegistrationID[1024] = {};
};

struct UserPinVerifyField {
  char AccountID[31] = {};
  char UserID[64] = {};
  char Pin[256] = {};  // as the user typed it; only its SHA-256 digest leaves
};

#pragma pack(pop)

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REQUESTS_SSO_PIN_REQUESTS_H_
