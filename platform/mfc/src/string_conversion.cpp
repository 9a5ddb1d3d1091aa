/*
 * Converts or copies text into a string owned by the object; a null input is stored as an empty
 * string with a flag that tells the two apart.
 */
#include "mfc/string_conversion.h"

#include <string_view>

CW2A::CW2A(LPCWSTR text, UINT codePage)
    : text_(text == nullptr ? std::string() : win32::WideToMultiByte(text, codePage)), isNull_(text == nullptr) {}

CA2W::CA2W(LPCSTR text, UINT codePage)
    : text_(text == nullptr ? std::u16string() : win32::MultiByteToWide(text, codePage)), isNull_(text == nullptr) {}

CW2W::CW2W(LPCWSTR text, UINT /*codePage*/)
    : text_(text == nullptr ? std::u16string() : std::u16string(text)), isNull_(text == nullptr) {}
