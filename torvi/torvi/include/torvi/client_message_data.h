// ClientMessageData: one client notice as the main frame queues and shows it, copied from
// a client-online push record (the record is not kept). Read on the UI thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_CLIENT_MESSAGE_DATA_H_
#define TORVI_TORVI_INCLUDE_TORVI_CLIENT_MESSAGE_DATA_H_

#include "mfc/c_string.h"

struct tagCLIENT_ONLINE_PUSH_RSP;

class ClientMessageData {
 public:
  // Texts are read within their fields, terminated or not; the time is the first 14
  // characters of the record's time stamp (year to second).
  explicit ClientMessageData(const tagCLIENT_ONLINE_PUSH_RSP& push);
  virtual ~ClientMessageData() = default;

  CString GetRequestBy() const { return m_strRequestBy; }
  CString GetTimeStamp() const { return m_strTimeStamp; }
  CString GetSubject() const { return m_strSubject; }
  CString GetMessage() const { return m_strMessage; }
  // 1: shown at once; otherwise queued until the user asks for it.
  int GetPromptMsgNow() const { return m_nPromptMsgNow; }

 private:
  CString m_strRequestBy;
  CString m_strTimeStamp;
  CString m_strSubject;
  CString m_strMessage;
  int m_nPromptMsgNow = 0;
};

#endif  // TORVI_TORVI_INCLUDE_TORVI_CLIENT_MESSAGE_DATA_H_
