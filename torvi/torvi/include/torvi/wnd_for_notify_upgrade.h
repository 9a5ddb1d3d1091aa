// CWndForNotifyUpgrade: the main frame's hidden window titled "__DAZAROVA__", by which the
// updater finds the running client. The one message it takes, WM_UPDATER_CLOSE_REQUEST,
// is posted on unchanged to the window it was given (the main frame). UI thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_WND_FOR_NOTIFY_UPGRADE_H_
#define TORVI_TORVI_INCLUDE_TORVI_WND_FOR_NOTIFY_UPGRADE_H_

#include "mfc/dialog.h"

class CWndForNotifyUpgrade : public CDialog {
 public:
  // The title the updater looks for.
  static constexpr char16_t kTitle[] = u"__DAZAROVA__";

  CWndForNotifyUpgrade();

  // Creates the hidden window owned by `owner`, tells it `owner` and titles it; false when
  // the window cannot be made.
  bool CreateFor(CWnd* owner);

 protected:
  LRESULT OnUpdaterCloseRequest(WPARAM wparam, LPARAM lparam);
  // A modeless dialog ignores Enter and Escape: nobody ends this window but its owner.
  void OnOK() override {}
  void OnCancel() override {}
  DECLARE_MESSAGE_MAP()

 private:
  CWnd* m_pOwner = nullptr;
};

#endif  // TORVI_TORVI_INCLUDE_TORVI_WND_FOR_NOTIFY_UPGRADE_H_
