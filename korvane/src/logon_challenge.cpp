#include "korvane/logon_challenge.h"

#include <vector>

#include "torviapi/logon_crypto.h"

namespace korvane {
namespace net {

std::string DigestPassword(const std::string& password) {
  unsigned char digest[kSha256DigestLength];
  std::string text;
  // An empty digest fails the challenge instead of answering with a wrong key.
  if (!ComputeSha256(password.data(), password.size(), digest)) return text;
  EncodeHexLower(digest, sizeof(digest), text);
  return text;
}

bool VerifyLogonChallenge(const std::string& hashed_password, const std::string& eSESS, const std::string& eRND,
                          std::string& e2Rnd, std::string& error) {
  if (hashed_password.empty()) {
    error = "Invalid Password";
    return false;
  }
  if (eSESS.empty()) {
    error = "Invalid eSESS";
    return false;
  }
  if (eRND.empty()) {
    error = "Invalid eRND";
    return false;
  }
  std::vector<unsigned char> first_key;
  if (!DecodeHex(hashed_password, first_key)) {
    error = "Invalid Hashed Password";
    return false;
  }
  return AnswerLogonChallenge(first_key, eSESS, eRND, e2Rnd, error);
}

}  // namespace net
}  // namespace korvane
