// MessageLoopDialog: a dialog whose modal loop is a run of the base library's RunLoop
// with nestable tasks allowed, so that tasks other threads post to the UI thread keep
// running while it is open (the framework's modal loop holds them back). Window messages
// are dispatched as in any loop of the UI thread's pump.
//
// DoModal disables the parent (and an enabled main frame), makes and shows the dialog,
// announces the loop to the test seam (win32/modal_loop.h: a scripted end closes it with
// that result; offscreen without a responder it fails loudly instead of waiting), and
// runs until the dialog ends (OnOK, OnCancel or EndDialog). It answers the result, or -1
// when the template is missing or an exception of the framework ended the dialog. The
// quit closure belongs to the run of the current DoModal and does nothing afterwards.
// Without a base-library loop on the thread the framework's own modal loop runs instead.
// On the UI thread.

#ifndef TORVI_UI_INCLUDE_UI_WIDGETS_MESSAGE_LOOP_DIALOG_H_
#define TORVI_UI_INCLUDE_UI_WIDGETS_MESSAGE_LOOP_DIALOG_H_

#include "base/callback.h"
#include "mfc/dialog.h"

class MessageLoopDialog : public CDialog {
  DECLARE_DYNAMIC(MessageLoopDialog)

 public:
  MessageLoopDialog(UINT nIDTemplate, CWnd* pParent);
  ~MessageLoopDialog() override;

  INT_PTR DoModal() override;
  void OnOK() override;
  void OnCancel() override;
  void EndModalLoop(int nResult) override;

 private:
  int RunModalMessageLoop(DWORD dwFlags);
  void Quit();

  base::Closure m_quitClosure;
};

#endif  // TORVI_UI_INCLUDE_UI_WIDGETS_MESSAGE_LOOP_DIALOG_H_
