#include "quoteboard/tick_mdi_frame.h"

#include "module/quoteboard_module.h"
#include "quoteboard/tick_data_dock_pane.h"
#include "time_and_sales/tick_texts.h"

namespace {

// Child, visible, clipping siblings and children, aligned left.
constexpr DWORD kPaneStyle = 0x56001400;
// Regular tabs; float, auto-hide, resize and close.
constexpr DWORD kTabStyle = 0x20;
constexpr DWORD kPaneControls = 0x0F;

}  // namespace

IMPLEMENT_DYNCREATE(CTickMDIFrame, CMDIChildWndEx2)

BEGIN_MESSAGE_MAP(CTickMDIFrame, CMDIChildWndEx2)
  ON_WM_CREATE()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CTickMDIFrame::CTickMDIFrame() = default;

CTickMDIFrame::~CTickMDIFrame() = default;

int CTickMDIFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMDIChildWndEx2::OnCreate(lpCreateStruct) == -1) return -1;
  auto* pane = new CTickDataDockPane;
  if (!pane->Create(quoteboard::LoadQuoteBoardString(tick_texts::kFrameCaption), this, CRect(0, 0, 300, 200), TRUE,
                    kPaneId, kPaneStyle, kTabStyle, kPaneControls)) {
    // A pane that failed is not deleted by its window's end.
    delete pane;
    return 0;
  }
  m_pTickPane = pane;
  if (CDockingManager* docking = GetDockingManager()) docking->EnableAutoHidePanes(CBRS_ALIGN_ANY);
  pane->EnableDocking(CBRS_ALIGN_ANY);
  DockPane(pane);
  pane->EnableDocking(0);
  return 0;
}

void CTickMDIFrame::OnDestroy() {
  // The pane ends with the frame's window and deletes itself.
  m_pTickPane = nullptr;
  CMDIChildWndEx2::OnDestroy();
}
