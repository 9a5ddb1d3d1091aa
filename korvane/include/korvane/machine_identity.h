// The machine's identity text, from which the trade session builds its client UID, and
// the printf-style formatting the session uses for it and elsewhere. No shared state:
// both may be called from any thread.

#ifndef KORVANE_INCLUDE_KORVANE_MACHINE_IDENTITY_H_
#define KORVANE_INCLUDE_KORVANE_MACHINE_IDENTITY_H_

#include <string>

namespace korvane {
namespace net {

// The first network adapter's first six address bytes as "%02X-%02X-%02X-%02X-%02X-%02X";
// when the adapter list cannot be had, the serial number the first physical disk reports,
// exactly as reported (blanks included; empty when it reports none). `identity` is
// cleared first. True when either source answered; false, with `identity` empty, when
// neither did.
bool GetMachineIdentity(std::string* identity);

// Replaces `*out` with the formatted text. The format follows the Windows runtime's
// rules (win32/format.h); a conversion it refuses ends the text there.
void FormatText(std::string* out, const char* format, ...);

}  // namespace net
}  // namespace korvane

#endif  // KORVANE_INCLUDE_KORVANE_MACHINE_IDENTITY_H_
