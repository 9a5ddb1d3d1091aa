#include "layout/ui_module.h"

namespace uiLayout {

IUIModule::~IUIModule() { delete m_pUiBase; }

int IUIModule::RegisterModule(HWND hWnd) { return SetModule(hWnd, 1); }

int IUIModule::UnRegisterModule(HWND hWnd) { return SetModule(hWnd, 0); }

int IUIModule::SetModule(HWND hWnd, int nRegister) {
  if (m_pUiBase == nullptr) return 0;
  return nRegister != 0 ? m_pUiBase->RegistWindow(hWnd) : m_pUiBase->UnregistWindow(hWnd);
}

}  // namespace uiLayout
