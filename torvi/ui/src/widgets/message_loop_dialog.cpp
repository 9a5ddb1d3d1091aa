#include "ui/widgets/message_loop_dialog.h"

#include "base/message_loop.h"
#include "base/run_loop.h"
#include "mfc/exception.h"
#include "mfc/frame_wnd.h"
#include "mfc/resources.h"
#include "mfc/win_app.h"
#include "win32/input.h"
#include "win32/modal_loop.h"
#include "win32/window_position.h"

namespace {

// Nestable tasks for the run, and the loop's own setting back afterwards, also when an
// exception passes.
class ScopedNestableTasks {
 public:
  explicit ScopedNestableTasks(base::MessageLoop* loop) : loop_(loop), allowed_(loop->NestableTasksAllowed()) {
    loop_->SetNestableTasksAllowed(true);
  }
  ~ScopedNestableTasks() { loop_->SetNestableTasksAllowed(allowed_); }
  ScopedNestableTasks(const ScopedNestableTasks&) = delete;
  ScopedNestableTasks& operator=(const ScopedNestableTasks&) = delete;

 private:
  base::MessageLoop* loop_;
  bool allowed_;
};

}  // namespace

IMPLEMENT_DYNAMIC(MessageLoopDialog, CDialog)

MessageLoopDialog::MessageLoopDialog(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

MessageLoopDialog::~MessageLoopDialog() = default;

INT_PTR MessageLoopDialog::DoModal() {
  HINSTANCE module = nullptr;
  const TorviDialogTemplate* dialog_template = m_lpDialogTemplate;
  if (dialog_template == nullptr && m_lpszTemplateName != nullptr) {
    module = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
    dialog_template = win32::FindDialogTemplate(module, m_lpszTemplateName);
  }
  if (dialog_template == nullptr) return -1;

  const HWND parent = PreModal();
  const bool enable_parent = parent != nullptr && parent != ::GetDesktopWindow() && ::IsWindowEnabled(parent);
  if (enable_parent) ::EnableWindow(parent, FALSE);
  CWnd* main = AfxGetMainWnd();
  const bool enable_main = main != nullptr && main->m_hWnd != parent && main->IsFrameWnd() && main->IsWindowEnabled();
  if (enable_main) main->EnableWindow(FALSE);

  m_nModalResult = -1;
  m_bContinueModal = true;
  try {
    if (CreateIndirect(dialog_template, CWnd::FromHandle(parent), module)) {
      DWORD flags = MLF_SHOWONIDLE;
      if (GetStyle() & DS_NOIDLEMSG) flags |= MLF_NOIDLEMSG;
      if (m_bContinueModal) RunModalMessageLoop(flags);
      if (m_hWnd != nullptr) {
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
      }
    }
  } catch (CException* error) {
    error->Delete();
    m_nModalResult = -1;
  }

  if (enable_main) main->EnableWindow(TRUE);
  if (enable_parent) ::EnableWindow(parent, TRUE);
  if (parent != nullptr && m_hWnd != nullptr && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(parent);
  DestroyWindow();
  return m_nModalResult;
}

int MessageLoopDialog::RunModalMessageLoop(DWORD dwFlags) {
  base::MessageLoop* loop = base::MessageLoop::current();
  if (loop == nullptr) return RunModalLoop(dwFlags);
  m_bInModalLoop = true;
  m_bContinueModal = true;
  ShowWindow(SW_SHOWNORMAL);
  UpdateWindow();

  win32::ModalRequest request;
  request.kind = win32::ModalKind::kWindow;
  request.window = m_hWnd;
  request.owner = ::GetWindow(m_hWnd, GW_OWNER);
  CString title;
  GetWindowText(title);
  request.text = title.GetString();
  const win32::ModalReply reply = win32::AnnounceModalLoop(request);
  if (reply.action == win32::ModalReply::Action::kEnd) {
    EndDialog(static_cast<int>(reply.result));
  } else if (ContinueModal()) {
    base::RunLoop run_loop;
    m_quitClosure = run_loop.QuitClosure();
    ScopedNestableTasks nestable(loop);
    run_loop.Run();
  }
  m_quitClosure.Reset();
  m_bInModalLoop = false;
  m_bContinueModal = false;
  return m_nModalResult;
}

void MessageLoopDialog::Quit() {
  if (!m_quitClosure.is_null()) m_quitClosure.Run();
}

void MessageLoopDialog::OnOK() {
  Quit();
  CDialog::OnOK();
}

void MessageLoopDialog::OnCancel() {
  Quit();
  CDialog::OnCancel();
}

void MessageLoopDialog::EndModalLoop(int nResult) {
  // Whatever ends the dialog ends the run.
  Quit();
  CDialog::EndModalLoop(nResult);
}
