// The MFC window layer in one include: windows, message maps, the application, dialogs
// and data exchange, resources, menus, GDI wrappers and the control classes.
#pragma once

#include "mfc/cmd_target.h"
#include "mfc/common_controls.h"
#include "mfc/common_dialogs.h"
#include "mfc/controls.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/debug.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "mfc/geometry.h"
#include "mfc/image_list.h"
#include "mfc/menu.h"
#include "mfc/message_map.h"
#include "mfc/resources.h"
#include "mfc/win_app.h"
#include "mfc/wnd.h"
#include "win32/message_box.h"
