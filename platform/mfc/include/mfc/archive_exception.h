// CArchiveException: an archive that cannot be read or written as asked.

#ifndef PLATFORM_MFC_INCLUDE_MFC_ARCHIVE_EXCEPTION_H_
#define PLATFORM_MFC_INCLUDE_MFC_ARCHIVE_EXCEPTION_H_

#include "mfc/exception.h"

// Carries one cause code from its enum together with the archive's name, both public so that a
// handler can read them. The free function below takes the same pair and never returns, so
// statements after a call to it are not reached.
class CArchiveException : public CException {
  DECLARE_DYNAMIC(CArchiveException)

 public:
  enum { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema, bufferFull };

  explicit CArchiveException(int cause = CArchiveException::none, LPCTSTR archiveName = nullptr);
  ~CArchiveException() override;

  BOOL GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext = nullptr) const override;

  int m_cause;
  CString m_strFileName;
};

[[noreturn]] void AfxThrowArchiveException(int cause, LPCTSTR archiveName = nullptr);

#endif  // PLATFORM_MFC_INCLUDE_MFC_ARCHIVE_EXCEPTION_H_
