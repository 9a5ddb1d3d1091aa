#include "torviapi/api_reply_handles.h"

#include <cstring>

namespace {

template <size_t N>
std::string TextOf(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

}  // namespace

void CAPISymbolDetailsHandle::DoHandle() {
  const auto* reply = dynamic_cast<const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP*>(m_pAPIStruct);
  if (!reply)
    return;
  symbol_ = TextOf(reply->Symbol);
  dec_in_premium_ = reply->DecInPremium;
  ats_code_ = TextOf(reply->ATSCode);
}
