// The logon challenge: the trade server never receives the password. It sends two random
// values, eRND and eSESS, enciphered under a key derived from the password, and the client
// proves it holds the password by answering with e2Rnd, the random value re-enciphered
// under a key only the holder of the password and of the session value can derive.
//
// Pure functions of their inputs; any thread may call them. Nothing here is logged: the
// password, its digest and the challenge values are secrets.

#ifndef KORVANE_INCLUDE_KORVANE_LOGON_CHALLENGE_H_
#define KORVANE_INCLUDE_KORVANE_LOGON_CHALLENGE_H_

#include <string>

namespace korvane {
namespace net {

// The password digest: the SHA-256 of the password's bytes as 64 lower-case hexadecimal
// characters (the digest of no bytes for an empty password). Empty only when no digest
// could be computed at all.
std::string DigestPassword(const std::string& password);

// Computes e2Rnd from the password digest (`hashed_password`, hexadecimal of either case)
// and the server's eSESS and eRND texts: 2 lower-case hexadecimal characters per byte of
// eRND. True with `e2Rnd` set. False with `e2Rnd` untouched and `error` set to, tested in
// this order: "Invalid Password" (empty digest), "Invalid eSESS" (empty), "Invalid eRND"
// (empty), "Invalid Hashed Password" (digest not hexadecimal), "Invalid eRND" or
// "Invalid eSESS" (not hexadecimal).
bool VerifyLogonChallenge(const std::string& hashed_password, const std::string& eSESS, const std::string& eRND,
                          std::string& e2Rnd, std::string& error);

}  // namespace net
}  // namespace korvane

#endif  // KORVANE_INCLUDE_KORVANE_LOGON_CHALLENGE_H_
