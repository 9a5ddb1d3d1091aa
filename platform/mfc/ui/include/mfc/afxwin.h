// The MFC window layer in one include: windows, message maps, the application, dialogs
// and data exchange, resources, menus, GDI wrappers, the control classes, frames,
// documents, views and printing. The feature pack is in mfc/afxcontrolbars.h.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_AFXWIN_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_AFXWIN_H_

#include "mfc/cmd_target.h"
#include "mfc/command_line_info.h"
#include "mfc/common_controls.h"
#include "mfc/common_dialogs.h"
#include "mfc/controls.h"
#include "mfc/ctrl_view.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/debug.h"
#include "mfc/dialog.h"
#include "mfc/doc_template.h"
#include "mfc/document.h"
#include "mfc/frame_wnd.h"
#include "mfc/framework_ids.h"
#include "mfc/gdi_objects.h"
#include "mfc/geometry.h"
#include "mfc/image_list.h"
#include "mfc/mdi.h"
#include "mfc/menu.h"
#include "mfc/message_map.h"
#include "mfc/ole_init.h"
#include "mfc/printing.h"
#include "mfc/resources.h"
#include "mfc/scroll_view.h"
#include "mfc/splitter.h"
#include "mfc/view.h"
#include "mfc/wait_cursor.h"
#include "mfc/win_app.h"
#include "mfc/wnd.h"
#include "win32/message_box.h"

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_AFXWIN_H_
