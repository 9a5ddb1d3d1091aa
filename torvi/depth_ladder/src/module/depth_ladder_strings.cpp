/*
 * Looks a text up in the resource manager first and falls back to the module's own string table
 * when that returns 0.
 */
#include "module/depth_ladder_strings.h"

#include "common_api/position_mode.h"
#include "config_store/res_mgr.h"
#include "depth_ladder/depth_ladder_exports.h"
#include "win32/string_table.h"

namespace depth_ladder {

CString LoadLadderString(UINT id) {
  WCHAR buffer[CResMgr::kResStringBufferChars] = {};
  if (CResMgr::GetInstance()->LoadResString(id, buffer) != 0) return CString(buffer);
  return CString(win32::FindStringResource(DepthLadderModule::GetInstance(), id));
}

CPositionMode& PositionModel() {
  // Never deleted, so no static destructor runs on it at unload.
  static CPositionMode* const model = new CPositionMode;
  return *model;
}

}  // namespace depth_ladder
