/*
 * Edits four quantity presets in a small modal-style form. The presets enter through SetSettings,
 * live in m_uPresets while the dialog is up, and leave through GetSettings; DoDataExchange moves
 * them between that array and the edit boxes. OnInitDialog sets the texts, spin ranges and title
 * font, then writes the presets to the boxes and moves the window to m_ptPosition, so presets and
 * position have to be set before the dialog opens.
 */
#include "depth_ladder/depth_order_setting_dlg.h"

#include "depth_order/depth_order_ids.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "module/depth_ladder_strings.h"
#include "ui/widgets/title_caption.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/gdi.h"
#include "win32/window.h"
#include "win32/window_position.h"

using namespace depth_order_ids;
using depth_ladder::LoadLadderString;

namespace {

constexpr int kDepthTitlePoints = 10;
constexpr UINT kPresetLow = 1;
constexpr UINT kPresetHigh = 999;

// A plain cast would turn -1 into 4294967295. The 0 used instead still lies below kPresetLow, so
// it fails the range check on saving until the user changes it.
UINT PresetOf(int value) { return value < 0 ? 0u : static_cast<UINT>(value); }

}  // namespace

IMPLEMENT_DYNAMIC(CDepthOrderSettingDlg, CDialog)

BEGIN_MESSAGE_MAP(CDepthOrderSettingDlg, CDialog)
  ON_WM_NCHITTEST()
END_MESSAGE_MAP()

CDepthOrderSettingDlg::CDepthOrderSettingDlg(CWnd* parent) : CDialog(kSettingTemplate, parent) {}

CDepthOrderSettingDlg::~CDepthOrderSettingDlg() = default;

void CDepthOrderSettingDlg::SetSettings(const DepthOrderSettings& settings) {
  m_uPresets[0] = PresetOf(settings.QtyButton1);
  m_uPresets[1] = PresetOf(settings.QtyButton2);
  m_uPresets[2] = PresetOf(settings.QtyButton3);
  m_uPresets[3] = PresetOf(settings.QtyButton4);
}

DepthOrderSettings CDepthOrderSettingDlg::GetSettings() const {
  DepthOrderSettings settings;
  settings.QtyButton1 = static_cast<int>(m_uPresets[0]);
  settings.QtyButton2 = static_cast<int>(m_uPresets[1]);
  settings.QtyButton3 = static_cast<int>(m_uPresets[2]);
  settings.QtyButton4 = static_cast<int>(m_uPresets[3]);
  return settings;
}

void CDepthOrderSettingDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (UINT i = 0; i < 4; ++i) {
    // The control ids of neighbouring presets lie 3 apart, so preset 2 uses kPresetEdit + 6. The
    // range check must directly follow its own DDX call, because MFC puts the focus on the control
    // exchanged last when a check fails.
    DDX_Text(pDX, kPresetEdit + 3 * i, m_uPresets[i]);
    // A preset outside what the spins offer is refused here rather than stored.
    DDV_MinMaxUInt(pDX, m_uPresets[i], kPresetLow, kPresetHigh);
  }
}

BOOL CDepthOrderSettingDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(kSettingTitle, LoadLadderString(kSettingTitle));
  SetCaptionFromTitle(*this, kSettingTitle);
  for (UINT i = 0; i < 4; ++i) {
    SetDlgItemText(kPresetLabel + 3 * i, LoadLadderString(kPresetLabel + 3 * i));
    SendDlgItemMessage(kPresetSpin + 3 * i, UDM_SETRANGE32, kPresetLow, kPresetHigh);
  }
  SetDlgItemText(IDOK, LoadLadderString(kUpdateText));
  SetDlgItemText(IDCANCEL, LoadLadderString(kCancelText));
  {
    CClientDC dc(this);
    // A negative height asks for character height rather than cell height: at 96 dpi, 10 points
    // give MulDiv(10, 96, 72) = 13, hence -13.
    m_fontTitle.CreateFont(-MulDiv(kDepthTitlePoints, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_BOLD, FALSE, FALSE,
                           0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_SWISS, u"Arial");
  }
  // A control keeps just the font's handle, so the font is a member that lives as long as the
  // dialog object.
  if (CWnd* title = GetDlgItem(kSettingTitle)) title->SetFont(&m_fontTitle);
  UpdateData(FALSE);
  SetWindowPos(nullptr, m_ptPosition.x, m_ptPosition.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return TRUE;
}

// Reporting the caption for the dialog's own area lets the user drag the window by its background;
// child controls still get their own mouse input.
LRESULT CDepthOrderSettingDlg::OnNcHitTest(CPoint) { return HTCAPTION; }
