// CFileException: a failed file operation, with the cause, the system's error code and the file.

#ifndef PLATFORM_MFC_INCLUDE_MFC_FILE_EXCEPTION_H_
#define PLATFORM_MFC_INCLUDE_MFC_FILE_EXCEPTION_H_

#include "mfc/exception.h"

class CFileException : public CException {
  DECLARE_DYNAMIC(CFileException)

 public:
  enum {
    none,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile
  };

  explicit CFileException(int cause = CFileException::none, LONG osError = -1, LPCTSTR fileName = nullptr);
  ~CFileException() override;

  // The cause for a Win32 error code (GetLastError) or a C library errno value.
  static int OsErrorToException(LONG osError);
  static int ErrnoToException(int errnoValue);
  // Both return without throwing for the code 0.
  static void ThrowOsError(LONG osError, LPCTSTR fileName = nullptr);
  static void ThrowErrno(int errnoValue, LPCTSTR fileName = nullptr);

  // "<file> was not found." and the like; an exception without a file name says "an unnamed
  // file".
  BOOL GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext = nullptr) const override;

  int m_cause;
  LONG m_lOsError;
  CString m_strFileName;
};

[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, LPCTSTR fileName = nullptr);

#endif  // PLATFORM_MFC_INCLUDE_MFC_FILE_EXCEPTION_H_
