#include "url_parts.h"

#include <algorithm>
#include <cctype>

namespace win32_inet {
namespace {

bool HasUnsafeCharacter(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

bool ParseAuthority(const std::string& authority, UrlParts* parts) {
  if (authority.empty() || authority.find('@') != std::string::npos) return false;
  std::string host = authority;
  std::string port = "443";
  if (authority.front() == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string::npos) return false;
    host = authority.substr(1, close - 1);
    const std::string rest = authority.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return false;
      port = rest.substr(1);
    }
  } else if (const std::size_t colon = authority.rfind(':'); colon != std::string::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  if (host.empty() || port.empty() || port.size() > 5 ||
      !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); })) {
    return false;
  }
  const unsigned long number = std::stoul(port);
  if (number == 0 || number > 65535) return false;
  parts->host = AsciiLower(host);
  parts->port = std::to_string(number);
  return true;
}

}  // namespace

UrlError ParseHttpsUrl(const std::string& url, UrlParts* parts) {
  if (HasUnsafeCharacter(url)) return UrlError::kInvalid;
  const std::size_t scheme_end = url.find("://");
  if (scheme_end == std::string::npos || scheme_end == 0) return UrlError::kInvalid;
  if (AsciiLower(url.substr(0, scheme_end)) != "https") return UrlError::kNotHttps;
  const std::size_t start = scheme_end + 3;
  const std::size_t path_start = std::min(url.find_first_of("/?#", start), url.size());
  UrlParts parsed;
  if (!ParseAuthority(url.substr(start, path_start - start), &parsed)) return UrlError::kInvalid;
  std::string path = url.substr(path_start);
  if (const std::size_t fragment = path.find('#'); fragment != std::string::npos) path.resize(fragment);
  if (path.empty() || path.front() != '/') path.insert(0, "/");
  parsed.path = path;
  *parts = parsed;
  return UrlError::kNone;
}

bool ResolveRedirect(const UrlParts& from, const std::string& location, UrlParts* to) {
  if (location.empty() || HasUnsafeCharacter(location)) return false;
  if (location.front() == '/') {
    // "//host/path" names a host of its own.
    if (location.size() > 1 && location[1] == '/') {
      UrlParts other;
      if (ParseHttpsUrl("https:" + location, &other) != UrlError::kNone) return false;
      if (other.host != from.host || other.port != from.port) return false;
      *to = other;
      return true;
    }
    UrlParts same = from;
    same.path = location.substr(0, location.find('#'));
    *to = same;
    return true;
  }
  UrlParts other;
  if (ParseHttpsUrl(location, &other) != UrlError::kNone) return false;
  if (other.host != from.host || other.port != from.port) return false;
  *to = other;
  return true;
}

std::string AsciiLower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return text;
}

std::string HostHeader(const UrlParts& parts) {
  const std::string host = parts.host.find(':') != std::string::npos ? "[" + parts.host + "]" : parts.host;
  return parts.port == "443" ? host : host + ":" + parts.port;
}

}  // namespace win32_inet
