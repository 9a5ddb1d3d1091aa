// The display texts of the alert enumerations, from the language libraries.
#include "config_store/res_mgr.h"
#include "price_alarm/price_alert_core.h"

namespace {

// The buffer starts zeroed, so an ID for which nothing is written gives an empty text.
CString AlertResText(UINT id) {
  WCHAR buffer[CResMgr::kResStringBufferChars] = {};
  CResMgr::GetInstance()->LoadResString(id, buffer);
  return CString(buffer);
}

}  // namespace

// The resource IDs do not follow the status values by a fixed offset (0 is 25025, 1 is 25034, 2 is
// 25037), so each status needs its own case.
CString CPriceAlertCore::GetStatusStr(int status) {
  switch (status) {
    case korvane_common::AlertStatusStopped:
      return AlertResText(25025);
    case korvane_common::AlertStatusRunning:
      return AlertResText(25034);
    case korvane_common::AlertStatusDone:
      return AlertResText(25037);
    case korvane_common::AlertStatusCancelled:
      return AlertResText(25038);
    case korvane_common::AlertStatusDeleted:
      return AlertResText(25039);
    default:
      return CString();
  }
}

// Side 0 is a real choice, so a new record shows text 25029, not an empty one.
CString CPriceAlertCore::GetSideStr(int side) {
  switch (side) {
    case korvane_common::AlertSideLast:
      return AlertResText(25029);
    case korvane_common::AlertSideBid:
      return AlertResText(25030);
    case korvane_common::AlertSideAsk:
      return AlertResText(25031);
    default:
      return CString();
  }
}

CString CPriceAlertCore::GetActionStr(int action) {
  switch (action) {
    case korvane_common::AlertActionSoundAndPopup:
      // Joins the texts of actions 1 and 2, pop-up first, with a comma and no space.
      return AlertResText(25032) + CString(u",") + AlertResText(25033);
    case korvane_common::AlertActionPopup:
      return AlertResText(25032);
    case korvane_common::AlertActionSound:
      return AlertResText(25033);
    default:
      return CString();
  }
}
