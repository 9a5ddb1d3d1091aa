// The RSA half of single sign-on as the server's texts reach it: the input is cut
// (fuzz::Chunks) into a public key text (the OneTimeKey of a registration or verification
// answer), a private key text (the device key the registry keeps) and a cipher text (the
// Challenge). They go through the crypt kit's Base64 and DER readers: a key is imported or
// refused, a digest enciphered under an imported public key comes out as one block of
// Base64, and a challenge deciphered under an imported private key comes out as text.
// Every handle is consumed, so that a leak shows.
#include <string>

#include "fuzz_support.h"
#include "korvane/crypt_decrypt.h"

namespace {

// What the session enciphers: a password digest.
constexpr char kDigest[] = "2bb80d537b1da3e38bd30361aa855686bde0eacd7162fef6a25fe97bf527a25b";

// Base64 of one whole block: four characters per three bytes, padded.
bool IsOneBlock(const std::string& cipher) {
  if (cipher.empty() || cipher.size() % 4 != 0) return false;
  return cipher.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=") ==
         std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  fuzz::ScratchFolder();
  const auto parts = fuzz::Parts<3>(data, size);
  CCryptDecrypt crypt;

  HCRYPTKEY public_key = 0;
  if (crypt.ImportPublicKey(std::string(parts[0]), &public_key)) {
    FUZZ_CHECK(public_key != 0);
    char* cipher = nullptr;
    if (crypt.Encrypt(public_key, kDigest, &cipher)) {
      FUZZ_CHECK(cipher && IsOneBlock(cipher));
    } else {
      FUZZ_CHECK(cipher == nullptr);
    }
    delete[] cipher;
  } else {
    FUZZ_CHECK(public_key == 0);
  }

  HCRYPTKEY private_key = 0;
  if (crypt.ImportPrivateKey(std::string(parts[1]), &private_key)) {
    FUZZ_CHECK(private_key != 0);
    char* plain = nullptr;
    if (crypt.Decrypt(private_key, std::string(parts[2]), &plain)) {
      FUZZ_CHECK(plain != nullptr);
    } else {
      FUZZ_CHECK(plain == nullptr);
    }
    delete[] plain;
  } else {
    FUZZ_CHECK(private_key == 0);
  }

  BYTE* decoded = nullptr;
  DWORD count = 0;
  // A length of 0 would read up to a zero byte, which a view does not have.
  if (!parts[2].empty() &&
      crypt.Base64DecodeA(&decoded, &count, parts[2].data(), static_cast<DWORD>(parts[2].size()))) {
    // Followed by one zero byte, which a text reader may rely on.
    FUZZ_CHECK(decoded && decoded[count] == 0);
  }
  delete[] decoded;
  return 0;
}
