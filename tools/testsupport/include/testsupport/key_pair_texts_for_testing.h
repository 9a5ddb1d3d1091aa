// A fresh RSA key pair of the device in the text forms the server and the device exchange,
// made with the terminal's own key code. Slow: callers keep theirs for the whole process.

#ifndef TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_KEY_PAIR_TEXTS_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_KEY_PAIR_TEXTS_FOR_TESTING_H_

#include <string>

#include "korvane/crypt_decrypt.h"

namespace testsupport {

struct KeyPairTexts {
  std::string public_text;
  std::string private_text;
};

// Both texts empty when the key cannot be made.
inline KeyPairTexts MakeKeyPair() {
  CCryptDecrypt crypt;
  BYTE* public_key = nullptr;
  BYTE* private_key = nullptr;
  DWORD public_length = 0;
  DWORD private_length = 0;
  KeyPairTexts texts;
  if (crypt.GenerateKeys(&public_key, &public_length, &private_key, &private_length)) {
    crypt.ConvertPublicKey(public_key, public_length, &texts.public_text);
    crypt.ConvertPrivateKey(private_key, private_length, &texts.private_text);
  }
  delete[] public_key;
  delete[] private_key;
  return texts;
}

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_KEY_PAIR_TEXTS_FOR_TESTING_H_
