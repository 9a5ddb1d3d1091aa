#include "mfc/file_exception.h"

#include <algorithm>
#include <cerrno>
#include <iterator>

#include "mfc/framework_strings.h"

namespace {

struct ErrorCause {
  LONG code;
  int cause;
};

// Win32 error codes the file layer reports, by the cause a user is shown.
constexpr ErrorCause kOsErrorCauses[] = {
    {0, CFileException::none},
    {2, CFileException::fileNotFound},        // ERROR_FILE_NOT_FOUND
    {3, CFileException::badPath},             // ERROR_PATH_NOT_FOUND
    {4, CFileException::tooManyOpenFiles},    // ERROR_TOO_MANY_OPEN_FILES
    {5, CFileException::accessDenied},        // ERROR_ACCESS_DENIED
    {6, CFileException::fileNotFound},        // ERROR_INVALID_HANDLE
    {12, CFileException::accessDenied},       // ERROR_INVALID_ACCESS
    {15, CFileException::badPath},            // ERROR_INVALID_DRIVE
    {16, CFileException::removeCurrentDir},   // ERROR_CURRENT_DIRECTORY
    {17, CFileException::badPath},            // ERROR_NOT_SAME_DEVICE
    {18, CFileException::fileNotFound},       // ERROR_NO_MORE_FILES
    {19, CFileException::accessDenied},       // ERROR_WRITE_PROTECT
    {21, CFileException::hardIO},             // ERROR_NOT_READY
    {23, CFileException::hardIO},             // ERROR_CRC
    {25, CFileException::badSeek},            // ERROR_SEEK
    {29, CFileException::accessDenied},       // ERROR_WRITE_FAULT
    {30, CFileException::badSeek},            // ERROR_READ_FAULT
    {32, CFileException::sharingViolation},   // ERROR_SHARING_VIOLATION
    {33, CFileException::lockViolation},      // ERROR_LOCK_VIOLATION
    {38, CFileException::endOfFile},          // ERROR_HANDLE_EOF
    {39, CFileException::diskFull},           // ERROR_HANDLE_DISK_FULL
    {80, CFileException::accessDenied},       // ERROR_FILE_EXISTS
    {82, CFileException::accessDenied},       // ERROR_CANNOT_MAKE
    {112, CFileException::diskFull},          // ERROR_DISK_FULL
    {123, CFileException::badPath},           // ERROR_INVALID_NAME
    {131, CFileException::badSeek},           // ERROR_NEGATIVE_SEEK
    {145, CFileException::removeCurrentDir},  // ERROR_DIR_NOT_EMPTY
    {161, CFileException::badPath},           // ERROR_BAD_PATHNAME
    {167, CFileException::lockViolation},     // ERROR_LOCK_FAILED
    {183, CFileException::accessDenied},      // ERROR_ALREADY_EXISTS
    {206, CFileException::badPath},           // ERROR_FILENAME_EXCED_RANGE
    {267, CFileException::badPath},           // ERROR_DIRECTORY
};

constexpr ErrorCause kErrnoCauses[] = {
    {EPERM, CFileException::accessDenied},
    {ENOENT, CFileException::fileNotFound},
    {EIO, CFileException::hardIO},
    {EBADF, CFileException::invalidFile},
    {EACCES, CFileException::accessDenied},
    {EEXIST, CFileException::accessDenied},
    {ENOTDIR, CFileException::badPath},
    {EISDIR, CFileException::accessDenied},
    {EMFILE, CFileException::tooManyOpenFiles},
    {ENFILE, CFileException::tooManyOpenFiles},
    {ENOSPC, CFileException::diskFull},
    {ESPIPE, CFileException::badSeek},
    {EROFS, CFileException::accessDenied},
    {ENAMETOOLONG, CFileException::badPath},
    {ENOTEMPTY, CFileException::removeCurrentDir},
    {EDEADLK, CFileException::lockViolation},
};

template <size_t N>
int LookUpCause(const ErrorCause (&table)[N], LONG code) {
  const auto found =
      std::find_if(std::begin(table), std::end(table), [code](const ErrorCause& entry) { return entry.code == code; });
  return found == std::end(table) ? CFileException::genericException : found->cause;
}

}  // namespace

IMPLEMENT_DYNAMIC(CFileException, CException)

CFileException::CFileException(int cause, LONG osError, LPCTSTR fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}

CFileException::~CFileException() = default;

int CFileException::OsErrorToException(LONG osError) { return LookUpCause(kOsErrorCauses, osError); }

int CFileException::ErrnoToException(int errnoValue) {
  return errnoValue == 0 ? none : LookUpCause(kErrnoCauses, errnoValue);
}

void CFileException::ThrowOsError(LONG osError, LPCTSTR fileName) {
  if (osError != 0) AfxThrowFileException(OsErrorToException(osError), osError, fileName);
}

void CFileException::ThrowErrno(int errnoValue, LPCTSTR fileName) {
  if (errnoValue != 0) AfxThrowFileException(ErrnoToException(errnoValue), errnoValue, fileName);
}

BOOL CFileException::GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext) const {
  if (helpContext != nullptr) *helpContext = 0;
  const CString fileName = mfc::detail::MessageFileName(m_strFileName);
  const int cause = (m_cause >= none && m_cause <= endOfFile) ? m_cause : genericException;
  return mfc::detail::CopyMessage(mfc::detail::FormatFrameworkString(mfc::detail::kIdpFileNone + cause, fileName),
                                  error, maxError);
}

void AfxThrowFileException(int cause, LONG osError, LPCTSTR fileName) {
  throw new CFileException(cause, osError, fileName);
}
