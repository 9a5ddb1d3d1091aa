// A text of the language library in use, as the controls show it.

#ifndef TORVI_SHARED_CONTROLS_SRC_MODULE_LANGUAGE_TEXT_H_
#define TORVI_SHARED_CONTROLS_SRC_MODULE_LANGUAGE_TEXT_H_

#include "config_store/res_mgr.h"
#include "mfc/c_string.h"
#include "win32/types.h"

namespace shared_controls {

inline CString LanguageText(UINT id) {
  WCHAR buffer[CResMgr::kResStringBufferChars] = {};
  CResMgr::GetInstance()->LoadResString(id, buffer);
  return CString(buffer);
}

}  // namespace shared_controls

#endif  // TORVI_SHARED_CONTROLS_SRC_MODULE_LANGUAGE_TEXT_H_
