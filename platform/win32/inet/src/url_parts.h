// An HTTPS address taken apart, and the address a redirect's Location names.

#ifndef PLATFORM_WIN32_INET_SRC_URL_PARTS_H_
#define PLATFORM_WIN32_INET_SRC_URL_PARTS_H_

#include <string>

namespace win32_inet {

struct UrlParts {
  std::string host;  // a name, or an IP address (IPv6 without its brackets)
  std::string port = "443";
  std::string path = "/";  // with the query; never the fragment
};

enum class UrlError { kNone, kInvalid, kNotHttps };

// "https://host[:port][/path][?query][#fragment]", the scheme in any letter case; no user
// part, no blank or control character.
UrlError ParseHttpsUrl(const std::string& url, UrlParts* parts);

// The address of a redirect from `from` to `location` (absolute, or a path on the same
// server); false when it names another host or port, or does not read.
bool ResolveRedirect(const UrlParts& from, const std::string& location, UrlParts* to);

// The Host header's value.
std::string HostHeader(const UrlParts& parts);

// `text` with its ASCII letters in lower case.
std::string AsciiLower(std::string text);

}  // namespace win32_inet

#endif  // PLATFORM_WIN32_INET_SRC_URL_PARTS_H_
