// encryptDecrypt: reversible, deterministic, storable text, and a key that is the user's.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "crypt/crypt.h"

namespace {

// A fixed key keeps these tests away from the user's key file. Passing nullopt afterwards drops
// it, so no later test works under it by accident.
class TextCipher : public testing::Test {
 protected:
  void SetUp() override { SetTextCipherKeyForTesting("test key one"); }
  void TearDown() override { SetTextCipherKeyForTesting(std::nullopt); }

  // Mode 1 enciphers and mode 0 reads back.
  static std::string Encipher(const std::string& text) {
    std::string out;
    EXPECT_TRUE(encryptDecrypt(text, out, 1)) << text;
    return out;
  }
};

bool IsStorable(const std::string& text) {
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

TEST_F(TextCipher, RoundTripsAnyBytes) {
  const std::string kTexts[] = {
      "trader01",
      "\xD6\xD0\xCE\xC4\xD3\xC3\xBB\xA7",  // GBK
      std::string("nul\0inside", 10),
      "<&\"'>\\/ spaces\r\n",
      std::string(3000, 'x'),
      "MIIEvQIBADANBgkqhkiG9w0BAQEFAASCBKcwggSjAgEAAoIBAQC",
  };
  for (const std::string& text : kTexts) {
    const std::string cipher = Encipher(text);
    // 32 hex digits come first, then two for each byte of text: "trader01" gives 32 + 16 = 48
    // characters.
    EXPECT_EQ(cipher.size(), 32 + 2 * text.size());
    EXPECT_TRUE(IsStorable(cipher)) << cipher;
    EXPECT_EQ(cipher.find(text), std::string::npos);
    std::string back;
    ASSERT_TRUE(encryptDecrypt(cipher, back, 0));
    EXPECT_EQ(back, text);
  }
}

// A login ID names its registry key, so it must give the same text on every start.
TEST_F(TextCipher, DeterministicUnderOneKey) {
  EXPECT_EQ(Encipher("trader01"), Encipher("trader01"));
  EXPECT_NE(Encipher("trader01"), Encipher("trader02"));
  // Equal beginnings do not show.
  EXPECT_NE(Encipher("trader01").substr(32, 8), Encipher("trader0X").substr(32, 8));

  const std::string under_one = Encipher("trader01");
  SetTextCipherKeyForTesting("test key two");
  EXPECT_NE(Encipher("trader01"), under_one);
  std::string out = "untouched";
  EXPECT_FALSE(encryptDecrypt(under_one, out, 0)) << "another user's key";
  // A failed call clears the output, so a caller cannot mistake an old value for the result.
  EXPECT_EQ(out, "");
}

TEST_F(TextCipher, RefusesWhatItDidNotMake) {
  std::string cipher = Encipher("trader01");
  std::string tampered = cipher;
  // Index 40 is in the fifth byte of the text part. The new character is still a hex digit, so the
  // refusal has to come from checking the content.
  tampered[40] = tampered[40] == '0' ? '1' : '0';
  // Cutting two digits keeps the count even and adding one makes it odd; "abcd" is proper hex but
  // shorter than the leading 32 digits.
  const std::string kBad[] = {
      tampered, cipher.substr(0, cipher.size() - 2), cipher + "0", "not hex at all", "abcd", "plain user name"};
  for (const std::string& text : kBad) {
    std::string out = "untouched";
    EXPECT_FALSE(encryptDecrypt(text, out, 0)) << text;
    EXPECT_EQ(out, "") << text;
  }
  std::string out;
  EXPECT_FALSE(encryptDecrypt("trader01", out, 2)) << "modes are 0 and 1";
}

TEST_F(TextCipher, EmptyStaysEmptyAndOutputMayBeTheInput) {
  // Empty text is the exception to the length rule: it gets no leading digits in either mode.
  std::string out = "x";
  EXPECT_TRUE(encryptDecrypt("", out, 1));
  EXPECT_EQ(out, "");
  EXPECT_TRUE(encryptDecrypt("", out, 0));
  EXPECT_EQ(out, "");

  std::string text = "trader01";
  // Input and output are the same string, so the function must have finished with the text before
  // it clears or writes the output.
  ASSERT_TRUE(encryptDecrypt(text, text, 1));
  ASSERT_TRUE(encryptDecrypt(text, text, 0));
  EXPECT_EQ(text, "trader01");
}

// The key comes from the user's own folder, made on first use and kept private.
class TextCipherKeyFile : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "cipher-XXXXXX").string();
    // mkdtemp replaces the X's inside `pattern`, which holds the real folder name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) old_config_ = old;
    setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
    // A key already in memory would hide the new folder, so it is dropped and the next use goes to
    // the file.
    SetTextCipherKeyForTesting(std::nullopt);
  }
  void TearDown() override {
    if (old_config_) {
      setenv("XDG_CONFIG_HOME", old_config_->c_str(), 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
    SetTextCipherKeyForTesting(std::nullopt);
    std::filesystem::remove_all(folder_);
  }

  std::string KeyPath() const { return folder_ + "/torvi/text-cipher.key"; }

  std::string folder_;
  // No value means the variable was not set at all, in which case TearDown removes it instead of
  // setting it to empty.
  std::optional<std::string> old_config_;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(TextCipherKeyFile, CreatedOnFirstUseAndReadAgain) {
  std::string first;
  ASSERT_TRUE(encryptDecrypt("trader01", first, 1));

  struct stat key_stat;
  ASSERT_EQ(stat(KeyPath().c_str(), &key_stat), 0);
  EXPECT_EQ(key_stat.st_mode & 0777, 0600u);
  struct stat folder_stat;
  ASSERT_EQ(stat((folder_ + "/torvi").c_str(), &folder_stat), 0);
  EXPECT_EQ(folder_stat.st_mode & 0777, 0700u);
  const std::string key_text = ReadFile(KeyPath());
  EXPECT_EQ(key_text.size(), 65u);

  SetTextCipherKeyForTesting(std::nullopt);  // as a new process would
  std::string again;
  ASSERT_TRUE(encryptDecrypt("trader01", again, 1));
  EXPECT_EQ(again, first);
  EXPECT_EQ(ReadFile(KeyPath()), key_text);
}

// Two first starts at once must agree on one key, or one of them loses its saved logins.
TEST_F(TextCipherKeyFile, ConcurrentFirstUseAgreesOnOneKey) {
  constexpr int kProcesses = 4;
  int pipes[kProcesses][2];
  for (auto& p : pipes) {
    ASSERT_EQ(pipe(p), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      std::string out;
      encryptDecrypt("trader01", out, 1);
      (void)!write(p[1], out.data(), out.size());
      // _exit skips the test framework's clean-up in the child, which shares the folder with the
      // parent and the other children.
      _exit(0);
    }
    // While the parent held this end open, its reads below would never come to the end of the
    // pipe.
    close(p[1]);
  }
  std::string results[kProcesses];
  for (int i = 0; i < kProcesses; ++i) {
    char buffer[256];
    ssize_t n;
    while ((n = read(pipes[i][0], buffer, sizeof buffer)) > 0) results[i].append(buffer, n);
    close(pipes[i][0]);
  }
  while (wait(nullptr) > 0) {
  }
  // A child ignores a failed call and writes nothing, and four empty results would agree with each
  // other, so emptiness is ruled out first.
  EXPECT_FALSE(results[0].empty());
  for (const std::string& r : results) EXPECT_EQ(r, results[0]);
  std::string here;
  ASSERT_TRUE(encryptDecrypt("trader01", here, 1));
  EXPECT_EQ(here, results[0]);
}

TEST_F(TextCipherKeyFile, DamagedKeyFileIsAnErrorNotReplaced) {
  std::filesystem::create_directories(folder_ + "/torvi");
  // The temporary stream is closed at the end of this statement, so the text is on file before the
  // key is looked for.
  std::ofstream(KeyPath()) << "too short\n";
  std::string out;
  EXPECT_FALSE(encryptDecrypt("trader01", out, 1));
  // A fresh key would make whatever was enciphered under the old one unreadable, so the file must
  // stay as it was.
  EXPECT_EQ(ReadFile(KeyPath()), "too short\n");
}

}  // namespace
