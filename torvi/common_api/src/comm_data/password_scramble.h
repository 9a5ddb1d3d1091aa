// The e-mail password scramble the server requires: a keyless, reversible recoding of the
// SMTP password (a random capital per character, then a GUID interleave), not protection.
// The one implementation, behind CCommData's four members. Texts are never logged.

#ifndef TORVI_COMMON_API_SRC_COMM_DATA_PASSWORD_SCRAMBLE_H_
#define TORVI_COMMON_API_SRC_COMM_DATA_PASSWORD_SCRAMBLE_H_

#include "mfc/c_string.h"

namespace common_api {

// Each character c becomes the decimal number of c XOR k followed by k, a capital letter
// other than c drawn at random.
CString ScrambleCharacters(const CString& text);
// Reads each run of digits up to a capital letter k as n and appends n XOR k; digits that
// no capital closes are dropped.
CString UnscrambleCharacters(const CString& text);

// Interleaves the text with the 32 hexadecimal digits of a new GUID (or "_" when none can be
// made).
CString InterleaveWithGuid(const CString& text);
// Undoes InterleaveWithGuid.
CString RemoveGuidInterleave(const CString& text);

}  // namespace common_api

#endif  // TORVI_COMMON_API_SRC_COMM_DATA_PASSWORD_SCRAMBLE_H_
