#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "base/logging.h"
#include "http_answer.h"
#include "tls_connection.h"
#include "url_parts.h"
#include "win32/code_page.h"
#include "win32/path_map.h"
#include "win32/urlmon.h"
#include "win32/wininet.h"

namespace {

using win32_inet::AnswerHead;
using win32_inet::TlsConnection;
using win32_inet::UrlParts;

constexpr int kMaxRedirects = 5;

bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The body into a temporary file beside `target`, renamed onto it once complete.
bool SaveBody(TlsConnection& connection, const AnswerHead& head, const std::string& target) {
  std::string temporary = target + ".download-XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) {
    LOG(ERROR) << "cannot write beside " << target;
    return false;
  }
  bool saved = win32_inet::CopyAnswerBody(connection, head, fd);
  saved = fsync(fd) == 0 && saved;
  saved = close(fd) == 0 && saved;
  if (saved) {
    // mkstemp's file is the owner's alone; the download is an ordinary file.
    const mode_t mask = umask(0);
    umask(mask);
    chmod(temporary.c_str(), 0666 & ~mask);
    saved = rename(temporary.c_str(), target.c_str()) == 0;
  } else {
    LOG(ERROR) << "the download to " << target << " broke off or did not read";
  }
  if (!saved) unlink(temporary.c_str());
  return saved;
}

}  // namespace

HRESULT URLDownloadToFileW(LPUNKNOWN, LPCWSTR url, LPCWSTR file, DWORD reserved, LPBINDSTATUSCALLBACK) {
  if (url == nullptr || file == nullptr || reserved != 0) return E_INVALIDARG;
  UrlParts parts;
  switch (win32_inet::ParseHttpsUrl(win32::Utf16ToUtf8(url), &parts)) {
    case win32_inet::UrlError::kNone:
      break;
    case win32_inet::UrlError::kInvalid:
      return INET_E_INVALID_URL;
    case win32_inet::UrlError::kNotHttps:
      return INET_E_UNKNOWN_PROTOCOL;
  }
  const std::string target = win32::ToNativePath(file);
  for (int redirects = 0;; ++redirects) {
    HRESULT error = S_OK;
    std::unique_ptr<TlsConnection> connection = TlsConnection::Open(parts, &error);
    if (!connection) return error;
    const std::string request = "GET " + parts.path + " HTTP/1.1\r\nHost: " + win32_inet::HostHeader(parts) +
                                "\r\nAccept: */*\r\nUser-Agent: Torvi\r\nConnection: close\r\n\r\n";
    AnswerHead head;
    if (!connection->WriteAll(request) || !win32_inet::ReadAnswerHead(*connection, &head)) {
      LOG(ERROR) << "no readable answer from " << parts.host << ":" << parts.port;
      return INET_E_DOWNLOAD_FAILURE;
    }
    if (IsRedirect(head.status)) {
      UrlParts next;
      if (redirects == kMaxRedirects || !win32_inet::ResolveRedirect(parts, head.location, &next)) {
        LOG(ERROR) << "a redirect from " << parts.host << ":" << parts.port << " is not followed";
        return INET_E_REDIRECT_FAILED;
      }
      parts = next;
      continue;
    }
    if (head.status == 404 || head.status == 410) return INET_E_RESOURCE_NOT_FOUND;
    if (head.status != 200) {
      LOG(ERROR) << parts.host << ":" << parts.port << " answered " << head.status;
      return INET_E_DOWNLOAD_FAILURE;
    }
    return SaveBody(*connection, head, target) ? S_OK : INET_E_DOWNLOAD_FAILURE;
  }
}

BOOL DeleteUrlCacheEntryW(LPCWSTR url) {
  SetLastError(url == nullptr ? ERROR_INVALID_PARAMETER : ERROR_FILE_NOT_FOUND);
  return FALSE;
}
