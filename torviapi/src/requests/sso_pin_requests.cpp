// The single sign-on and PIN messages.
#include "torviapi/requests/sso_pin_requests.h"

#include <string>

#include "crypt/digest.h"
#include "requests/request_table.h"
#include "torviapi/request_envelope.h"
#include "torviapi/torvi_api.h"

namespace {

// The digest text the server compares the typed PIN against; the PIN itself never leaves.
std::string PinDigest(const std::string& pin) {
  char digest[68] = {};
  Sha256(pin.data(), pin.size(), digest);
  return digest;
}

TORVI_REQUEST_MESSAGE(ChangeLogonId, sso_change_id_field, kApi, "SSO_CHANGE_LOGONID", F(LogonID), F(NewLogonID),
                      F(UUID), F(RegistrationID));
TORVI_REQUEST_MESSAGE(ChangePin, sso_change_pin_field, kApi, "SSO_CHANGE_PIN", F(LogonID), F(PIN), F(Old_PIN));
TORVI_REQUEST_MESSAGE(RequestChangePin, sso_request_change_pin_field, kApi, "SSO_REQUEST_CHANGE_PIN", F(LogonID),
                      F(UUID), F(RegistrationID));
TORVI_REQUEST_MESSAGE(UserPinVerifyMessage, UserPinVerifyField, kApi, "USER_PIN_VERIFY", F(AccountID), F(UserID),
                      F(Pin).Value(VALUE(PinDigest(::torviapi::requests::Text(r.Pin)))));

}  // namespace

TORVI_TABLE_REQUEST(Req_sso_change_id, sso_change_id_field, ChangeLogonId)
TORVI_TABLE_REQUEST(Req_sso_change_pin, sso_change_pin_field, ChangePin)
TORVI_TABLE_REQUEST(Req_sso_request_change_pin, sso_request_change_pin_field, RequestChangePin)
TORVI_TABLE_REQUEST(UserPinVerify, UserPinVerifyField, UserPinVerifyMessage)

#include "requests/request_table_end.h"
