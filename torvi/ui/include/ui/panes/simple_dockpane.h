// CSimpleDockpane: a plain feature-pack dockable pane with the life-cycle hooks
// (ui/panes/base_reg_and_req.h) and no docking menu on its caption. On the language
// message it takes the first line of the string of its control ID as its caption (on the
// floating frame or MDI child that shows it, when there is one) and reloads its child
// controls' texts. On the UI thread.

#ifndef TORVI_UI_INCLUDE_UI_PANES_SIMPLE_DOCKPANE_H_
#define TORVI_UI_INCLUDE_UI_PANES_SIMPLE_DOCKPANE_H_

#include "mfc/docking/dockable_pane.h"
#include "ui/panes/base_reg_and_req.h"
#include "ui/panes/lang_text_reload.h"

class CSimpleDockpane : public CDockablePane, public CBaseRegAndReq {
  DECLARE_SERIAL(CSimpleDockpane)

 public:
  CSimpleDockpane();
  ~CSimpleDockpane() override;

  void AddExceptIDForLang(UINT nID) { m_langTexts.AddExceptID(nID); }
  void SetLang(int) override;
  using CBaseRegAndReq::SetFont;
  using CDockablePane::SetFont;
  BOOL OnShowControlBarMenu(CPoint) override { return TRUE; }

 protected:
  void OnDestroy();

  CLangTextReload m_langTexts;

  DECLARE_MESSAGE_MAP()
};

#endif  // TORVI_UI_INCLUDE_UI_PANES_SIMPLE_DOCKPANE_H_
