// CProgressDlg: the updater's only window, a small modeless dialog without a caption bar
// (dragged by its body) that shows the version being fetched or installed, the download's
// percentage, and at the end a button that starts the terminal again.
//
// Phases: 1 downloading, 2 installing, 3 complete (0 shows only the program's icon). Its
// close button asks its owner (`on_close` with the phase, 1: close) and its start button
// tells it (`on_start`, 1: close); the dialog then destroys itself, and deletes itself
// once its window is gone, calling `on_destroyed` first. Main thread only. The texts are
// fixed English.

#ifndef TORVI_UPDATER_INCLUDE_UPDATER_PROGRESS_DLG_H_
#define TORVI_UPDATER_INCLUDE_UPDATER_PROGRESS_DLG_H_

#include <functional>
#include <map>
#include <string>

#include "mfc/dialog.h"

namespace updater {

inline constexpr UINT kProgressDialog = 1000;
inline constexpr int kPhaseIconControl = 1001;
inline constexpr int kInstallLineControl = 1002;
inline constexpr int kProgressBarControl = 1003;
inline constexpr int kPercentControl = 1004;
inline constexpr int kStartButton = 1005;
inline constexpr int kDownloadLineControl = 1006;
inline constexpr int kCloseButton = 1000;

inline constexpr UINT kCloseIcon = 1006;
inline constexpr UINT kProgramIcon = 1008;
inline constexpr UINT kCompleteIcon = 1009;
inline constexpr UINT kDownloadingIcon = 1010;
inline constexpr UINT kInstallingIcon = 1011;

// wParam: the position, 0-100.
#define WM_PROGRESS_SETPOS (WM_USER + 1200)
// wParam: an int that receives the position.
#define WM_PROGRESS_GETPOS (WM_USER + 1201)
#define WM_PROGRESS_CLOSE (WM_USER + 1202)
// wParam: the phase.
#define WM_PROGRESS_PHASE (WM_USER + 1203)

class CProgressDlg : public CDialog {
 public:
  struct Callbacks {
    std::function<int(int phase)> on_close;
    std::function<int()> on_start;
    std::function<void()> on_destroyed;
  };

  CProgressDlg(std::string version, Callbacks callbacks);
  ~CProgressDlg() override;

  // Makes the window from its template, without a parent, and shows it.
  BOOL CreateAndShow();
  int phase() const { return phase_; }

 protected:
  BOOL OnInitDialog() override;
  void PostNcDestroy() override;
  // Enter and Esc do nothing: only the two buttons end the dialog.
  void OnOK() override {}
  void OnCancel() override {}

  LRESULT OnSetPos(WPARAM position, LPARAM);
  LRESULT OnGetPos(WPARAM out, LPARAM);
  LRESULT OnCloseRequest(WPARAM, LPARAM);
  LRESULT OnPhase(WPARAM phase, LPARAM);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnStart();
  void OnCloseButton();

  DECLARE_MESSAGE_MAP()

 private:
  void SetPhase(int phase);
  void PushTexts();
  HICON Icon(UINT id, int side);

  const std::string version_;
  const Callbacks callbacks_;
  std::string download_line_;
  std::string install_line_;
  std::string percent_text_ = "0%";
  int position_ = 0;
  int phase_ = 0;
  std::map<UINT, HICON> icons_;
};

}  // namespace updater

#endif  // TORVI_UPDATER_INCLUDE_UPDATER_PROGRESS_DLG_H_
