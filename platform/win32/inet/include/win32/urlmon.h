// Downloading an address to a file (URLDownloadToFile), over HTTPS only.
//
// The server's certificate must chain to a trusted root (the system's default locations,
// plus the PEM file that the environment variable KORVANE_TLS_CA_FILE names, when set) and
// name the address's host (a name, or an IP address); TLS 1.2 or later. A redirect is
// followed, at most five times, only to the same host and port over HTTPS; one to another
// host fails. The body is written to a temporary file beside `file` and renamed onto it
// only once it is complete (its Content-Length, or its last chunk, reached), so a failed
// or cut download leaves `file` as it was and nothing else behind. Nothing is cached.
// Connecting, and every read and write, give up after 30 seconds without progress.
//
// The call blocks its thread; `caller` and `callback` are not used (no progress is told),
// `reserved` must be 0. Any thread.

#ifndef PLATFORM_WIN32_INET_INCLUDE_WIN32_URLMON_H_
#define PLATFORM_WIN32_INET_INCLUDE_WIN32_URLMON_H_

#include "win32/types.h"

struct IUnknown;
struct IBindStatusCallback;
using LPUNKNOWN = IUnknown*;
using LPBINDSTATUSCALLBACK = IBindStatusCallback*;

#define INET_E_INVALID_URL (static_cast<HRESULT>(0x800C0002))
#define INET_E_CANNOT_CONNECT (static_cast<HRESULT>(0x800C0004))
#define INET_E_RESOURCE_NOT_FOUND (static_cast<HRESULT>(0x800C0005))
#define INET_E_DOWNLOAD_FAILURE (static_cast<HRESULT>(0x800C0008))
#define INET_E_UNKNOWN_PROTOCOL (static_cast<HRESULT>(0x800C000D))
#define INET_E_SECURITY_PROBLEM (static_cast<HRESULT>(0x800C000E))
#define INET_E_REDIRECT_FAILED (static_cast<HRESULT>(0x800C0014))

// S_OK once `file` (a Windows path) holds the body of a 200 answer to a GET of `url`.
// E_INVALIDARG for a null address or file or a non-zero `reserved`; INET_E_INVALID_URL for
// an address that does not read as "https://host[:port][/path]"; INET_E_UNKNOWN_PROTOCOL
// for another scheme; INET_E_CANNOT_CONNECT when no connection can be made;
// INET_E_SECURITY_PROBLEM when the TLS handshake or the certificate check fails;
// INET_E_REDIRECT_FAILED for a redirect to another host, or too many;
// INET_E_RESOURCE_NOT_FOUND for a 404 or 410 answer; INET_E_DOWNLOAD_FAILURE for any other
// answer, a cut or malformed one, or a file that cannot be written.
HRESULT URLDownloadToFileW(LPUNKNOWN caller, LPCWSTR url, LPCWSTR file, DWORD reserved, LPBINDSTATUSCALLBACK callback);

#endif  // PLATFORM_WIN32_INET_INCLUDE_WIN32_URLMON_H_
