// Downloads over HTTPS as the client upgrade makes them: only from a server whose
// certificate a trusted CA made for the host asked, redirects only on that server, and a
// file that is either the whole body or left as it was, with nothing beside it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "https_server_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "testsupport/test_certificates_for_testing.h"
#include "win32/code_page.h"
#include "win32/path_map.h"
#include "win32/urlmon.h"
#include "win32/wininet.h"

namespace win32_inet_test {
namespace {

using testsupport::ReadTextFile;
using testsupport::WriteTextFile;

constexpr char kCaVariable[] = "KORVANE_TLS_CA_FILE";

// A CA, trusted while the fixture lives, and server certificates it made.
class UrlDownloadTest : public ::testing::Test {
 protected:
  UrlDownloadTest() : ca_key_(testsupport::MakeKey()) {
    ca_ = testsupport::MakeCertificate("Download Test CA", ca_key_.get(), nullptr, nullptr);
    WriteTextFile(folder_.Native("ca.pem"), testsupport::Pem(ca_.get()));
    setenv(kCaVariable, folder_.Native("ca.pem").c_str(), 1);
    std::filesystem::create_directories(folder_.Native("files"));
  }
  ~UrlDownloadTest() override { unsetenv(kCaVariable); }

  // A server whose certificate names `names`, made by `issuer` (this CA when null).
  std::unique_ptr<HttpsServerForTesting> Serve(HttpsServerForTesting::Handler handler,
                                               const char* names = "DNS:localhost,IP:127.0.0.1", X509* issuer = nullptr,
                                               EVP_PKEY* issuer_key = nullptr) {
    testsupport::Key key = testsupport::MakeKey();
    testsupport::Certificate certificate = testsupport::MakeCertificate(
        "server", key.get(), issuer ? issuer : ca_.get(), issuer_key ? issuer_key : ca_key_.get(), names);
    return std::make_unique<HttpsServerForTesting>(testsupport::Pem(certificate.get()), testsupport::Pem(key.get()),
                                                   std::move(handler));
  }

  HRESULT Download(const std::string& url) {
    const std::u16string wide_url = win32::Utf8ToUtf16(url);
    const std::u16string file = win32::ToWindowsPath(Target());
    return URLDownloadToFileW(nullptr, wide_url.c_str(), file.c_str(), 0, nullptr);
  }
  std::string Target() const { return folder_.Native("files/package.zip"); }
  // The names in the target's folder.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Native("files"))) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  testsupport::TempFolderForTesting folder_;
  testsupport::Key ca_key_;
  testsupport::Certificate ca_;
};

std::string Body() {
  std::string body(200000, '\0');
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>((i * 7919) & 0xFF);
  return body;
}

std::string Chunked(const std::string& body) {
  std::string text;
  char size[32];
  for (std::size_t at = 0; at < body.size(); at += 70000) {
    const std::string piece = body.substr(at, 70000);
    std::snprintf(size, sizeof(size), "%zx;ext=1\r\n", piece.size());
    text += size + piece + "\r\n";
  }
  return text + "0\r\nX-Trailer: 1\r\n\r\n";
}

TEST_F(UrlDownloadTest, AWholeBodyReplacesTheFileByEachWayItsEndIsMarked) {
  const std::string body = Body();
  struct Case {
    const char* name;
    RawAnswer answer;
  } const cases[] = {
      {"length", {Answer(200, "Content-Length: " + std::to_string(body.size()) + "\r\n", body)}},
      {"chunked", {Answer(200, "Transfer-Encoding: chunked\r\n", Chunked(body))}},
      {"close notice", {Answer(200, "", body)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteTextFile(Target(), "the old package");
    auto server = Serve([&](const std::string& path) {
      EXPECT_EQ(path, "/Repos/program/package.zip?v=1");
      return c.answer;
    });
    EXPECT_EQ(Download("https://127.0.0.1:" + std::to_string(server->port()) + "/Repos/program/package.zip?v=1#top"),
              S_OK);
    EXPECT_EQ(ReadTextFile(Target()), body);
    EXPECT_EQ(Files(), std::vector<std::string>{"package.zip"});
  }
}

TEST_F(UrlDownloadTest, AFailedOrCutDownloadKeepsTheOldFileAndLeavesNothingBeside) {
  const std::string body = Body();
  const std::string half = body.substr(0, body.size() / 2);
  const std::string length = "Content-Length: " + std::to_string(body.size()) + "\r\n";
  struct Case {
    const char* name;
    RawAnswer answer;
    HRESULT result;
  } const cases[] = {
      {"not found", {Answer(404, "Content-Length: 0\r\n", "")}, INET_E_RESOURCE_NOT_FOUND},
      {"gone", {Answer(410, "Content-Length: 0\r\n", "")}, INET_E_RESOURCE_NOT_FOUND},
      {"server error", {Answer(500, "Content-Length: 0\r\n", "")}, INET_E_DOWNLOAD_FAILURE},
      {"cut with a length", {Answer(200, length, half), false}, INET_E_DOWNLOAD_FAILURE},
      {"closed early with a length", {Answer(200, length, half)}, INET_E_DOWNLOAD_FAILURE},
      {"cut without a length", {Answer(200, "", half), false}, INET_E_DOWNLOAD_FAILURE},
      {"cut chunks",
       {Answer(200, "Transfer-Encoding: chunked\r\n", Chunked(body).substr(0, 90000)), false},
       INET_E_DOWNLOAD_FAILURE},
      {"bad chunk size",
       {Answer(200, "Transfer-Encoding: chunked\r\n", "zz\r\nabc\r\n0\r\n\r\n")},
       INET_E_DOWNLOAD_FAILURE},
      {"two lengths", {Answer(200, length + "Content-Length: 5\r\n", body)}, INET_E_DOWNLOAD_FAILURE},
      {"not HTTP", {"SSH-2.0-nothing\r\n\r\n"}, INET_E_DOWNLOAD_FAILURE},
      {"no head end", {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n", false}, INET_E_DOWNLOAD_FAILURE},
      {"to another host",
       {Answer(302, "Location: https://localhost:1/x\r\nContent-Length: 0\r\n", "")},
       INET_E_REDIRECT_FAILED},
      {"to plain HTTP",
       {Answer(301, "Location: http://127.0.0.1/x\r\nContent-Length: 0\r\n", "")},
       INET_E_REDIRECT_FAILED},
      {"to a host of a relative form",
       {Answer(307, "Location: //localhost/x\r\nContent-Length: 0\r\n", "")},
       INET_E_REDIRECT_FAILED},
      {"round and round", {Answer(302, "Location: /again\r\nContent-Length: 0\r\n", "")}, INET_E_REDIRECT_FAILED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteTextFile(Target(), "the old package");
    auto server = Serve([&](const std::string&) { return c.answer; });
    EXPECT_EQ(Download("https://127.0.0.1:" + std::to_string(server->port()) + "/p.zip"), c.result);
    EXPECT_EQ(ReadTextFile(Target()), "the old package");
    EXPECT_EQ(Files(), std::vector<std::string>{"package.zip"});
  }
}

TEST_F(UrlDownloadTest, ARedirectIsFollowedOnTheSameServerOnly) {
  auto server = Serve([](const std::string& path) -> RawAnswer {
    if (path == "/first") return {Answer(301, "Location: /second\r\nContent-Length: 0\r\n", "")};
    if (path == "/second") return {Answer(302, "Location: https://127.0.0.1:PORT/third\r\n", "")};
    return {Answer(200, "Content-Length: 4\r\n", path.substr(1, 4))};
  });
  // A Location that does not read ends the download after the hop before it.
  EXPECT_EQ(Download("https://127.0.0.1:" + std::to_string(server->port()) + "/first"), INET_E_REDIRECT_FAILED);
  EXPECT_EQ(server->requests(), 2);

  std::unique_ptr<HttpsServerForTesting> second;
  int second_port = 0;
  second = Serve([&](const std::string& path) -> RawAnswer {
    if (path == "/first") return {Answer(301, "Location: /second\r\nContent-Length: 0\r\n", "")};
    if (path == "/second") {
      return {Answer(308, "Location: https://127.0.0.1:" + std::to_string(second_port) + "/third\r\n", "")};
    }
    return {Answer(200, "Content-Length: 5\r\n", path.substr(1, 5))};
  });
  second_port = second->port();
  EXPECT_EQ(Download("https://127.0.0.1:" + std::to_string(second_port) + "/first"), S_OK);
  EXPECT_EQ(ReadTextFile(Target()), "third");
  EXPECT_EQ(second->requests(), 3);
}

TEST_F(UrlDownloadTest, OnlyACertificateOfATrustedCaForTheHostAskedIsTaken) {
  auto ok = [](const std::string&) { return RawAnswer{Answer(200, "Content-Length: 2\r\n", "ok")}; };
  testsupport::Key other_ca_key = testsupport::MakeKey();
  testsupport::Certificate other_ca = testsupport::MakeCertificate("Other CA", other_ca_key.get(), nullptr, nullptr);
  struct Case {
    const char* name;
    const char* names;
    bool other_issuer;
    const char* host;
    HRESULT result;
  } const cases[] = {
      {"by address", "DNS:localhost,IP:127.0.0.1", false, "127.0.0.1", S_OK},
      {"by name", "DNS:localhost,IP:127.0.0.1", false, "localhost", S_OK},
      {"another host's, by address", "DNS:downloads.example", false, "127.0.0.1", INET_E_SECURITY_PROBLEM},
      {"another host's, by name", "DNS:downloads.example,IP:127.0.0.1", false, "localhost", INET_E_SECURITY_PROBLEM},
      {"an untrusted CA's", "DNS:localhost,IP:127.0.0.1", true, "127.0.0.1", INET_E_SECURITY_PROBLEM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(Target());
    auto server = c.other_issuer ? Serve(ok, c.names, other_ca.get(), other_ca_key.get()) : Serve(ok, c.names);
    EXPECT_EQ(Download("https://" + std::string(c.host) + ":" + std::to_string(server->port()) + "/x"), c.result);
    EXPECT_EQ(std::filesystem::exists(Target()), c.result == S_OK);
    EXPECT_EQ(server->requests(), c.result == S_OK ? 1 : 0);
  }
  // Without the CA file the system's roots alone do not know the test CA.
  unsetenv(kCaVariable);
  auto server = Serve(ok);
  EXPECT_EQ(Download("https://127.0.0.1:" + std::to_string(server->port()) + "/x"), INET_E_SECURITY_PROBLEM);
}

TEST_F(UrlDownloadTest, AnAddressThatIsNotHttpsOrDoesNotReadIsRefusedBeforeAnyConnection) {
  struct Case {
    const char* url;
    HRESULT result;
  } const cases[] = {
      {"http://127.0.0.1/x", INET_E_UNKNOWN_PROTOCOL},
      {"ftp://127.0.0.1/x", INET_E_UNKNOWN_PROTOCOL},
      {"https://", INET_E_INVALID_URL},
      {"https://user@127.0.0.1/x", INET_E_INVALID_URL},
      {"https://127.0.0.1:0/x", INET_E_INVALID_URL},
      {"https://127.0.0.1:70000/x", INET_E_INVALID_URL},
      {"https://127.0.0.1:44a/x", INET_E_INVALID_URL},
      {"https://127.0.0.1/a b", INET_E_INVALID_URL},
      {"127.0.0.1/x", INET_E_INVALID_URL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(Download(c.url), c.result);
  }
  const std::u16string file = win32::ToWindowsPath(Target());
  EXPECT_EQ(URLDownloadToFileW(nullptr, nullptr, file.c_str(), 0, nullptr), E_INVALIDARG);
  EXPECT_EQ(URLDownloadToFileW(nullptr, u"https://127.0.0.1/x", nullptr, 0, nullptr), E_INVALIDARG);
  EXPECT_EQ(URLDownloadToFileW(nullptr, u"https://127.0.0.1/x", file.c_str(), 1, nullptr), E_INVALIDARG);
  // A port nobody listens on: the server's own, once it is gone.
  int closed_port = 0;
  {
    auto server = Serve([](const std::string&) { return RawAnswer{}; });
    closed_port = server->port();
  }
  EXPECT_EQ(Download("https://127.0.0.1:" + std::to_string(closed_port) + "/x"), INET_E_CANNOT_CONNECT);
  EXPECT_FALSE(std::filesystem::exists(Target()));
}

TEST_F(UrlDownloadTest, NothingIsCachedSoEveryDownloadAsksTheServerAndNoEntryExists) {
  int served = 0;
  auto server = Serve([&](const std::string&) {
    ++served;
    const std::string body = "v" + std::to_string(served);
    return RawAnswer{Answer(200, "Content-Length: 2\r\n", body)};
  });
  const std::string url = "https://127.0.0.1:" + std::to_string(server->port()) + "/x";
  ASSERT_EQ(Download(url), S_OK);
  SetLastError(0);
  EXPECT_FALSE(DeleteUrlCacheEntryW(win32::Utf8ToUtf16(url).c_str()));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  ASSERT_EQ(Download(url), S_OK);
  EXPECT_EQ(ReadTextFile(Target()), "v2");
  EXPECT_FALSE(DeleteUrlCacheEntryW(nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

}  // namespace
}  // namespace win32_inet_test
