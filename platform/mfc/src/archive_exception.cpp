/*
 * Builds the text for a failed archive operation by turning the stored cause into a framework
 * string resource filled in with the file name.
 */
#include "mfc/archive_exception.h"

#include "mfc/framework_strings.h"

IMPLEMENT_DYNAMIC(CArchiveException, CException)

CArchiveException::CArchiveException(int cause, LPCTSTR archiveName) : m_cause(cause), m_strFileName(archiveName) {}

CArchiveException::~CArchiveException() = default;

BOOL CArchiveException::GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext) const {
  if (helpContext != nullptr) *helpContext = 0;
  const CString fileName = mfc::detail::MessageFileName(m_strFileName);
  // The cause becomes an offset from the first archive message ID, so values outside none to
  // bufferFull fall back to genericException.
  const int cause = (m_cause >= none && m_cause <= bufferFull) ? m_cause : genericException;
  return mfc::detail::CopyMessage(mfc::detail::FormatFrameworkString(mfc::detail::kIdpArchiveNone + cause, fileName),
                                  error, maxError);
}

void AfxThrowArchiveException(int cause, LPCTSTR archiveName) { throw new CArchiveException(cause, archiveName); }
