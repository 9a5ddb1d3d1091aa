// Overwriting secrets (passwords, their digests) before their storage goes, in a way the
// compiler keeps.

#ifndef TORVI_SIGN_ON_SRC_MODULE_SECRET_WIPE_H_
#define TORVI_SIGN_ON_SRC_MODULE_SECRET_WIPE_H_

#include <cstddef>
#include <string>

#include "mfc/c_string.h"

namespace sign_on {

void WipeBytes(void* bytes, std::size_t count);
// Wipes the characters and empties the text.
void WipeText(std::string& text);
void WipeText(CString& text);

}  // namespace sign_on

#endif  // TORVI_SIGN_ON_SRC_MODULE_SECRET_WIPE_H_
