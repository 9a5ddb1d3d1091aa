// The logon challenge as the server's texts reach it: the input is cut (fuzz::Chunks) into
// the password, the eSESS and eRND texts of a USERLOGON answer or a password-change
// challenge, and a password digest text of its own. The logon's answer (from the digest of
// the password, and from the digest text as given) and the password change's answer must
// keep their contracts: an error named from the list and the answer untouched, or an answer
// of two lower-case hexadecimal digits per byte of eRND, the same through both roads.
#include <string>

#include "fuzz_support.h"
#include "korvane/logon_challenge.h"
#include "torviapi/api_helpers.h"

namespace {

constexpr char kUntouched[] = "untouched";

bool IsLowerHex(const std::string& text) { return text.find_first_not_of("0123456789abcdef") == std::string::npos; }

bool IsNamedError(const std::string& error) {
  for (const char* named :
       {"Invalid Password", "Invalid eSESS", "Invalid eRND", "Invalid Hashed Password", "Invalid Hashed2 Password"}) {
    if (error == named) return true;
  }
  return false;
}

// The answer of one road, checked against the contract both roads share; empty on failure.
std::string Checked(bool answered, const std::string& response, const std::string& error, const std::string& eRND) {
  if (!answered) {
    FUZZ_CHECK(response == kUntouched);
    FUZZ_CHECK(IsNamedError(error));
    return std::string();
  }
  FUZZ_CHECK(response.size() == eRND.size());
  FUZZ_CHECK(!response.empty() && IsLowerHex(response));
  return response;
}

std::string Logon(const std::string& digest, const std::string& eSESS, const std::string& eRND) {
  std::string response = kUntouched;
  std::string error;
  const bool answered = korvane::net::VerifyLogonChallenge(digest, eSESS, eRND, response, error);
  return Checked(answered, response, error, eRND);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  fuzz::ScratchFolder();
  const auto parts = fuzz::Parts<4>(data, size);
  const std::string password(parts[0]);
  const std::string eSESS(parts[1]);
  const std::string eRND(parts[2]);

  const std::string digest = korvane::net::DigestPassword(password);
  FUZZ_CHECK(digest.size() == 64 && IsLowerHex(digest));
  const std::string by_logon = Logon(digest, eSESS, eRND);
  FUZZ_CHECK(Logon(digest, eSESS, eRND) == by_logon);
  Logon(std::string(parts[3]), eSESS, eRND);

  std::string by_change = kUntouched;
  std::string error;
  const bool changed = HashLogonPassword(password, eSESS, eRND, by_change, error);
  by_change = Checked(changed, by_change, error, eRND);
  // The password change answers from the password as the logon does from its digest.
  if (!password.empty()) FUZZ_CHECK(by_change == by_logon);
  return 0;
}
