// Redacted copies of protocol texts for logs: shared by the trading API's debug log lines
// and the network library's log, so that both hide the same secrets the same way.
//
// Pure functions; any thread.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_LOG_REDACTION_H_
#define TORVIAPI_INCLUDE_TORVIAPI_LOG_REDACTION_H_

#include <cstddef>
#include <string>
#include <string_view>

// A copy of an XML text for the log: the values of the secret attributes become
// "******" and a "Session" attribute shows only its fingerprint. Secret attributes are
// Password, Pwd, NewPassword, NewEncryptPwd, e2Rnd, e2Rnd_Old, eRND, eRnd, eSESS, PIN,
// Pin, Old_PIN, PhoneInPin, PATTERN, Response, SMSCode, SecurityCode,
// EmailConfig_Password, RegistrationID, TorviKey and every name ending in "Password" or
// "Pwd", compared without case. Quotes of either kind, any number of attributes and
// elements, comments, CDATA and declarations are understood; a value whose quote is never
// closed counts to the end of the text. Everything else is copied unchanged.
std::string RedactXmlForLog(std::string_view xml);

// The number of texts RedactXmlForLog has redacted in this process, for the tests that
// show a log that is off costs nothing.
std::size_t RedactedTextCountForTesting();

// How a session code appears in a log: "****" and its last 4 characters; only "****"
// for a code of 4 characters or fewer, and "" for none.
std::string SessionCodeFingerprint(std::string_view session_code);

#endif  // TORVIAPI_INCLUDE_TORVIAPI_LOG_REDACTION_H_
