#include "mfc/framework_strings.h"

#include <algorithm>
#include <iterator>

#include "mfc/resource_handle.h"
#include "win32/path_map.h"

namespace mfc::detail {
namespace {

struct BuiltInString {
  UINT id;
  const char16_t* text;
};

constexpr BuiltInString kBuiltInStrings[] = {
    {kIdsUnnamedFile, u"an unnamed file"},
    {kIdpNoErrorAvailable, u"No error message is available."},
    {kIdsMemoryException, u"Out of memory."},
    {kIdsNotSupportedException, u"An unsupported operation was attempted."},
    {kIdsInvalidArgException, u"Encountered an improper argument."},
    {kIdpFileNone + 0, u"No error occurred."},
    {kIdpFileNone + 1, u"An unknown error occurred while accessing %1."},
    {kIdpFileNone + 2, u"%1 was not found."},
    {kIdpFileNone + 3, u"%1 contains an incorrect path."},
    {kIdpFileNone + 4, u"%1 could not be opened because there are too many open files."},
    {kIdpFileNone + 5, u"Access to %1 was denied."},
    {kIdpFileNone + 6, u"An incorrect file handle was associated with %1."},
    {kIdpFileNone + 7, u"%1 could not be removed because it is the current directory."},
    {kIdpFileNone + 8, u"%1 could not be created because the directory is full."},
    {kIdpFileNone + 9, u"Seek failed on %1."},
    {kIdpFileNone + 10, u"A hardware I/O error was reported while accessing %1."},
    {kIdpFileNone + 11, u"A sharing violation occurred while accessing %1."},
    {kIdpFileNone + 12, u"A locking violation occurred while accessing %1."},
    {kIdpFileNone + 13, u"Disk full while accessing %1."},
    {kIdpFileNone + 14, u"An attempt was made to access %1 past its end."},
    {kIdpArchiveNone + 0, u"No error occurred."},
    {kIdpArchiveNone + 1, u"An unknown error occurred while accessing %1."},
    {kIdpArchiveNone + 2, u"An attempt was made to write to the reading %1."},
    {kIdpArchiveNone + 3, u"An attempt was made to access %1 past its end."},
    {kIdpArchiveNone + 4, u"An attempt was made to read from the writing %1."},
    {kIdpArchiveNone + 5, u"%1 has a bad format."},
    {kIdpArchiveNone + 6, u"%1 contained an unexpected object."},
    {kIdpArchiveNone + 7, u"%1 contains an incorrect schema."},
    {kIdpArchiveNone + 8, u"The buffer of %1 is full."},
    {kIdpParseInt, u"Please enter an integer."},
    {kIdpParseReal, u"Please enter a number."},
    {kIdpParseIntRange, u"Please enter an integer between %1 and %2."},
    {kIdpParseRealRange, u"Please enter a number between %1 and %2."},
    {kIdpParseStringSize, u"Please enter no more than %1 characters."},
    {kIdsUntitled, u"Untitled"},
    {kIdpFailedToOpenDoc, u"Failed to open document %1."},
    {kIdpFailedToSaveDoc, u"Failed to save document %1."},
    {kIdpAskToSave, u"Save changes to %1?"},
};

}  // namespace

CString LoadFrameworkString(UINT id) {
  CString text;
  if (id != 0 && text.LoadString(AfxGetResourceHandle(), id)) return text;
  const auto found = std::find_if(std::begin(kBuiltInStrings), std::end(kBuiltInStrings),
                                  [id](const BuiltInString& entry) { return entry.id == id; });
  return found == std::end(kBuiltInStrings) ? CString() : CString(found->text);
}

CString LoadStringOrBuiltIn(UINT id, std::span<const FrameworkText> built_in) {
  CString text;
  if (text.LoadString(id)) return text;
  const auto found =
      std::find_if(built_in.begin(), built_in.end(), [id](const FrameworkText& entry) { return entry.id == id; });
  return found == built_in.end() ? CString() : CString(found->text);
}

CString MessageFileName(const CString& file) {
  if (file.IsEmpty()) return LoadFrameworkString(kIdsUnnamedFile);
  return CString(win32::ToShownPath(file.GetString()).c_str());
}

CString FormatFrameworkString(UINT id, const CString& argument) {
  CString text = LoadFrameworkString(id);
  text.Replace(u"%1", argument);
  return text;
}

BOOL CopyMessage(const CString& text, LPTSTR buffer, UINT bufferLength) {
  if (buffer == nullptr || bufferLength == 0) return FALSE;
  const UINT length = std::min<UINT>(static_cast<UINT>(text.GetLength()), bufferLength - 1);
  std::copy_n(text.GetString(), length, buffer);
  buffer[length] = u'\0';
  return TRUE;
}

}  // namespace mfc::detail
