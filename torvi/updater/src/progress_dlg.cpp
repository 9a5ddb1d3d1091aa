/*
 * Shows an upgrade's progress in a small modeless dialog whose icon, lines and buttons follow a
 * phase from 0 to 3. Progress, phase changes and close requests arrive as window messages; the two
 * buttons ask the owner's callbacks, and an answer of 1 closes the dialog. The texts are kept in
 * members and pushed to the controls together. The dialog must be made on the heap, since it
 * deletes itself once its window is gone.
 */
#include "updater/progress_dlg.h"

#include <cstdio>

#include "mfc/message_map.h"
#include "updater/product_feature.h"
#include "updater_icons.h"
#include "win32/code_page.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/gdi_icon.h"
#include "win32/image_loader.h"
#include "win32/resource_table.h"

namespace {

using namespace updater;

// The download and install lines share one place (46, 12); in phases 1 to 3 SetPhase shows one of
// them and hides the other.
constexpr TorviDialogControl kProgressControls[] = {
    {TDK_ICON, kPhaseIconControl, u"#1008", 8, 10, 30, 30},
    {TDK_LTEXT, kDownloadLineControl, u"Downloading", 46, 12, 166, 10},
    {TDK_LTEXT, kInstallLineControl, u"Install", 46, 12, 166, 10},
    {TDK_CONTROL, kProgressBarControl, nullptr, 46, 28, 140, 9, WS_BORDER, 0, PROGRESS_CLASSW},
    {TDK_LTEXT, kPercentControl, u"0%", 190, 28, 26, 9},
    {TDK_PUSHBUTTON, kStartButton, u"START TORVI NOW", 70, 52, 90, 16},
    {TDK_PUSHBUTTON, kCloseButton, u"X", 204, 3, 13, 12, BS_ICON},
};

// Without WS_CAPTION there is no title bar, hence the X button and the dragging in OnLButtonDown;
// without WS_VISIBLE the window stays hidden until CreateAndShow shows it.
constexpr TorviDialogTemplate kDialogs[] = {
    {.id = kProgressDialog,
     .style = WS_POPUP | WS_BORDER,
     .cx = 222,
     .cy = 78,
     .caption = u"TorviUpdate",
     .fontName = u"MS Shell Dlg",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kProgressControls)},
};

constexpr TorviImageResource kImages[] = {
    {.type = IMAGE_ICON, .id = kCloseIcon, .data = icons::kClose.data(), .size = icons::kClose.size()},
    {.type = IMAGE_ICON, .id = kProgramIcon, .data = icons::kProgram.data(), .size = icons::kProgram.size()},
    {.type = IMAGE_ICON, .id = kCompleteIcon, .data = icons::kComplete.data(), .size = icons::kComplete.size()},
    {.type = IMAGE_ICON,
     .id = kDownloadingIcon,
     .data = icons::kDownloading.data(),
     .size = icons::kDownloading.size()},
    {.type = IMAGE_ICON, .id = kInstallingIcon, .data = icons::kInstalling.data(), .size = icons::kInstalling.size()},
};

}  // namespace

TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs), .images = kImages,
                            .imageCount = std::size(kImages));

namespace updater {
namespace {

std::u16string Wide(const std::string& text) { return win32::MultiByteToWide(text, CP_ACP); }

// `format` must hold exactly two %s, for the product's caption and then the version. A longer line
// is cut at 127 characters.
std::string Line(const char* format, const std::string& version) {
  char line[128];
  std::snprintf(line, sizeof line, format, MakeProductFeature()->GetVersionCaption().c_str(), version.c_str());
  return line;
}

}  // namespace

BEGIN_MESSAGE_MAP(CProgressDlg, CDialog)
  ON_MESSAGE(WM_PROGRESS_SETPOS, &CProgressDlg::OnSetPos)
  ON_MESSAGE(WM_PROGRESS_GETPOS, &CProgressDlg::OnGetPos)
  ON_MESSAGE(WM_PROGRESS_CLOSE, &CProgressDlg::OnCloseRequest)
  ON_MESSAGE(WM_PROGRESS_PHASE, &CProgressDlg::OnPhase)
  ON_WM_LBUTTONDOWN()
  ON_BN_CLICKED(kStartButton, &CProgressDlg::OnStart)
  ON_BN_CLICKED(kCloseButton, &CProgressDlg::OnCloseButton)
END_MESSAGE_MAP()

CProgressDlg::CProgressDlg(std::string version, Callbacks callbacks)
    : CDialog(kProgressDialog), version_(std::move(version)), callbacks_(std::move(callbacks)) {}

// LoadImageW without LR_SHARED leaves the icons to the caller to free; by now the window that
// showed them is gone.
CProgressDlg::~CProgressDlg() {
  for (const auto& [id, icon] : icons_) DestroyIcon(icon);
}

BOOL CProgressDlg::CreateAndShow() {
  if (!Create(kProgressDialog, nullptr)) return FALSE;
  ShowWindow(SW_SHOW);
  return TRUE;
}

// Loads an icon on first use and keeps it by id alone, so the side asked for first holds for later
// calls. A failed load stays null and is tried again.
HICON CProgressDlg::Icon(UINT id, int side) {
  HICON& icon = icons_[id];
  if (!icon) icon = static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(id), IMAGE_ICON, side, side, 0));
  return icon;
}

BOOL CProgressDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(u"TorviUpdate");
  SendDlgItemMessage(kCloseButton, BM_SETIMAGE, IMAGE_ICON,
                     reinterpret_cast<LPARAM>(Icon(kCloseIcon, icons::kSmallSide)));
  HICON program = Icon(kProgramIcon, icons::kLargeSide);
  SetIcon(program, TRUE);
  SendDlgItemMessage(kPhaseIconControl, STM_SETICON, reinterpret_cast<WPARAM>(program), 0);
  SendDlgItemMessage(kProgressBarControl, PBM_SETRANGE32, 0, 100);
  SendDlgItemMessage(kProgressBarControl, PBM_SETPOS, 0, 0);
  download_line_ = Line("Downloading %s %s ...", version_);
  install_line_ = Line("Install %s %s ...", version_);
  SetPhase(1);
  return TRUE;
}

// The owner hears of the end first, while the object is still whole; after the delete no member
// may be touched.
void CProgressDlg::PostNcDestroy() {
  if (callbacks_.on_destroyed) callbacks_.on_destroyed();
  delete this;
}

void CProgressDlg::PushTexts() {
  SetDlgItemText(kDownloadLineControl, Wide(download_line_).c_str());
  SetDlgItemText(kInstallLineControl, Wide(install_line_).c_str());
  SetDlgItemText(kPercentControl, Wide(percent_text_).c_str());
}

void CProgressDlg::SetPhase(int phase) {
  struct PhaseLook {
    UINT icon;
    bool download_line, install_line, bar, start;
  };
  // Indexed by phase. Of row 0 only the icon is used.
  static constexpr PhaseLook kLooks[] = {
      {kProgramIcon, false, false, false, false},
      {kDownloadingIcon, true, false, true, false},
      {kInstallingIcon, false, true, false, false},
      {kCompleteIcon, true, false, false, true},
  };
  if (phase < 0 || phase > 3) return;
  phase_ = phase;
  const PhaseLook& look = kLooks[phase];
  SendDlgItemMessage(kPhaseIconControl, STM_SETICON, reinterpret_cast<WPARAM>(Icon(look.icon, icons::kLargeSide)), 0);
  // Phase 0 leaves the lines as they are.
  if (phase != 0) {
    auto show = [this](int id, bool shown) {
      if (CWnd* control = GetDlgItem(id)) control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    };
    show(kDownloadLineControl, look.download_line);
    show(kInstallLineControl, look.install_line);
    show(kProgressBarControl, look.bar);
    show(kPercentControl, look.bar);
    show(kStartButton, look.start);
    // Built anew because phase 3 puts its closing text into the same member.
    if (phase == 1) download_line_ = Line("Downloading %s %s ...", version_);
    if (phase == 2) install_line_ = Line("Install %s %s ...", version_);
    if (phase == 3) download_line_ = "System Upgrade Complete!";
  }
  PushTexts();
}

LRESULT CProgressDlg::OnSetPos(WPARAM position, LPARAM) {
  position_ = static_cast<int>(position);
  SendDlgItemMessage(kProgressBarControl, PBM_SETPOS, position, 0);
  char text[16];
  std::snprintf(text, sizeof text, "%d%%", position_);
  percent_text_ = text;
  PushTexts();
  return 0;
}

// `out` is the address of the sender's int, so the message must be sent, not posted: the int has
// to live until it is written.
LRESULT CProgressDlg::OnGetPos(WPARAM out, LPARAM) {
  if (out) *reinterpret_cast<int*>(out) = position_;
  return 0;
}

// DestroyWindow leads to PostNcDestroy, which deletes this object, so nothing after it may use a
// member.
LRESULT CProgressDlg::OnCloseRequest(WPARAM, LPARAM) {
  DestroyWindow();
  return 0;
}

LRESULT CProgressDlg::OnPhase(WPARAM phase, LPARAM) {
  SetPhase(static_cast<int>(phase));
  return 0;
}

void CProgressDlg::OnLButtonDown(UINT, CPoint point) {
  // No caption bar: a press anywhere on the body moves the window, as one on a caption.
  ClientToScreen(&point);
  // WM_NCLBUTTONDOWN carries screen coordinates, while the press came in client ones.
  SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
}

// The close is posted, so that the window and this object are destroyed only after the button's
// handler has returned. Without a callback, or on any answer but 1, the dialog stays.
void CProgressDlg::OnStart() {
  if (callbacks_.on_start && callbacks_.on_start() == 1) PostMessage(WM_PROGRESS_CLOSE);
}

void CProgressDlg::OnCloseButton() {
  if (callbacks_.on_close && callbacks_.on_close(phase_) == 1) PostMessage(WM_PROGRESS_CLOSE);
}

}  // namespace updater
