// The OLE start-up calls of an application's InitInstance. OLE here is COM initialised
// on the thread (win32/com.h) and the window system's drag and drop; there are no OLE
// controls to contain, so enabling the container changes nothing.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_OLE_INIT_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_OLE_INIT_H_

#include "win32/types.h"

// Initialises OLE on the calling thread once (later calls answer TRUE too); FALSE when
// it cannot be initialised.
BOOL AfxOleInit();
void AfxEnableControlContainer();

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_OLE_INIT_H_
