// A text of the language resource libraries as a CString; empty when it exists nowhere.

#ifndef TORVI_COMMON_API_SRC_TEXTS_RES_TEXT_H_
#define TORVI_COMMON_API_SRC_TEXTS_RES_TEXT_H_

#include "config_store/res_mgr.h"
#include "mfc/c_string.h"

namespace common_api {

inline CString ResText(UINT id) {
  WCHAR text[CResMgr::kResStringBufferChars] = {};
  CResMgr::GetInstance()->LoadResString(id, text);
  return CString(text);
}

}  // namespace common_api

#endif  // TORVI_COMMON_API_SRC_TEXTS_RES_TEXT_H_
