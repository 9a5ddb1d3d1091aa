#include "torvi/client_message_data.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "torviapi/trade_push_records.h"
#include "win32/code_page.h"

namespace {

constexpr std::size_t kTimeStampDigits = 14;

template <std::size_t N>
std::size_t BoundedLength(const char (&field)[N]) {
  return static_cast<std::size_t>(std::find(field, field + N, '\0') - field);
}

template <std::size_t N>
CString WideField(const WCHAR (&field)[N]) {
  const std::size_t length = static_cast<std::size_t>(std::find(field, field + N, u'\0') - field);
  return CString(field, static_cast<int>(length));
}

CString AnsiField(const char* field, std::size_t length) {
  return CString(win32::MultiByteToWide(std::string_view(field, length), CP_ACP).c_str());
}

}  // namespace

ClientMessageData::ClientMessageData(const tagCLIENT_ONLINE_PUSH_RSP& push)
    : m_strRequestBy(AnsiField(push.RequestBy, BoundedLength(push.RequestBy))),
      m_strTimeStamp(AnsiField(push.TimeStamp, std::min(BoundedLength(push.TimeStamp), kTimeStampDigits))),
      m_strSubject(WideField(push.Subject)),
      m_strMessage(WideField(push.Message2Client)),
      m_nPromptMsgNow(push.PromptMsgNow) {}
