// Finding resources through the resource chain (mfc/resource_handle.h): the first module
// that holds the resource, in chain order.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_RESOURCES_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_RESOURCES_H_

#include "mfc/resource_handle.h"
#include "win32/resource_table.h"

// The module holding resource `name` of `type` (RT_DIALOG, RT_MENU, RT_BITMAP, RT_ICON,
// RT_ACCELERATOR, RT_STRING: the string's ID as name); the resource handle when no
// module of the chain has it.
HINSTANCE AfxFindResourceHandle(LPCWSTR name, LPCWSTR type);

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_RESOURCES_H_
