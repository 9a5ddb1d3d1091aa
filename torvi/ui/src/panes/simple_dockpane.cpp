#include "ui/panes/simple_dockpane.h"

#include "mfc/mdi_ex.h"
#include "mfc/message_map.h"
#include "ui/panes/popup_frames.h"

IMPLEMENT_SERIAL(CSimpleDockpane, CDockablePane, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CSimpleDockpane, CDockablePane)
  ON_PANE_LANG_MESSAGE()
  ON_PANE_FONT_MESSAGE()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CSimpleDockpane::CSimpleDockpane() = default;
CSimpleDockpane::~CSimpleDockpane() = default;

void CSimpleDockpane::SetLang(int) {
  const CString caption = CLangTextReload::LoadCaption(static_cast<UINT>(GetDlgCtrlID()));
  CWnd* parent = GetParent();
  const bool own_frame = parent != nullptr && (parent->IsKindOf(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd)) ||
                                               parent->IsKindOf(RUNTIME_CLASS(CMDIChildWndEx)));
  (own_frame ? parent : this)->SetWindowText(caption.GetString());
  m_langTexts.Reload(this);
}

void CSimpleDockpane::OnDestroy() { CDockablePane::OnDestroy(); }
