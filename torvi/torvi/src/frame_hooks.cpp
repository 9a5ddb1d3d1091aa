#include "program_hooks.h"
#include "torvi/ext_time_dlg.h"
#include "torvi/mainfrm.h"
#include "torvi/ribbon_items.h"

namespace torvi::hooks {

void SetUpMainFrameUi(CMainFrame& frame) { ProductOstrelClientMainFrameUi().SetupMainFrame(&frame); }

void ApplyStoredLook(CMainFrame& frame) { frame.ApplyApplicationLook(frame.GetApplicationLook()); }

// The frame's language once it is made: the quick-access buttons are copies of the
// application menu's, made while the ribbon was built, so they are made again from the
// relabelled ones, as a language change does.
void ApplyFrameLanguage(CMainFrame& frame, int language) {
  frame.ApplyRibbonLanguage(language);
  frame.ApplyStatusLabelLanguage(language);
  frame.NudgeRibbonLayout();
  frame.SetQuickAccessToolbar();
}

void OpenExchangeClock(CMainFrame& frame) { CExtTimeDlg::Open(frame); }

void SetExchangeClockLanguage(CMainFrame&, int language) {
  if (CExtTimeDlg* clock = CExtTimeDlg::Find()) clock->SetLang(language);
}

}  // namespace torvi::hooks
