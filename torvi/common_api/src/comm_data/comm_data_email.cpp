// The e-mail settings: the current ones the e-mail settings dialog writes when the server
// takes an update, the previous ones, and which of the four changed.
#include "common_api/comm_data.h"

void CCommData::WriteEmailConfigValue(const CString& smtp_server, int authorization, const CString& user_name,
                                      const CString& password) {
  m_CurrentEmailData = {smtp_server, user_name, password, authorization};
}

void CCommData::ReadEmailConfigValue(CString& smtp_server, int& authorization, CString& user_name,
                                     CString& password) const {
  smtp_server = m_CurrentEmailData.smtp_server;
  authorization = m_CurrentEmailData.authorization;
  user_name = m_CurrentEmailData.user_name;
  password = m_CurrentEmailData.password;
}

void CCommData::SetOldEmailData(const CString& smtp_server, int authorization, const CString& user_name,
                                const CString& password) {
  m_OldEmailData = {smtp_server, user_name, password, authorization};
}

void CCommData::CompareEmailData() {
  m_nSMTPServerChanged = m_OldEmailData.smtp_server != m_CurrentEmailData.smtp_server;
  m_nUserNameChanged = m_OldEmailData.user_name != m_CurrentEmailData.user_name;
  m_nPasswordChanged = m_OldEmailData.password != m_CurrentEmailData.password;
  m_nAuthorizationChanged = m_OldEmailData.authorization != m_CurrentEmailData.authorization;
}
