// CAPIException: a server error reply, thrown out of a request handle's callback.
//
// A reply callback that receives an error record throws `new CAPIException(ErrNo)`; the
// layer that invoked the callback catches the pointer, reads the number and frees the
// exception with Delete() (it is auto-deleting). Only this exception carries server error
// numbers; the framework's other exceptions pass through unaffected.
//
// The message text "ErroNO: <number>" lives in the base class's buffer and is read from
// there (GetErrorText); the base's resource flags stay cleared, as the framework's string
// look-up knows no such text.
//
// One of the shared protocol headers (torvi_protocol): every library that throws or catches
// it carries its own copy. Users link the MFC layer.

#ifndef TORVI_PROTOCOL_INCLUDE_TORVIAPI_API_EXCEPTION_H_
#define TORVI_PROTOCOL_INCLUDE_TORVIAPI_API_EXCEPTION_H_

#include "mfc/exception.h"
#include "mfc/runtime_class.h"
#include "win32/format.h"

class CAPIException : public CSimpleException {
  DECLARE_DYNAMIC(CAPIException)

 public:
  explicit CAPIException(int error_no) : CSimpleException(TRUE), m_nErrorNo(error_no) {
    swprintf_s(m_szMessage, u"ErroNO: %d", error_no);
  }

  int GetErrorNo() const { return m_nErrorNo; }
  // "ErroNO: <number>"; valid while the exception lives.
  LPCTSTR GetErrorText() const { return m_szMessage; }

 private:
  int m_nErrorNo;
};

inline const CRuntimeClass CAPIException::classCAPIException = {
    "CAPIException", static_cast<int>(sizeof(CAPIException)), AFX_NO_SCHEMA, nullptr,
    const_cast<CRuntimeClass*>(&CSimpleException::classCSimpleException)};

inline CRuntimeClass* CAPIException::GetThisClass() {
  return const_cast<CRuntimeClass*>(&CAPIException::classCAPIException);
}

inline CRuntimeClass* CAPIException::GetRuntimeClass() const { return GetThisClass(); }

#endif  // TORVI_PROTOCOL_INCLUDE_TORVIAPI_API_EXCEPTION_H_
