// The MFC window layer in one include: windows, message maps, the application, dialogs
// and data exchange, resources, menus, GDI wrappers, the control classes, frames,
// documents, views and printing. The feature pack is in mfc/afxcontrolbars.h.
#pragma once

#include "mfc/cmd_target.h"
#include "mfc/common_controls.h"
#include "mfc/common_dialogs.h"
#include "mfc/controls.h"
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
#include "mfc/printing.h"
#include "mfc/resources.h"
#include "mfc/view.h"
#include "mfc/win_app.h"
#include "mfc/wnd.h"
#include "win32/message_box.h"
