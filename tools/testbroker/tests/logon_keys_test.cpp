// The broker's one-time logon keys as a peer sees them: a fresh 2048-bit public key per
// conversation, which the terminal's own key code imports and encrypts under, and whose
// private half opens only what was encrypted under it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "korvane/crypt_decrypt.h"
#include "testbroker/broker_options.h"
#include "testbroker/logon_keys.h"

namespace testbroker_test {
namespace {

using testbroker::EncryptForPublicKeyText;
using testbroker::OneTimeKeyPair;

// What the terminal sends: the text encrypted under the key text with its own RSA code.
std::string EncryptedByTheTerminal(const std::string& public_key_text, const std::string& plain) {
  CCryptDecrypt crypt;
  HCRYPTKEY key = 0;
  if (!crypt.ImportPublicKey(public_key_text, &key)) return std::string();
  char* cipher = nullptr;
  if (!crypt.Encrypt(key, plain, &cipher)) return std::string();
  const std::string text(cipher);
  delete[] cipher;
  return text;
}

TEST(LogonKeysTest, EachKeyIsFreshAndTwoThousandFortyEightBitsLong) {
  const std::unique_ptr<OneTimeKeyPair> first = OneTimeKeyPair::Generate();
  const std::unique_ptr<OneTimeKeyPair> second = OneTimeKeyPair::Generate();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->public_key_text(), second->public_key_text());
  // A 2048-bit block holds at most 256 - 11 bytes under PKCS#1 v1.5 padding, and its
  // Base64 is 344 characters long.
  const struct {
    std::size_t length;
    bool fits;
  } kPlainTexts[] = {{1, true}, {64, true}, {245, true}, {246, false}};
  for (const auto& plain_text : kPlainTexts) {
    SCOPED_TRACE(plain_text.length);
    const std::string plain(plain_text.length, 'p');
    const std::string cipher = EncryptedByTheTerminal(first->public_key_text(), plain);
    EXPECT_EQ(plain_text.fits, !cipher.empty());
    if (!plain_text.fits) continue;
    EXPECT_EQ(344u, cipher.size());
    std::string opened;
    ASSERT_TRUE(first->Decrypt(cipher, &opened));
    EXPECT_EQ(plain, opened);
    EXPECT_EQ(cipher.size(), EncryptForPublicKeyText(first->public_key_text(), plain).size());
  }
}

TEST(LogonKeysTest, AKeyOpensNoCipherMadeForAnotherKey) {
  const std::unique_ptr<OneTimeKeyPair> first = OneTimeKeyPair::Generate();
  const std::unique_ptr<OneTimeKeyPair> second = OneTimeKeyPair::Generate();
  ASSERT_TRUE(first && second);
  const std::string cipher = EncryptedByTheTerminal(second->public_key_text(), "digest");
  ASSERT_FALSE(cipher.empty());
  std::string opened;
  EXPECT_FALSE(first->Decrypt(cipher, &opened) && opened == "digest");
  ASSERT_TRUE(second->Decrypt(cipher, &opened));
  EXPECT_EQ("digest", opened);
}

TEST(LogonKeysTest, AConversationsKeyIsFreshUnlessTheOptionsReuseTheProcesssOne) {
  testbroker::BrokerOptions fresh;
  const std::shared_ptr<const OneTimeKeyPair> first = testbroker::OneTimeKeyFor(fresh);
  const std::shared_ptr<const OneTimeKeyPair> second = testbroker::OneTimeKeyFor(fresh);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->public_key_text(), second->public_key_text());

  testbroker::BrokerOptions reused;
  reused.reuse_one_time_key = true;
  const std::shared_ptr<const OneTimeKeyPair> kept = testbroker::OneTimeKeyFor(reused);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept, testbroker::OneTimeKeyFor(reused));
  EXPECT_NE(first->public_key_text(), kept->public_key_text());
  EXPECT_NE(kept, testbroker::OneTimeKeyFor(fresh));
  std::string opened;
  ASSERT_TRUE(kept->Decrypt(EncryptedByTheTerminal(kept->public_key_text(), "digest"), &opened));
  EXPECT_EQ("digest", opened);
}

}  // namespace
}  // namespace testbroker_test
