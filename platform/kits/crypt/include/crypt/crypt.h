// The outside crypt library as the system calls it: the text cipher of saved user names and
// registry values, and the PIN digests.
#pragma once

#include "crypt/digest.h"
#include "crypt/text_cipher.h"
