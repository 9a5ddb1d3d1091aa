// uiLayout::IUIModule: the module object that a chart module's factory returns. It manages
// one CUiBase, handed to it at construction: registering the module on a host window
// registers that object, and deleting the module (through this interface) destroys it.
// On the host window's thread.

#ifndef PLATFORM_KITS_LAYOUT_INCLUDE_LAYOUT_UI_MODULE_H_
#define PLATFORM_KITS_LAYOUT_INCLUDE_LAYOUT_UI_MODULE_H_

#include "layout/ui_base.h"

namespace uiLayout {

class IUIModule {
 public:
  // The module owns `pUiBase` (may be null: then nothing registers).
  explicit IUIModule(CUiBase* pUiBase = nullptr) : m_pUiBase(pUiBase) {}
  IUIModule(const IUIModule&) = delete;
  IUIModule& operator=(const IUIModule&) = delete;
  virtual ~IUIModule();

  // What the managed object's RegistWindow / UnregistWindow answer; 0 without one.
  virtual int RegisterModule(HWND hWnd);
  virtual int UnRegisterModule(HWND hWnd);

 protected:
  // Registers (nRegister non-zero) or unregisters the managed object on the window.
  virtual int SetModule(HWND hWnd, int nRegister);

  CUiBase* m_pUiBase;
};

}  // namespace uiLayout

#endif  // PLATFORM_KITS_LAYOUT_INCLUDE_LAYOUT_UI_MODULE_H_
