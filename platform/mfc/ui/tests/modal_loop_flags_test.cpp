// The modal loop's flags: a dialog shown once the queue is idle, and the idle messages to
// its owner (WM_ENTERIDLE) and to itself (WM_KICKIDLE) unless asked not to send them.
#include <gmock/gmock.h>

#include "mfc/message_map.h"
#include "mfc_test_support.h"

namespace mfc_test {
namespace {

using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// The owner counts the idle messages its dialog sends it.
class IdleOwner : public CWnd {
 public:
  int enterIdle = 0;
  HWND enterIdleFrom = nullptr;

 protected:
  LRESULT OnEnterIdle(WPARAM wParam, LPARAM lParam) {
    if (wParam == MSGF_DIALOGBOX) {
      ++enterIdle;
      enterIdleFrom = reinterpret_cast<HWND>(lParam);
    }
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(IdleOwner, CWnd)
  ON_MESSAGE(WM_ENTERIDLE, &IdleOwner::OnEnterIdle)
END_MESSAGE_MAP()

// Ends itself after a few kicks; records whether it was visible when first idle.
class IdleDialog : public CDialog {
 public:
  explicit IdleDialog(CWnd* owner) : CDialog(kFormDialog, owner) {}
  int kicks = 0;
  bool visibleAtFirstKick = false;
  DWORD flags = 0;

  int RunWith(DWORD loop_flags) {
    flags = loop_flags;
    m_bContinueModal = true;
    if (!Create(kFormDialog, m_pParentWnd)) return -1;
    const int result = RunModalLoop(flags);
    DestroyWindow();
    return result;
  }

 protected:
  // Each idle period kicks it three times (idle counts 0, 1, 2: it asks for more twice);
  // then a posted message starts the next period, and the third period ends the loop.
  LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam) {
    if (wParam != MSGF_DIALOGBOX) return 0;
    if (kicks++ == 0) visibleAtFirstKick = IsWindowVisible() != FALSE;
    if (lParam == 0 && ++periods == 3) {
      EndModalLoop(IDOK);
      return 0;
    }
    if (lParam < 2) return 1;
    PostMessage(WM_NULL);
    return 0;
  }
  int periods = 0;
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(IdleDialog, CDialog)
  ON_MESSAGE(WM_KICKIDLE, &IdleDialog::OnKickIdle)
END_MESSAGE_MAP()

class ModalLoopFlagsTest : public MfcTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(
        owner_.CreateEx(0, AfxRegisterWndClass(0), u"Owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
  }
  IdleOwner owner_;
};

TEST_F(ModalLoopFlagsTest, ShowOnIdleShowsTheDialogOnceTheQueueIsDryAndIdleMessagesFlow) {
  IdleDialog dialog(&owner_);
  bool visible_when_announced = false;
  HWND announced = nullptr;
  ScopedModalResponder responder([&](const ModalRequest& request) {
    visible_when_announced = ::IsWindowVisible(request.window) != FALSE;
    announced = request.window;
    return ModalReply::Drive();
  });
  EXPECT_EQ(dialog.RunWith(MLF_SHOWONIDLE), IDOK);
  EXPECT_TRUE(visible_when_announced) << "the loop is announced once the dialog shows";
  EXPECT_TRUE(dialog.visibleAtFirstKick);
  EXPECT_EQ(dialog.kicks, 7);
  EXPECT_EQ(owner_.enterIdle, 3) << "once for each idle period";
  EXPECT_EQ(owner_.enterIdleFrom, announced);
}

TEST_F(ModalLoopFlagsTest, NoIdleMessageAndNoKickIdleAreKeptBack) {
  IdleDialog quiet(&owner_);
  ScopedModalResponder responder([&](const ModalRequest&) {
    // Nothing kicks the dialog with MLF_NOKICKIDLE: end it from here.
    quiet.PostMessage(WM_COMMAND, IDCANCEL);
    return ModalReply::Drive();
  });
  EXPECT_EQ(quiet.RunWith(MLF_NOIDLEMSG | MLF_NOKICKIDLE), IDCANCEL);
  EXPECT_EQ(quiet.kicks, 0);
  EXPECT_EQ(owner_.enterIdle, 0);
  EXPECT_FALSE(quiet.visibleAtFirstKick);
}

TEST_F(ModalLoopFlagsTest, DoModalShowsOnIdleAndHonoursTheTemplatesNoIdleStyle) {
  CDialog dialog(kFormDialog, &owner_);
  bool shown = false;
  ScopedModalResponder responder([&](const ModalRequest& request) {
    shown = ::IsWindowVisible(request.window) != FALSE;
    return ModalReply::End(IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace mfc_test
