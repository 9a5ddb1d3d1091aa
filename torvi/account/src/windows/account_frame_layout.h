// What the client's account frame and the account executive's MDI account frame share: the
// balance and summary panes docked at the left, the balance container's width restored
// from the registry once the frame has its remembered size (330 pixels without a saved
// one) and kept across minimising, the rectangles saved at destruction, the close through
// the safe-close chain, and the system commands they refuse. UI thread.

#ifndef TORVI_ACCOUNT_SRC_WINDOWS_ACCOUNT_FRAME_LAYOUT_H_
#define TORVI_ACCOUNT_SRC_WINDOWS_ACCOUNT_FRAME_LAYOUT_H_

#include <functional>
#include <memory>

#include "account/account_frame_panes.h"
#include "mfc/geometry.h"
#include "win32/types.h"

class CAccountDocument;
class CFrameWnd;

class AccountFrameLayout {
 public:
  // `mdi_child`: the account executive's frame (its summary pane only closes).
  AccountFrameLayout(CFrameWnd& frame, bool mdi_child);
  ~AccountFrameLayout();

  IAccountFramePanes* panes() const { return panes_.get(); }

  // After the base OnCreate: docks the panes and posts the split's restoring. 0, or 0 with
  // no more panes when one cannot be made.
  int Create();
  // Reads (`read` non-zero) or writes "AccountBalance_Split_Pos"; the store's answer, 0
  // when the key cannot be opened.
  int GetPanePos(CRect& rect, int read);
  // Reads "AccountPane_Rect" into the stored frame rectangle or writes the frame's client
  // rectangle there. Always 0.
  int GetParentRect(int read);
  // The balance container `width` pixels wide (high when docked at the top or bottom).
  void SetContainerSize(unsigned width);
  // Message 3130.
  void RestoreSplit();
  // Around the base OnSize: Before takes the pane's rectangle when the frame is sized to
  // nothing, After restores it and, once, the saved split.
  void BeforeSize(int cx, int cy);
  void AfterSize(int cx, int cy);
  // Before the base OnDestroy.
  void SaveLayout();
  // WM_CLOSE; `quit` closes the frame at the end of the safe-close chain. False when the
  // close was refused (a second one, or no account document).
  bool Close(std::function<void()> quit);
  // Whether a system command goes on to the base.
  bool PassSysCommand(UINT id) const;

  void SetLang(int lang);
  void SetFont(int font);

 private:
  CDockablePane* BalanceWindow() const;
  CAccountDocument* ActiveAccountDocument() const;

  CFrameWnd& frame_;
  const bool mdi_child_;
  std::unique_ptr<IAccountFramePanes> panes_;
  bool minimised_ = false;
  CRect saved_pane_rect_{0, 0, 200, 200};
  CRect stored_frame_rect_{0, 0, 0, 0};
  bool closing_ = false;
};

#endif  // TORVI_ACCOUNT_SRC_WINDOWS_ACCOUNT_FRAME_LAYOUT_H_
