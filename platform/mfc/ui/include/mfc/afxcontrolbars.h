// The feature pack in one include: its frames and MDI tabs, docking panes, tab control,
// settings store, context menus and registered messages.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_AFXCONTROLBARS_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_AFXCONTROLBARS_H_

#include "mfc/afxwin.h"
#include "mfc/context_menu_manager.h"
#include "mfc/docking/auto_hide_bar.h"
#include "mfc/docking/base_pane.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/docking/docking_manager.h"
#include "mfc/docking/pane_dialog.h"
#include "mfc/docking/pane_divider.h"
#include "mfc/docking/pane_frame_wnd.h"
#include "mfc/frame_wnd_ex.h"
#include "mfc/mdi_ex.h"
#include "mfc/menu_images.h"
#include "mfc/registered_messages.h"
#include "mfc/settings_store.h"
#include "mfc/tab_ctrl_ex.h"
#include "mfc/tab_view.h"
#include "mfc/toolbar.h"
#include "mfc/tooltip_manager.h"
#include "mfc/windows_manager_dialog.h"

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_AFXCONTROLBARS_H_
