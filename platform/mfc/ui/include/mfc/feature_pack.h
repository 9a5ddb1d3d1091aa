// The feature pack's ribbon, status bar, looks and controls in one include.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_FEATURE_PACK_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_FEATURE_PACK_H_

#include "mfc/edit_browse_ctrl.h"
#include "mfc/mfc_button.h"
#include "mfc/mfc_header_ctrl.h"
#include "mfc/property_sheet.h"
#include "mfc/ribbon/ribbon_bar.h"
#include "mfc/ribbon/ribbon_edit.h"
#include "mfc/ribbon/ribbon_panel_menu.h"
#include "mfc/ribbon/ribbon_status_bar.h"
#include "mfc/ribbon/ribbon_strings.h"
#include "mfc/tasks_pane.h"
#include "mfc/toolbar_images.h"
#include "mfc/visual_manager.h"

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_FEATURE_PACK_H_
