// The framework's own messages: read from the resource module's string table when it has them
// (a language library can translate them), else the built-in English text.

#ifndef PLATFORM_MFC_INCLUDE_MFC_FRAMEWORK_STRINGS_H_
#define PLATFORM_MFC_INCLUDE_MFC_FRAMEWORK_STRINGS_H_

#include <span>

#include "mfc/c_string.h"

namespace mfc::detail {

inline constexpr UINT kIdsUnnamedFile = 0xF000;
inline constexpr UINT kIdpNoErrorAvailable = 0xF001;
inline constexpr UINT kIdsMemoryException = 0xF002;
inline constexpr UINT kIdsNotSupportedException = 0xF003;
inline constexpr UINT kIdsInvalidArgException = 0xF004;
// Followed by one message per CFileException cause, "%1" standing for the file name.
inline constexpr UINT kIdpFileNone = 0xF010;
// Followed by one message per CArchiveException cause.
inline constexpr UINT kIdpArchiveNone = 0xF030;
// Dialog data exchange: a text that is not an integer or a number, one out of its range
// ("%1" and "%2" the limits), one longer than its limit ("%1").
inline constexpr UINT kIdpParseInt = 0xF110;
inline constexpr UINT kIdpParseReal = 0xF111;
inline constexpr UINT kIdpParseIntRange = 0xF112;
inline constexpr UINT kIdpParseRealRange = 0xF113;
inline constexpr UINT kIdpParseStringSize = 0xF114;
// The title of a new document that has no name yet.
inline constexpr UINT kIdsUntitled = 0xE001;
// Documents: opening or saving failed ("%1" the file), and the question before changes
// are lost ("%1" the document's title).
inline constexpr UINT kIdpFailedToOpenDoc = 0xF100;
inline constexpr UINT kIdpFailedToSaveDoc = 0xF101;
inline constexpr UINT kIdpAskToSave = 0xF102;

// Empty for an ID that is neither in the resource module nor built in.
CString LoadFrameworkString(UINT id);

// A string of one of the framework's own tables: the resource chain's (a language
// library's translation) when it has it, else the table's built-in text; empty for neither.
struct FrameworkText {
  UINT id;
  const char16_t* text;
};
CString LoadStringOrBuiltIn(UINT id, std::span<const FrameworkText> built_in);

// A file's name as a message shows it: "an unnamed file" for none, else the path the way a
// person on this system reads one (win32::ToShownPath), whatever form the code built it in.
CString MessageFileName(const CString& file);

// The message with every "%1" replaced by the argument.
CString FormatFrameworkString(UINT id, const CString& argument);

// Copies text into a caller's buffer, cut to fit and terminated. FALSE for a missing buffer.
BOOL CopyMessage(const CString& text, LPTSTR buffer, UINT bufferLength);

}  // namespace mfc::detail

#endif  // PLATFORM_MFC_INCLUDE_MFC_FRAMEWORK_STRINGS_H_
