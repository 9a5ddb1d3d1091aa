// Overwriting secrets (passwords, their digests) before their storage goes, in a way the
// compiler keeps.
#ifndef SIGN_ON_MODULE_SECRET_WIPE_H_
#define SIGN_ON_MODULE_SECRET_WIPE_H_

#include <cstddef>
#include <string>

#include "mfc/c_string.h"

namespace sign_on {

void WipeBytes(void* bytes, std::size_t count);
// Wipes the characters and empties the text.
void WipeText(std::string& text);
void WipeText(CString& text);

}  // namespace sign_on

#endif  // SIGN_ON_MODULE_SECRET_WIPE_H_
