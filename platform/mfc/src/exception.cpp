#include "mfc/exception.h"

#include <atomic>
#include <cstdio>
#include <string>

#include "mfc/framework_strings.h"
#include "text_codec.h"

namespace {

constexpr UINT kUtf8CodePage = 65001;
constexpr int kIdOk = 1;

int WriteErrorToStandardError(LPCTSTR text, UINT /*type*/, UINT /*helpContext*/) {
  const std::string narrow = mfc::detail::Narrow(text == nullptr ? u"" : text, kUtf8CodePage);
  std::fprintf(stderr, "%s\n", narrow.c_str());
  return kIdOk;
}

std::atomic<mfc::ErrorBoxHandler> g_errorBoxHandler{&WriteErrorToStandardError};

// One object per class for the whole process, its message read before any thread sees it.
template <typename Exception>
Exception* SharedException() {
  static Exception* const shared = [] {
    auto* exception = new Exception(FALSE);
    exception->InitString();
    return exception;
  }();
  return shared;
}

}  // namespace

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CSimpleException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CSimpleException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CSimpleException)
IMPLEMENT_DYNAMIC(CUserException, CSimpleException)

CException::CException() : m_bAutoDelete(TRUE) {}

CException::CException(BOOL autoDelete) : m_bAutoDelete(autoDelete) {}

CException::~CException() = default;

void CException::Delete() {
  if (m_bAutoDelete > 0) delete this;
}

BOOL CException::GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext) const {
  if (helpContext != nullptr) *helpContext = 0;
  if (error != nullptr && maxError > 0) error[0] = u'\0';
  return FALSE;
}

int CException::ReportError(UINT type, UINT messageId) {
  TCHAR message[512];
  UINT helpContext = 0;
  CString text;
  if (GetErrorMessage(message, _countof(message), &helpContext)) {
    text = message;
  } else {
    text = mfc::detail::LoadFrameworkString(messageId);
    if (text.IsEmpty()) text = mfc::detail::LoadFrameworkString(mfc::detail::kIdpNoErrorAvailable);
  }
  return g_errorBoxHandler.load()(text, type, helpContext);
}

CSimpleException::CSimpleException() : CSimpleException(TRUE, 0) {}

CSimpleException::CSimpleException(BOOL autoDelete) : CSimpleException(autoDelete, 0) {}

CSimpleException::CSimpleException(BOOL autoDelete, UINT resourceId)
    : CException(autoDelete), m_bInitialized(FALSE), m_bLoaded(FALSE), m_szMessage{}, m_nResourceID(resourceId) {}

CSimpleException::~CSimpleException() = default;

void CSimpleException::InitString() {
  m_bInitialized = TRUE;
  const CString text = mfc::detail::LoadFrameworkString(m_nResourceID);
  m_bLoaded = !text.IsEmpty();
  mfc::detail::CopyMessage(text, m_szMessage, _countof(m_szMessage));
}

BOOL CSimpleException::GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext) const {
  if (helpContext != nullptr) *helpContext = 0;
  if (error == nullptr || maxError == 0) return FALSE;
  // A class that fills m_szMessage itself and leaves the flags cleared still gets the string of
  // its resource ID here: the buffer is meant for its own readers.
  if (!m_bInitialized) const_cast<CSimpleException*>(this)->InitString();
  if (!m_bLoaded) {
    error[0] = u'\0';
    return FALSE;
  }
  return mfc::detail::CopyMessage(m_szMessage, error, maxError);
}

CMemoryException::CMemoryException() : CSimpleException(TRUE, mfc::detail::kIdsMemoryException) {}
CMemoryException::CMemoryException(BOOL autoDelete) : CSimpleException(autoDelete, mfc::detail::kIdsMemoryException) {}
CMemoryException::CMemoryException(BOOL autoDelete, UINT resourceId) : CSimpleException(autoDelete, resourceId) {}
CMemoryException::~CMemoryException() = default;

CNotSupportedException::CNotSupportedException() : CSimpleException(TRUE, mfc::detail::kIdsNotSupportedException) {}
CNotSupportedException::CNotSupportedException(BOOL autoDelete)
    : CSimpleException(autoDelete, mfc::detail::kIdsNotSupportedException) {}
CNotSupportedException::CNotSupportedException(BOOL autoDelete, UINT resourceId)
    : CSimpleException(autoDelete, resourceId) {}
CNotSupportedException::~CNotSupportedException() = default;

CInvalidArgException::CInvalidArgException() : CSimpleException(TRUE, mfc::detail::kIdsInvalidArgException) {}
CInvalidArgException::CInvalidArgException(BOOL autoDelete)
    : CSimpleException(autoDelete, mfc::detail::kIdsInvalidArgException) {}
CInvalidArgException::CInvalidArgException(BOOL autoDelete, UINT resourceId)
    : CSimpleException(autoDelete, resourceId) {}
CInvalidArgException::~CInvalidArgException() = default;

CUserException::CUserException() : CSimpleException(TRUE, 0) {}
CUserException::CUserException(BOOL autoDelete) : CSimpleException(autoDelete, 0) {}
CUserException::CUserException(BOOL autoDelete, UINT resourceId) : CSimpleException(autoDelete, resourceId) {}
CUserException::~CUserException() = default;

void AfxThrowMemoryException() { throw SharedException<CMemoryException>(); }

void AfxThrowNotSupportedException() { throw SharedException<CNotSupportedException>(); }

void AfxThrowInvalidArgException() { throw SharedException<CInvalidArgException>(); }

void AfxThrowUserException() { throw new CUserException; }

namespace mfc {

ErrorBoxHandler SetErrorBoxHandler(ErrorBoxHandler handler) {
  return g_errorBoxHandler.exchange(handler != nullptr ? handler : &WriteErrorToStandardError);
}

}  // namespace mfc
