// The outside crypt library as the system calls it: the text cipher of saved user names and
// registry values, and the PIN digests.

#ifndef PLATFORM_KITS_CRYPT_INCLUDE_CRYPT_CRYPT_H_
#define PLATFORM_KITS_CRYPT_INCLUDE_CRYPT_CRYPT_H_

#include "crypt/digest.h"
#include "crypt/text_cipher.h"

#endif  // PLATFORM_KITS_CRYPT_INCLUDE_CRYPT_CRYPT_H_
