/*
 * Copies a symbol details answer into the handle; a missing or differently typed record leaves the
 * fields unchanged.
 */
#include "torviapi/api_reply_handles.h"

#include <cstring>

#include "torviapi/packed_fields.h"

void CAPISymbolDetailsHandle::DoHandle() {
  const auto* reply = dynamic_cast<const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP*>(m_pAPIStruct);
  if (!reply) return;
  symbol_ = TextOf(reply->Symbol);
  dec_in_premium_ = reply->DecInPremium;
  ats_code_ = TextOf(reply->ATSCode);
}
