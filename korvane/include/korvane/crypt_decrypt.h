// A sign-on's credentials kept on the machine, and the RSA work of single sign-on.
//
// The per-login store lives in the current user's registry under
// "Software\TORVICLIENTG\<enciphered login ID>": one REG_SZ value per name, each value
// enciphered with encryptDecrypt (crypt/text_cipher.h), whose key is the user's own. A
// login counts as saved when its "ClientCode" deciphers to a non-empty text.
//
// The RSA half works through the platform's CryptoAPI (crypt/crypto_api.h): 2048-bit
// exchange key pairs, the text forms the trade server exchanges (Base64 of a PEM public
// key, Base64 of the PKCS#8 private key, Base64 of a cipher block most significant byte
// first) and PKCS#1 v1.5 encryption of one block.
//
// The object holds only the root name; the registry and the provider serialise
// themselves, so any thread may use it. Buffers handed out as "allocated" are the
// caller's, to free with delete[]. Nothing is ever logged here.

#ifndef KORVANE_INCLUDE_KORVANE_CRYPT_DECRYPT_H_
#define KORVANE_INCLUDE_KORVANE_CRYPT_DECRYPT_H_

#include <string>
#include <vector>

#include "crypt/crypto_api.h"

class CCryptDecrypt {
 public:
  CCryptDecrypt();

  // Base64 of `count` bytes into an allocated zero-terminated text of `*length`
  // characters: lines of 64 characters each ended by CR LF with `line_breaks`, one line
  // otherwise.
  bool Base64EncodeA(char** text, DWORD* length, const BYTE* bytes, DWORD count, bool line_breaks);
  // Decodes a text with PEM marker lines, plain Base64, or, when neither fits, takes the
  // text's own bytes, into an allocated buffer of `*count` bytes followed by one zero
  // byte. A `length` of 0 reads up to the text's terminating zero.
  bool Base64DecodeA(BYTE** bytes, DWORD* count, const char* text, DWORD length);

  // A new 2048-bit key pair: the X.509 SubjectPublicKeyInfo DER and the PKCS#8
  // PrivateKeyInfo DER, both allocated. On failure every output is null or 0.
  bool GenerateKeys(BYTE** public_key, DWORD* public_length, BYTE** private_key, DWORD* private_length);
  // The public key text sent to the server: Base64 (one line) of the PEM text of the DER.
  bool ConvertPublicKey(const BYTE* public_key, DWORD length, std::string* text);
  // The private key text: Base64 (one line) of the PKCS#8 DER.
  bool ConvertPrivateKey(const BYTE* private_key, DWORD length, std::string* text);

  // Key handles from the text forms above. A handle belongs to the caller until Encrypt
  // or Decrypt consumes it.
  bool ImportPublicKey(const std::string& text, HCRYPTKEY* key);
  bool ImportPrivateKey(const std::string& text, HCRYPTKEY* key);

  // One PKCS#1 v1.5 block of `text` (at most the key size less 11 bytes) as one line of
  // Base64, allocated: 344 characters for a 2048-bit key. `key` is destroyed in every
  // case and must not be used again.
  bool Encrypt(HCRYPTKEY key, const std::string& text, char** cipher);
  // The plain text of such a block, allocated and zero-terminated. `key` (a private key)
  // is destroyed in every case and must not be used again.
  bool Decrypt(HCRYPTKEY key, const std::string& cipher, char** plain);

  // Stores the enciphered `value` under `name`, creating the login's key when needed.
  bool WriteValueToRegistry(const std::string& login_id, const std::string& name, const std::string& value);
  // Always true. `*value` receives the deciphered value when a REG_SZ or REG_EXPAND_SZ
  // value of that name exists and deciphers, and is left unchanged otherwise.
  bool LoadValueFromRegistry(const std::string& login_id, const std::string& name, std::string* value);
  // True when the login's key exists and opens for writing.
  bool LoginExistInRegistry(const std::string& login_id);
  // Deletes the login's key with everything under it; false when there was none.
  bool DeleteRegistry(const std::string& login_id);
  // Merges the old login's key tree into the new login's key (created when missing); the
  // old key stays. False when the old login has no key, the new key cannot be created, or
  // the copy failed.
  bool CopyRegistry(const std::string& old_login_id, const std::string& new_login_id);
  // Appends the saved logins (those with a non-empty "ClientCode") in registry order.
  void ReadLoginIDFromRegistry(std::vector<std::string>* login_ids);
  // Stores Base64 (one line) of the private key bytes, enciphered, as "TorviKey".
  bool WritePrivateKeyToRegistry(const std::string& login_id, const BYTE* key, DWORD count);

 private:
  std::string root_name_;
};

#endif  // KORVANE_INCLUDE_KORVANE_CRYPT_DECRYPT_H_
