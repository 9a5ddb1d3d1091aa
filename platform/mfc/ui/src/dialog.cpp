#include "mfc/dialog.h"

#include "base/message_loop.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "mfc/resources.h"
#include "mfc/win_app.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/image_loader.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/modal_loop.h"
#include "win32/system_metrics.h"

namespace {

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
  if (message != WM_INITDIALOG) return 0;
  auto* dialog = DYNAMIC_DOWNCAST(CDialog, CWnd::FromHandlePermanent(hWnd));
  return dialog != nullptr ? dialog->OnInitDialog() : TRUE;
}

// Base-library tasks posted to the thread wait while a modal loop runs.
class TasksWait {
 public:
  TasksWait() : loop_(base::MessageLoop::current()) {
    if (loop_ == nullptr) return;
    allowed_ = loop_->NestableTasksAllowed();
    loop_->SetNestableTasksAllowed(false);
  }
  ~TasksWait() {
    if (loop_ != nullptr) loop_->SetNestableTasksAllowed(allowed_);
  }
  TasksWait(const TasksWait&) = delete;
  TasksWait& operator=(const TasksWait&) = delete;

 private:
  base::MessageLoop* loop_;
  bool allowed_ = true;
};

}  // namespace

IMPLEMENT_DYNAMIC(CDialog, CWnd)
IMPLEMENT_DYNAMIC(CDialogEx, CDialog)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, &CDialog::OnOK)
  ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate), m_lpszTemplateName(MAKEINTRESOURCEW(nIDTemplate)), m_pParentWnd(pParentWnd) {}

CDialog::CDialog(LPCWSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() {
  if (m_hWnd != nullptr) DestroyWindow();
}

const TorviDialogTemplate* CDialog::FindTemplate(HINSTANCE* module) const {
  if (m_lpDialogTemplate != nullptr) {
    *module = nullptr;
    return m_lpDialogTemplate;
  }
  if (m_lpszTemplateName == nullptr) return nullptr;
  *module = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
  return win32::FindDialogTemplate(*module, m_lpszTemplateName);
}

BOOL CDialog::CheckAutoCenter() {
  HINSTANCE module = nullptr;
  const TorviDialogTemplate* dialog_template = FindTemplate(&module);
  if (dialog_template == nullptr) return TRUE;
  return (dialog_template->style & (DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN)) == 0 && dialog_template->x == 0 &&
         dialog_template->y == 0;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) { return Create(MAKEINTRESOURCEW(nIDTemplate), pParentWnd); }

BOOL CDialog::Create(LPCWSTR lpszTemplateName, CWnd* pParentWnd) {
  m_lpszTemplateName = lpszTemplateName;
  if (IS_INTRESOURCE(lpszTemplateName) && m_nIDHelp == 0) {
    m_nIDHelp = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(lpszTemplateName));
  }
  HINSTANCE module = nullptr;
  const TorviDialogTemplate* dialog_template = FindTemplate(&module);
  if (dialog_template == nullptr) return FALSE;
  if (pParentWnd == nullptr) pParentWnd = AfxGetMainWnd();
  m_pParentWnd = pParentWnd;
  return CreateIndirect(dialog_template, pParentWnd, module);
}

BOOL CDialog::CreateIndirect(const TorviDialogTemplate* lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst) {
  AfxHookWindowCreate(this);
  HWND hWnd = ::CreateDialogIndirectParamW(hInst, lpDialogTemplate, AfxSafeHwnd(pParentWnd), &AfxDlgProc, 0);
  AfxUnhookWindowCreate();
  if (hWnd == nullptr && m_hWnd != nullptr) Detach();
  return hWnd != nullptr;
}

BOOL CDialog::InitModalIndirect(const TorviDialogTemplate* lpDialogTemplate, CWnd* pParentWnd) {
  m_lpDialogTemplate = lpDialogTemplate;
  if (pParentWnd != nullptr) m_pParentWnd = pParentWnd;
  return lpDialogTemplate != nullptr;
}

HWND CDialog::PreModal() {
  CWnd* parent = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
  HWND hWnd = AfxSafeHwnd(parent);
  return hWnd != nullptr ? GetAncestor(hWnd, GA_ROOT) : nullptr;
}

INT_PTR CDialog::DoModal() {
  HINSTANCE module = nullptr;
  const TorviDialogTemplate* dialog_template = FindTemplate(&module);
  if (dialog_template == nullptr) return -1;
  HWND owner = PreModal();
  const bool enable_owner = owner != nullptr && ::IsWindowEnabled(owner);
  if (enable_owner) ::EnableWindow(owner, FALSE);
  m_nModalResult = -1;
  m_bContinueModal = true;
  if (CreateIndirect(dialog_template, CWnd::FromHandle(owner), module)) {
    DWORD flags = MLF_SHOWONIDLE;
    if (GetStyle() & DS_NOIDLEMSG) flags |= MLF_NOIDLEMSG;
    if (m_bContinueModal) RunModalLoop(flags);
    if (m_hWnd != nullptr) {
      SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    }
  }
  // The owner takes the activation back before the dialog goes.
  if (enable_owner) ::EnableWindow(owner, TRUE);
  if (owner != nullptr && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(owner);
  DestroyWindow();
  return m_nModalResult;
}

int CDialog::RunModalLoop(DWORD dwFlags) {
  TasksWait tasks_wait;
  m_bInModalLoop = true;
  bool show_on_idle = (dwFlags & MLF_SHOWONIDLE) != 0 && !IsWindowVisible();
  const HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
  // The test seam hears of the loop once the dialog shows.
  const auto announce = [this, owner] {
    win32::ModalRequest request;
    request.kind = win32::ModalKind::kWindow;
    request.window = m_hWnd;
    request.owner = owner;
    CString title;
    GetWindowText(title);
    request.text = title.GetString();
    const win32::ModalReply reply = win32::AnnounceModalLoop(request);
    if (reply.action == win32::ModalReply::Action::kEnd) EndDialog(static_cast<int>(reply.result));
  };
  if (!show_on_idle) announce();

  CWinThread* thread = AfxGetThread();
  bool idle = true;
  LONG idle_count = 0;
  while (ContinueModal()) {
    MSG msg;
    if (idle && !PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      if (show_on_idle) {
        ShowWindow(SW_SHOWNORMAL);
        UpdateWindow();
        show_on_idle = false;
        announce();
        continue;
      }
      if (!(dwFlags & MLF_NOIDLEMSG) && owner != nullptr && idle_count == 0) {
        ::SendMessageW(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(m_hWnd));
      }
      if ((dwFlags & MLF_NOKICKIDLE) || !SendMessage(WM_KICKIDLE, MSGF_DIALOGBOX, idle_count++)) {
        idle = false;
      }
      continue;
    }
    if (!GetMessageW(&msg, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      m_nModalResult = -1;
      break;
    }
    const BOOL translated = thread != nullptr ? thread->PreTranslateMessage(&msg) : AfxPreTranslateMessage(&msg);
    if (!translated) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    if (thread == nullptr || thread->IsIdleMessage(&msg)) {
      idle = true;
      idle_count = 0;
    }
  }
  m_bInModalLoop = false;
  m_bContinueModal = false;
  return m_nModalResult;
}

BOOL CDialog::ContinueModal() { return m_bContinueModal && m_hWnd != nullptr; }

void CDialog::EndModalLoop(int nResult) {
  m_nModalResult = nResult;
  if (m_bContinueModal) {
    m_bContinueModal = false;
    // Wakes the loop when it waits for a message.
    PostMessage(WM_NULL);
  }
}

void CDialog::EndDialog(int nResult) {
  if (m_bContinueModal || m_bInModalLoop) EndModalLoop(nResult);
  ::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
  // Tooltips see the mouse first.
  if (CWnd::PreTranslateMessage(pMsg)) return TRUE;
  if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) return FALSE;
  // Esc in a multi-line edit still cancels the dialog.
  if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_CANCEL) &&
      (GetWindowLongW(pMsg->hwnd, GWL_STYLE) & ES_MULTILINE) != 0) {
    HWND cancel = ::GetDlgItem(m_hWnd, IDCANCEL);
    if (cancel == nullptr || ::IsWindowEnabled(cancel)) {
      SendMessage(WM_COMMAND, IDCANCEL, 0);
      return TRUE;
    }
  }
  return PreTranslateInput(pMsg);
}

void CDialog::NextDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 0, FALSE); }
void CDialog::PrevDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 1, FALSE); }
void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
  if (pWndCtrl == nullptr) return;
  pWndCtrl->SetFocus();
  if ((pWndCtrl->SendMessage(WM_GETDLGCODE) & DLGC_HASSETSEL) != 0) {
    pWndCtrl->SendMessage(EM_SETSEL, 0, -1);
  }
}
void CDialog::SetDefID(UINT nID) { SendMessage(DM_SETDEFID, nID); }
DWORD CDialog::GetDefID() const { return static_cast<DWORD>(SendMessage(DM_GETDEFID)); }
void CDialog::MapDialogRect(LPRECT lpRect) const { ::MapDialogRect(m_hWnd, lpRect); }

BEGIN_MESSAGE_MAP(CDialogEx, CDialog)
  ON_WM_ERASEBKGND()
  ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CDialogEx::CDialogEx() = default;
CDialogEx::CDialogEx(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}
CDialogEx::CDialogEx(LPCWSTR lpszTemplateName, CWnd* pParent) : CDialog(lpszTemplateName, pParent) {}
CDialogEx::~CDialogEx() { ReleaseImage(); }

void CDialogEx::ReleaseImage() {
  if (m_hBkgrBitmap != nullptr && m_bAutoDestroyBmp) ::DeleteObject(m_hBkgrBitmap);
  m_hBkgrBitmap = nullptr;
}

void CDialogEx::SetBackgroundColor(COLORREF color, BOOL bRepaint) {
  m_brBkgr.DeleteObject();
  if (color != static_cast<COLORREF>(-1)) m_brBkgr.CreateSolidBrush(color);
  if (bRepaint && m_hWnd != nullptr) Invalidate();
}

void CDialogEx::SetBackgroundImage(HBITMAP hBitmap, BOOL bStretch, BOOL bRepaint, BOOL bAutoDestroy) {
  ReleaseImage();
  m_hBkgrBitmap = hBitmap;
  m_bStretch = bStretch;
  m_bAutoDestroyBmp = bAutoDestroy;
  if (bRepaint && m_hWnd != nullptr) Invalidate();
}

BOOL CDialogEx::SetBackgroundImage(UINT uiBmpResId, BOOL bStretch, BOOL bRepaint) {
  CBitmap bitmap;
  if (!bitmap.LoadBitmap(uiBmpResId)) return FALSE;
  SetBackgroundImage(static_cast<HBITMAP>(bitmap.Detach()), bStretch, bRepaint, TRUE);
  return TRUE;
}

BOOL CDialogEx::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(&client);
  if (m_hBkgrBitmap != nullptr) {
    CDC memory;
    memory.CreateCompatibleDC(pDC);
    HGDIOBJ old = ::SelectObject(memory.m_hDC, m_hBkgrBitmap);
    BITMAP info{};
    ::GetObjectW(m_hBkgrBitmap, sizeof(info), &info);
    if (m_bStretch) {
      pDC->StretchBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    } else {
      pDC->FillRect(&client, m_brBkgr.m_hObject ? &m_brBkgr : CBrush::FromHandle(GetSysColorBrush(COLOR_3DFACE)));
      pDC->BitBlt(0, 0, info.bmWidth, info.bmHeight, &memory, 0, 0, SRCCOPY);
    }
    ::SelectObject(memory.m_hDC, old);
    return TRUE;
  }
  if (m_brBkgr.m_hObject != nullptr) {
    pDC->FillRect(&client, &m_brBkgr);
    return TRUE;
  }
  return CDialog::OnEraseBkgnd(pDC);
}

HBRUSH CDialogEx::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH brush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  // Labels and the dialog itself take the dialog's own background colour.
  if (m_brBkgr.m_hObject != nullptr && (nCtlColor == CTLCOLOR_DLG || nCtlColor == CTLCOLOR_STATIC)) {
    pDC->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(m_brBkgr.m_hObject);
  }
  return brush;
}
