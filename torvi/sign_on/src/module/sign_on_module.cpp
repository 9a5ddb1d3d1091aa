#include "sign_on/sign_on_module.h"

#include "login/login_dialog.h"
#include "mfc/exception.h"
#include "mfc/win_app.h"
#include "module/sign_on_module_state.h"
#include "win32/dialog_message.h"

namespace {

// The library's application object: the framework's default behaviour, on the thread that
// loaded the library.
class CSignOnModuleApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    CWinApp::InitInstance();
    return TRUE;
  }
};

CSignOnModuleApp& SignOnModuleApp() {
  static CSignOnModuleApp app;
  return app;
}

// Made when the library is loaded, as the framework makes a library's application.
const bool g_app_initialised = SignOnModuleApp().InitInstance();

}  // namespace

int ISignOnModule::SignOnModuleRun(int showDisclaimer) {
  sign_on::ScopedSignOnModuleState state;
  CLoginDlg dialog(nullptr);
  dialog.SetDisclaimerPending(showDisclaimer);
  return dialog.DoModal() == IDOK ? 1 : 0;
}

int ISignOnModule::SignOnModuleRun() { return SignOnModuleRun(0); }

int ISignOnModule::FilterDllMsg(MSG* msg) {
  sign_on::ScopedSignOnModuleState state;
  return SignOnModuleApp().PreTranslateMessage(msg);
}

void ISignOnModule::ProcessDllIdle() {
  sign_on::ScopedSignOnModuleState state;
  try {
    for (LONG count = 0; SignOnModuleApp().OnIdle(count); ++count) {
    }
  } catch (CException* error) {
    error->Delete();
  }
}
