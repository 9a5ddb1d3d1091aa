// The texts of the client information tab's edits and how their texts are fitted to the
// update requests' fields.

#ifndef TORVI_ACCOUNT_SRC_CLIENT_INFO_CLIENT_INFO_EDIT_TEXTS_H_
#define TORVI_ACCOUNT_SRC_CLIENT_INFO_CLIENT_INFO_EDIT_TEXTS_H_

#include <cstddef>

#include "mfc/c_string.h"
#include "win32/types.h"

namespace client_info {

inline constexpr UINT kTooLongText = 13790;
inline constexpr UINT kTooManyEmailsText = 13791;
inline constexpr UINT kNotANumberText = 13792;
inline constexpr UINT kSelectAeTitle = 13793;
inline constexpr UINT kEmailNotSavedText = 13794;

// The longest start of `text` whose bytes in `code_page` fit a field of `size` bytes with
// its terminator; never ends inside a character.
CString CutNarrow(const CString& text, std::size_t size, UINT code_page);
// The longest start of `text` that fits a wide field of `size` units with its terminator.
CString CutWide(const CString& text, std::size_t size);
// At most `chars` characters of `text` (a surrogate pair is one).
CString CutChars(const CString& text, int chars);

}  // namespace client_info

#endif  // TORVI_ACCOUNT_SRC_CLIENT_INFO_CLIENT_INFO_EDIT_TEXTS_H_
