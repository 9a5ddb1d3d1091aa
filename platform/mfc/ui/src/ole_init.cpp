#include "mfc/ole_init.h"

#include "mfc/common_controls.h"
#include "win32/com.h"
#include "win32/module.h"

BOOL AfxOleInit() {
  thread_local bool initialised = false;
  if (initialised) return TRUE;
  initialised = SUCCEEDED(OleInitialize(nullptr));
  return initialised ? TRUE : FALSE;
}

void AfxEnableControlContainer() {}

BOOL AfxInitRichEdit2() {
  // Loaded once and kept, as the framework does: its classes stay registered.
  static const HMODULE rich_edit = ::LoadLibraryW(u"RICHED20.DLL");
  return rich_edit != nullptr ? TRUE : FALSE;
}
