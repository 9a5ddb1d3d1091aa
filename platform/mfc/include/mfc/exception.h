// The framework's exceptions. They are thrown as pointers (throw new CUserException, or through
// the AfxThrow functions) and the catcher disposes of them with Delete(), which frees an object
// made with new and leaves a static or stack object alone (m_bAutoDelete).
//
// CMemoryException, CNotSupportedException and CInvalidArgException are thrown as shared static
// objects, as memory may be short when they are needed; Delete() does nothing for them.

#ifndef PLATFORM_MFC_INCLUDE_MFC_EXCEPTION_H_
#define PLATFORM_MFC_INCLUDE_MFC_EXCEPTION_H_

#include "mfc/c_string.h"
#include "mfc/object.h"

class CException : public CObject {
  DECLARE_DYNAMIC(CException)

 public:
  CException();
  explicit CException(BOOL autoDelete);
  ~CException() override = 0;

  void Delete();

  // Copies the message into the buffer (cut to fit, always terminated) and returns TRUE, or
  // returns FALSE with an empty buffer when the exception has no message.
  virtual BOOL GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext = nullptr) const;
  // Shows the message in an error box (see mfc::SetErrorBoxHandler); without a message, the
  // string messageId, or a general "no message" text. Returns the box's answer.
  virtual int ReportError(UINT type = 0, UINT messageId = 0);

  BOOL m_bAutoDelete;
};

// A message read from the framework's string table on first use.
class CSimpleException : public CException {
  DECLARE_DYNAMIC(CSimpleException)

 public:
  CSimpleException();
  explicit CSimpleException(BOOL autoDelete);
  CSimpleException(BOOL autoDelete, UINT resourceId);
  ~CSimpleException() override;

  void InitString();
  BOOL GetErrorMessage(LPTSTR error, UINT maxError, UINT* helpContext = nullptr) const override;

 protected:
  BOOL m_bInitialized;
  BOOL m_bLoaded;
  TCHAR m_szMessage[128];
  UINT m_nResourceID;
};

class CMemoryException : public CSimpleException {
  DECLARE_DYNAMIC(CMemoryException)

 public:
  CMemoryException();
  explicit CMemoryException(BOOL autoDelete);
  CMemoryException(BOOL autoDelete, UINT resourceId);
  ~CMemoryException() override;
};

class CNotSupportedException : public CSimpleException {
  DECLARE_DYNAMIC(CNotSupportedException)

 public:
  CNotSupportedException();
  explicit CNotSupportedException(BOOL autoDelete);
  CNotSupportedException(BOOL autoDelete, UINT resourceId);
  ~CNotSupportedException() override;
};

class CInvalidArgException : public CSimpleException {
  DECLARE_DYNAMIC(CInvalidArgException)

 public:
  CInvalidArgException();
  explicit CInvalidArgException(BOOL autoDelete);
  CInvalidArgException(BOOL autoDelete, UINT resourceId);
  ~CInvalidArgException() override;
};

// Thrown to end an operation after the user has been told why; it has no message of its own.
class CUserException : public CSimpleException {
  DECLARE_DYNAMIC(CUserException)

 public:
  CUserException();
  explicit CUserException(BOOL autoDelete);
  CUserException(BOOL autoDelete, UINT resourceId);
  ~CUserException() override;
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowInvalidArgException();
[[noreturn]] void AfxThrowUserException();

namespace mfc {

// Shows a message for CException::ReportError and returns the answer (IDOK is 1). The user
// interface installs its message box here; until it does, the text goes to the standard error
// stream and the answer is IDOK.
using ErrorBoxHandler = int (*)(LPCTSTR text, UINT type, UINT helpContext);

// Returns the handler it replaces. Call it before other threads report errors.
ErrorBoxHandler SetErrorBoxHandler(ErrorBoxHandler handler);

}  // namespace mfc

#endif  // PLATFORM_MFC_INCLUDE_MFC_EXCEPTION_H_
