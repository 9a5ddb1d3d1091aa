// The few COM calls the system makes: initialising COM or OLE on a thread, and new GUIDs.
//
// There are no COM servers here. Initialising is counted per thread, as COM counts it, so
// that a thread's last uninitialise matches its first initialise; OLE drag and drop is
// served by the window system whether or not OLE was initialised.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_COM_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_COM_H_

#include "win32/types.h"

#define COINIT_APARTMENTTHREADED 0x2u
#define COINIT_MULTITHREADED 0x0u
#define RPC_E_CHANGED_MODE (static_cast<HRESULT>(0x80010106))

// S_OK on the thread's first call, S_FALSE on the later ones; RPC_E_CHANGED_MODE when the
// thread was initialised in the other threading model.
HRESULT CoInitializeEx(void* reserved, DWORD coInit);
inline HRESULT CoInitialize(void* reserved) { return CoInitializeEx(reserved, COINIT_APARTMENTTHREADED); }
void CoUninitialize();
// COM in the single-threaded apartment, as OLE needs it.
HRESULT OleInitialize(void* reserved);
void OleUninitialize();

// A random GUID (RFC 4122 version 4: 122 random bits from the system's random source,
// the version nibble 4 and the variant bits 10). E_POINTER for a null pointer, E_FAIL when
// the random source cannot be read.
HRESULT CoCreateGuid(GUID* guid);

// The text form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (upper-case hex) into `text`,
// which holds `size` characters; the characters written with the terminator (39), or 0
// when it does not fit.
int StringFromGUID2(const GUID& guid, LPWSTR text, int size);

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_COM_H_
