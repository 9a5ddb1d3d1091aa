/*
 * Checks how CCryptDecrypt keeps login values in the registry and how it makes, converts and uses
 * RSA keys. The registry tests write and read through the class and open the same keys directly to
 * see what is really stored; this works because the registry file and the cipher key are replaced
 * before each test. The RSA tests share one generated key pair, turn it into key texts when
 * needed, and import a fresh handle for each operation, since a handle serves only once. OpenSSL
 * acts as the other side to show that the cipher texts are standard.
 */
#include "korvane/crypt_decrypt.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crypt/text_cipher.h"
#include "temp_folder_for_testing.h"
#include "win32/registry.h"

namespace {

using korvane_test::TempFolderForTesting;

// Enciphers with the key set at the moment, so the result equals what the class stores only while
// the fixture's test key is in force. The tests rely on equal texts giving equal cipher texts.
std::string Enciphered(const std::string& text) {
  std::string out;
  EXPECT_TRUE(encryptDecrypt(text, out, 1));
  return out;
}

// Widens character by character, which is right for ASCII only; that is enough for cipher texts
// and paths here.
std::u16string Wide(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// Redirects the registry and the text cipher's key to test-owned ones.
class CryptDecryptRegistryTest : public testing::Test {
 protected:
  // Both replacements must be in place before the first write, or the test would work on another
  // registry file or under another key.
  void SetUp() override {
    win32::SetRegistryFileForTesting(folder_.Native("registry"));
    SetTextCipherKeyForTesting("korvane test key");
  }
  // Points the registry at a different file, so nothing later reads this test's values, and takes
  // the test key back.
  void TearDown() override {
    win32::SetRegistryFileForTesting(folder_.Native("unused"));
    SetTextCipherKeyForTesting(std::nullopt);
  }

  // Loading returns true even when the login or value is missing and then leaves the output alone.
  // The preset text makes that visible and tells a missing value from a stored empty one.
  std::string Load(const std::string& login, const std::string& name) {
    std::string value = "<unchanged>";
    EXPECT_TRUE(crypt_.LoadValueFromRegistry(login, name, &value));
    return value;
  }

  // The login's key opened directly, as another program would see it.
  HKEY OpenRaw(const std::string& login) {
    // The login is enciphered in the key path, while value names such as ClientCode stay readable.
    // The caller has to close the returned key; it is null if opening failed.
    HKEY key = nullptr;
    const std::u16string path = u"Software\\TORVICLIENTG\\" + Wide(Enciphered(login));
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    return key;
  }

  TempFolderForTesting folder_;
  CCryptDecrypt crypt_;
};

TEST_F(CryptDecryptRegistryTest, WritingCreatesTheLoginAndLoadingReadsItBack) {
  EXPECT_FALSE(crypt_.LoginExistInRegistry("trader01"));
  EXPECT_EQ(Load("trader01", "ClientCode"), "<unchanged>") << "no login yet";

  ASSERT_TRUE(crypt_.WriteValueToRegistry("trader01", "ClientCode", "C0001"));
  // An empty text is a real value: it is stored and read back as empty, unlike ClientUID below,
  // which was never written.
  ASSERT_TRUE(crypt_.WriteValueToRegistry("trader01", "RegistrationID", ""));
  EXPECT_TRUE(crypt_.LoginExistInRegistry("trader01"));
  EXPECT_EQ(Load("trader01", "ClientCode"), "C0001");
  EXPECT_EQ(Load("trader01", "RegistrationID"), "");
  EXPECT_EQ(Load("trader01", "ClientUID"), "<unchanged>") << "no such value";
  EXPECT_EQ(Load("trader02", "ClientCode"), "<unchanged>") << "no such login";

  ASSERT_TRUE(crypt_.WriteValueToRegistry("trader01", "ClientCode", "C0002"));
  EXPECT_EQ(Load("trader01", "ClientCode"), "C0002");
}

TEST_F(CryptDecryptRegistryTest, NamesAndValuesAreStoredEnciphered) {
  ASSERT_TRUE(crypt_.WriteValueToRegistry("trader01", "ClientCode", "C0001"));
  HKEY key = OpenRaw("trader01");
  ASSERT_NE(key, nullptr);
  char16_t data[256] = {};
  DWORD type = 0;
  // The size is counted in bytes: it goes in as the buffer's 512 and comes back as the length of
  // the data, terminating zero included.
  DWORD size = sizeof data;
  ASSERT_EQ(RegQueryValueExW(key, u"ClientCode", nullptr, &type, reinterpret_cast<BYTE*>(data), &size), ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(type, REG_SZ);
  // Halving gives the UTF-16 units, and one less drops the zero: a cipher text of 20 characters
  // has size 42, and 42 / 2 - 1 is 20.
  const std::string stored(data, data + size / 2 - 1);
  EXPECT_EQ(size % 2, 0u);
  EXPECT_EQ(data[size / 2 - 1], u'\0') << "stored with its terminating zero";
  EXPECT_EQ(stored, Enciphered("C0001"));
  EXPECT_EQ(stored.find("C0001"), std::string::npos);

  HKEY plain = nullptr;
  // The login's plain name must not open a key, which shows that the path holds the enciphered
  // name only.
  EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\TORVICLIENTG\\trader01", 0, KEY_READ, &plain), ERROR_SUCCESS);
}

TEST_F(CryptDecryptRegistryTest, OnlyEncipheredTextValuesAreRead) {
  ASSERT_TRUE(crypt_.WriteValueToRegistry("trader01", "ClientCode", "C0001"));
  // The values below are written past the class, since it would encipher them and store them as
  // text itself.
  HKEY key = OpenRaw("trader01");
  const DWORD number = 7;
  ASSERT_EQ(RegSetValueExW(key, u"Counter", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number),
            ERROR_SUCCESS);
  const std::u16string plain = u"plain text";
  // The byte count includes the terminating zero: 10 characters plus one, times two, is 22.
  ASSERT_EQ(RegSetValueExW(key, u"Plain", 0, REG_SZ, reinterpret_cast<const BYTE*>(plain.c_str()),
                           static_cast<DWORD>((plain.size() + 1) * 2)),
            ERROR_SUCCESS);
  // The type alone does not rule a value out: REG_EXPAND_SZ is read like REG_SZ as long as its
  // content deciphers.
  const std::u16string expandable = Wide(Enciphered("expanded"));
  ASSERT_EQ(RegSetValueExW(key, u"Expand", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(expandable.c_str()),
                           static_cast<DWORD>((expandable.size() + 1) * 2)),
            ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(Load("trader01", "Counter"), "<unchanged>") << "REG_DWORD is not read";
  EXPECT_EQ(Load("trader01", "Plain"), "<unchanged>") << "not a text this cipher made";
  EXPECT_EQ(Load("trader01", "Expand"), "expanded");
}

TEST_F(CryptDecryptRegistryTest, ListsOnlyLoginsWithAClientCode) {
  ASSERT_TRUE(crypt_.WriteValueToRegistry("beta", "ClientCode", "B1"));
  ASSERT_TRUE(crypt_.WriteValueToRegistry("alpha", "ClientCode", "A1"));
  // A login counts as saved only with a client code that is not empty, so gamma, which has none,
  // and delta, whose code is empty, are left out.
  ASSERT_TRUE(crypt_.WriteValueToRegistry("gamma", "TorviKey", "key"));
  ASSERT_TRUE(crypt_.WriteValueToRegistry("delta", "ClientCode", ""));
  std::vector<std::string> logins = {"kept"};
  crypt_.ReadLoginIDFromRegistry(&logins);
  ASSERT_EQ(logins.size(), 3u);
  EXPECT_EQ(logins[0], "kept") << "the list is appended to";
  // Registry order is the order of the enciphered names.
  const bool alpha_first = Enciphered("alpha") < Enciphered("beta");
  EXPECT_EQ(logins[1], alpha_first ? "alpha" : "beta");
  EXPECT_EQ(logins[2], alpha_first ? "beta" : "alpha");
}

TEST_F(CryptDecryptRegistryTest, CopyMergesIntoTheNewLoginAndDeleteRemovesTheOld) {
  ASSERT_TRUE(crypt_.WriteValueToRegistry("old-id", "ClientCode", "C1"));
  ASSERT_TRUE(crypt_.WriteValueToRegistry("old-id", "RegistrationID", "R-old"));
  ASSERT_TRUE(crypt_.WriteValueToRegistry("new-id", "RegistrationID", "R-new"));
  ASSERT_TRUE(crypt_.WriteValueToRegistry("new-id", "ClientUID", "U-new"));

  // Values of the old login replace those of the same name, and values only the new login has
  // stay. So R-old displaces R-new, while U-new survives.
  ASSERT_TRUE(crypt_.CopyRegistry("old-id", "new-id"));
  EXPECT_EQ(Load("new-id", "ClientCode"), "C1");
  EXPECT_EQ(Load("new-id", "RegistrationID"), "R-old");
  EXPECT_EQ(Load("new-id", "ClientUID"), "U-new");
  EXPECT_EQ(Load("old-id", "ClientCode"), "C1") << "the old login stays";

  EXPECT_TRUE(crypt_.DeleteRegistry("old-id"));
  EXPECT_FALSE(crypt_.LoginExistInRegistry("old-id"));
  EXPECT_EQ(Load("old-id", "ClientCode"), "<unchanged>");
  EXPECT_FALSE(crypt_.DeleteRegistry("old-id")) << "nothing left to delete";
  // A copy without a source fails before it creates the target, so no empty login is left behind.
  EXPECT_FALSE(crypt_.CopyRegistry("old-id", "third-id")) << "no old key to copy";
  EXPECT_FALSE(crypt_.LoginExistInRegistry("third-id"));
}

// Each call given an empty login must refuse. If deletion took the empty name for the common
// parent key, trader01 would go with it, which the last check would show.
TEST_F(CryptDecryptRegistryTest, AnEmptyLoginIdNeverNamesTheRoot) {
  ASSERT_TRUE(crypt_.WriteValueToRegistry("trader01", "ClientCode", "C0001"));
  EXPECT_FALSE(crypt_.WriteValueToRegistry("", "ClientCode", "x"));
  EXPECT_FALSE(crypt_.LoginExistInRegistry(""));
  EXPECT_FALSE(crypt_.DeleteRegistry(""));
  EXPECT_FALSE(crypt_.CopyRegistry("", "trader02"));
  EXPECT_EQ(Load("trader01", "ClientCode"), "C0001") << "the saved logins survive";
}

TEST_F(CryptDecryptRegistryTest, ThePrivateKeyIsStoredAsOneLineOfBase64) {
  const BYTE key_bytes[] = {0x30, 0x82, 0x01, 0x00, 0xFF, 0x10, 0x20};
  ASSERT_TRUE(crypt_.WritePrivateKeyToRegistry("trader01", key_bytes, sizeof key_bytes));
  // Seven bytes make two groups of three and one byte over, hence 12 characters with two padding
  // signs. Load deciphers the value first, so the Base64 itself is enciphered in the registry.
  EXPECT_EQ(Load("trader01", "TorviKey"), "MIIBAP8QIA==");
}

// One key pair for the whole suite: generating 2048-bit keys takes a while.
class CryptDecryptRsaTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    CCryptDecrypt crypt;
    BYTE* public_der = nullptr;
    BYTE* private_der = nullptr;
    DWORD public_length = 0;
    DWORD private_length = 0;
    ASSERT_TRUE(crypt.GenerateKeys(&public_der, &public_length, &private_der, &private_length));
    // DER may contain zero bytes, so the copies are made by length. The buffers come from new[]
    // and belong to the caller, who frees them once they are copied.
    public_der_ = new std::string(reinterpret_cast<char*>(public_der), public_length);
    private_der_ = new std::string(reinterpret_cast<char*>(private_der), private_length);
    delete[] public_der;
    delete[] private_der;
  }
  static void TearDownTestSuite() {
    delete public_der_;
    delete private_der_;
  }

  // The pointer is valid only while the string lives and is not changed, so it is used within the
  // call it is passed to.
  static const BYTE* Bytes(const std::string& text) { return reinterpret_cast<const BYTE*>(text.data()); }
  std::string PublicText() {
    std::string text;
    EXPECT_TRUE(crypt_.ConvertPublicKey(Bytes(*public_der_), static_cast<DWORD>(public_der_->size()), &text));
    return text;
  }
  std::string PrivateText() {
    std::string text;
    EXPECT_TRUE(crypt_.ConvertPrivateKey(Bytes(*private_der_), static_cast<DWORD>(private_der_->size()), &text));
    return text;
  }
  // The count leaves out the extra zero byte behind the data. Text that is not Base64 also
  // succeeds and comes back as its own bytes, so success alone does not prove that anything was
  // decoded.
  std::string Decoded(const std::string& text) {
    BYTE* bytes = nullptr;
    DWORD count = 0;
    EXPECT_TRUE(crypt_.Base64DecodeA(&bytes, &count, text.data(), static_cast<DWORD>(text.size())));
    std::string decoded(reinterpret_cast<char*>(bytes), count);
    if (bytes) {
      EXPECT_EQ(bytes[count], 0) << "one zero byte after the data";
    }
    delete[] bytes;
    return decoded;
  }
  // Imports the key anew on each call because Encrypt uses the handle up. An empty optional means
  // that the import or the encryption failed.
  std::optional<std::string> EncryptWithPublicKey(const std::string& text) {
    HCRYPTKEY key = 0;
    if (!crypt_.ImportPublicKey(PublicText(), &key)) return std::nullopt;
    char* cipher = nullptr;
    if (!crypt_.Encrypt(key, text, &cipher)) return std::nullopt;
    std::string result(cipher);
    delete[] cipher;
    return result;
  }
  // The counterpart for the private key. The result is read up to its terminating zero, so it
  // suits texts, not data with zero bytes inside.
  std::optional<std::string> DecryptWithPrivateKey(const std::string& cipher) {
    HCRYPTKEY key = 0;
    if (!crypt_.ImportPrivateKey(PrivateText(), &key)) return std::nullopt;
    char* plain = nullptr;
    if (!crypt_.Decrypt(key, cipher, &plain)) return std::nullopt;
    std::string result(plain);
    delete[] plain;
    return result;
  }

  // Held by pointer so that the keys are made in SetUpTestSuite, not while static objects are
  // initialised.
  static std::string* public_der_;
  static std::string* private_der_;
  CCryptDecrypt crypt_;
};

std::string* CryptDecryptRsaTest::public_der_ = nullptr;
std::string* CryptDecryptRsaTest::private_der_ = nullptr;

TEST_F(CryptDecryptRsaTest, KeyTextsHaveTheServersForms) {
  // The public key text is Base64 around a whole PEM document, so it is decoded twice: once to the
  // PEM here and once more to the DER below.
  const std::string pem = Decoded(PublicText());
  ASSERT_TRUE(pem.starts_with("-----BEGIN PUBLIC KEY-----\n")) << pem;
  ASSERT_TRUE(pem.ends_with("\r\n-----END PUBLIC KEY-----\n")) << pem;
  // The header line has 27 characters and the footer 25 with their line feeds. The CR LF before
  // the footer stays in the body as the end of its last line.
  const std::string body = pem.substr(27, pem.size() - 27 - 25);
  // Each step covers 64 characters and CR LF. A DER of 294 bytes gives 392 characters and a body
  // of 406, so the loop checks six full lines and stops before the last one of 8.
  for (std::size_t line = 0; line + 66 < body.size(); line += 66) {
    EXPECT_EQ(body.substr(line + 64, 2), "\r\n") << "64 characters a line";
  }
  EXPECT_EQ(Decoded(pem), *public_der_) << "the PEM body is the X.509 DER";
  EXPECT_EQ(PublicText().find_first_of("\r\n"), std::string::npos) << "one line";

  // The private key text has no PEM layer: one decoding gives the DER.
  EXPECT_EQ(Decoded(PrivateText()), *private_der_);
  EXPECT_EQ(PrivateText().find_first_of("\r\n"), std::string::npos);
}

TEST_F(CryptDecryptRsaTest, TextRoundTripsThroughTheKeyTexts) {
  const std::string digest(64, 'a');
  const std::optional<std::string> cipher = EncryptWithPublicKey(digest);
  ASSERT_TRUE(cipher);
  // 256 bytes fill 86 groups of three, the last one padded, and 86 times 4 is 344.
  EXPECT_EQ(cipher->size(), 344u) << "256 bytes of Base64 in one line";
  EXPECT_EQ(DecryptWithPrivateKey(*cipher), digest);
  // For this reason the tests compare decrypted texts, never cipher texts.
  EXPECT_NE(EncryptWithPublicKey(digest), cipher) << "PKCS#1 v1.5 padding is random";

  // The padding needs at least 11 of the 256 bytes, so 245 is the longest text and 246 must fail.
  EXPECT_TRUE(EncryptWithPublicKey(std::string(245, 'x'))) << "the key size less 11 bytes fits";
  EXPECT_FALSE(EncryptWithPublicKey(std::string(246, 'x')));
}

TEST_F(CryptDecryptRsaTest, AKeyHandleIsConsumedByItsFirstUse) {
  HCRYPTKEY key = 0;
  ASSERT_TRUE(crypt_.ImportPublicKey(PublicText(), &key));
  char* cipher = nullptr;
  ASSERT_TRUE(crypt_.Encrypt(key, "first", &cipher));
  const std::string first_cipher(cipher);
  delete[] cipher;
  EXPECT_FALSE(crypt_.Encrypt(key, "second", &cipher));
  // The output is set to null on failure, so the pointer freed just above is not left in it.
  EXPECT_EQ(cipher, nullptr);

  ASSERT_TRUE(crypt_.ImportPrivateKey(PrivateText(), &key));
  char* plain = nullptr;
  ASSERT_TRUE(crypt_.Decrypt(key, first_cipher, &plain));
  EXPECT_STREQ(plain, "first");
  delete[] plain;
  EXPECT_FALSE(crypt_.Decrypt(key, first_cipher, &plain));

  ASSERT_TRUE(crypt_.ImportPublicKey(PublicText(), &key));
  EXPECT_FALSE(crypt_.Encrypt(key, std::string(300, 'x'), &cipher)) << "too long";
  // This text would fit, so it can fail only because the failed call before it already released
  // the key.
  EXPECT_FALSE(crypt_.Encrypt(key, "short", &cipher)) << "released on failure too";
}

TEST_F(CryptDecryptRsaTest, BadKeyTextsDoNotImport) {
  HCRYPTKEY key = 0;
  EXPECT_FALSE(crypt_.ImportPublicKey("", &key));
  EXPECT_FALSE(crypt_.ImportPublicKey("not a key at all", &key));
  // The two key texts have different forms, so neither may pass for the other even though both are
  // valid Base64.
  EXPECT_FALSE(crypt_.ImportPublicKey(PrivateText(), &key));
  EXPECT_FALSE(crypt_.ImportPrivateKey(PublicText(), &key));
  // A failed import leaves the handle untouched, here at its initial zero.
  EXPECT_EQ(key, 0u);
}

// The server speaks standard RSA: cipher text most significant byte first.
TEST_F(CryptDecryptRsaTest, InteroperatesWithStandardRsa) {
  // A separate pointer is needed because d2i_AutoPrivateKey moves it past the bytes it has read.
  const unsigned char* der = Bytes(*private_der_);
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
      d2i_AutoPrivateKey(nullptr, &der, static_cast<long>(private_der_->size())), EVP_PKEY_free);
  ASSERT_TRUE(pkey);
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new(pkey.get(), nullptr),
                                                                      EVP_PKEY_CTX_free);
  ASSERT_EQ(EVP_PKEY_decrypt_init(context.get()), 1);
  ASSERT_EQ(EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING), 1);

  const std::optional<std::string> cipher = EncryptWithPublicKey("pin digest");
  ASSERT_TRUE(cipher);
  // The decoded block goes to OpenSSL as it is, without turning its bytes round.
  const std::string block = Decoded(*cipher);
  std::string plain(256, '\0');
  // Goes in as the room available and comes back as the real length, to which the buffer is then
  // cut. The text never exceeds the key size of 256 bytes.
  std::size_t plain_length = plain.size();
  ASSERT_EQ(EVP_PKEY_decrypt(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &plain_length, Bytes(block),
                             block.size()),
            1);
  plain.resize(plain_length);
  EXPECT_EQ(plain, "pin digest");

  // Now the other direction: the same context is switched to encryption, the padding is chosen
  // again for it, and the class has to open what OpenSSL made.
  ASSERT_EQ(EVP_PKEY_encrypt_init(context.get()), 1);
  ASSERT_EQ(EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING), 1);
  const std::string message = "from the server";
  std::string standard(256, '\0');
  std::size_t standard_length = standard.size();
  ASSERT_EQ(EVP_PKEY_encrypt(context.get(), reinterpret_cast<unsigned char*>(standard.data()), &standard_length,
                             Bytes(message), message.size()),
            1);
  char* text = nullptr;
  DWORD text_length = 0;
  ASSERT_TRUE(crypt_.Base64EncodeA(&text, &text_length, Bytes(standard), static_cast<DWORD>(standard_length), false));
  const std::string standard_text(text, text_length);
  delete[] text;
  EXPECT_EQ(DecryptWithPrivateKey(standard_text), message);
}

TEST_F(CryptDecryptRsaTest, Base64InAndOut) {
  char* text = nullptr;
  DWORD length = 0;
  const std::string bytes(100, '\x5a');
  ASSERT_TRUE(crypt_.Base64EncodeA(&text, &length, Bytes(bytes), 100, true));
  const std::string lines(text, length);
  delete[] text;
  // 100 bytes give 34 groups and 136 characters, in lines of 64, 64 and 8. Three line ends add 6,
  // which makes 142, with the first two at positions 64 and 130.
  EXPECT_EQ(lines.size(), 142u) << "136 characters in lines of 64, each ended by CR LF";
  EXPECT_EQ(lines.substr(64, 2), "\r\n");
  EXPECT_EQ(lines.substr(130, 2), "\r\n");
  EXPECT_TRUE(lines.ends_with("\r\n"));

  EXPECT_EQ(Decoded(lines), bytes);
  EXPECT_EQ(Decoded("aGVsbG8="), "hello");
  // Header and footer lines are skipped whatever their label, and so are line breaks.
  EXPECT_EQ(Decoded("-----BEGIN DATA-----\naGVsbG8=\n-----END DATA-----\n"), "hello");
  EXPECT_EQ(Decoded("not base64!"), "not base64!") << "the text's own bytes";
}

}  // namespace
