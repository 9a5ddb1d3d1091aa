// CDialog and CDialogEx: dialogs made from dialog templates (win32/dialog_box.h) found
// through the resource chain.
//
// Modal (DoModal): the owner (the parent's top-level window, else the main window) is
// disabled, the dialog made and shown, and the framework's modal loop runs until
// EndDialog: every message passes AfxPreTranslateMessage (so the dialog's
// PreTranslateMessage and IsDialogMessage see keys), messages sent by other threads are
// served, and base-library tasks posted to the thread wait until the loop ends. The loop
// announces itself to the test seam (win32/modal_responder.h) once the dialog shows; a
// scripted end closes it with that result. Then the owner is enabled again, the dialog
// destroyed and its result answered (-1 when the template is missing or the dialog could
// not be made).
//
// Modeless (Create): the dialog is made and lives until DestroyWindow.
//
// OnInitDialog runs UpdateData(FALSE) and answers TRUE (focus to the first control).
// IDOK runs OnOK: UpdateData(TRUE) and, when that succeeds, EndDialog(IDOK); IDCANCEL and
// WM_CLOSE run OnCancel: EndDialog(IDCANCEL). Enter clicks the default button, Esc
// cancels. On the dialog's thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_DIALOG_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_DIALOG_H_

#include "mfc/gdi_objects.h"
#include "mfc/wnd.h"
#include "win32/dialog_box.h"

#define MLF_NOIDLEMSG 0x0001
#define MLF_NOKICKIDLE 0x0002
#define MLF_SHOWONIDLE 0x0004
#define MSGF_DIALOGBOX 0

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

 public:
  CDialog();
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  explicit CDialog(LPCWSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  virtual INT_PTR DoModal();
  virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  virtual BOOL Create(LPCWSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
  BOOL CreateIndirect(const TorviDialogTemplate* lpDialogTemplate, CWnd* pParentWnd = nullptr,
                      HINSTANCE hInst = nullptr);
  // DoModal then makes the dialog from this template (which must outlive the dialog)
  // instead of one of the resource chain.
  BOOL InitModalIndirect(const TorviDialogTemplate* lpDialogTemplate, CWnd* pParentWnd = nullptr);
  // Ends a modal dialog with `nResult` (hides a modeless one).
  void EndDialog(int nResult);

  virtual BOOL OnInitDialog();
  // Only a template that gives no place of its own: x and y 0, and none of DS_CENTER,
  // DS_CENTERMOUSE and DS_ABSALIGN.
  BOOL CheckAutoCenter() override;
  virtual void OnOK();
  virtual void OnCancel();
  BOOL PreTranslateMessage(MSG* pMsg) override;

  void NextDlgCtrl() const;
  void PrevDlgCtrl() const;
  void GotoDlgCtrl(CWnd* pWndCtrl);
  void SetDefID(UINT nID);
  DWORD GetDefID() const;
  void MapDialogRect(LPRECT lpRect) const;

  // The framework's modal loop (see above); answers the result given to EndModalLoop.
  // Each time the queue runs dry the owner is sent WM_ENTERIDLE (MSGF_DIALOGBOX, the
  // dialog) once unless MLF_NOIDLEMSG, and the dialog WM_KICKIDLE (MSGF_DIALOGBOX, the idle
  // count) until it answers 0 unless MLF_NOKICKIDLE; MLF_SHOWONIDLE shows a hidden dialog
  // the first time. DoModal runs it with MLF_SHOWONIDLE, and MLF_NOIDLEMSG for a template
  // with DS_NOIDLEMSG.
  int RunModalLoop(DWORD dwFlags = 0);
  // Whether the dialog's modal loop is running (shown or still waiting to show).
  bool IsInModalLoop() const { return m_bInModalLoop; }
  virtual BOOL ContinueModal();
  virtual void EndModalLoop(int nResult);

  UINT m_nIDHelp = 0;
  LPCWSTR m_lpszTemplateName = nullptr;
  const TorviDialogTemplate* m_lpDialogTemplate = nullptr;
  CWnd* m_pParentWnd = nullptr;

 protected:
  HWND PreModal();
  int m_nModalResult = -1;
  bool m_bContinueModal = false;
  bool m_bInModalLoop = false;

  DECLARE_MESSAGE_MAP()

 private:
  const TorviDialogTemplate* FindTemplate(HINSTANCE* module) const;
};

// CDialog with a background of its own: a colour, or an image drawn over the client
// area (stretched, or at the top left when `bStretch` is FALSE).
class CDialogEx : public CDialog {
  DECLARE_DYNAMIC(CDialogEx)

 public:
  CDialogEx();
  explicit CDialogEx(UINT nIDTemplate, CWnd* pParent = nullptr);
  explicit CDialogEx(LPCWSTR lpszTemplateName, CWnd* pParent = nullptr);
  ~CDialogEx() override;

  void SetBackgroundColor(COLORREF color, BOOL bRepaint = TRUE);
  // The dialog does not own `hBitmap` unless `bAutoDestroy`.
  void SetBackgroundImage(HBITMAP hBitmap, BOOL bStretch = TRUE, BOOL bRepaint = TRUE, BOOL bAutoDestroy = TRUE);
  BOOL SetBackgroundImage(UINT uiBmpResId, BOOL bStretch = TRUE, BOOL bRepaint = TRUE);

 protected:
  BOOL OnEraseBkgnd(CDC* pDC);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  DECLARE_MESSAGE_MAP()

 private:
  void ReleaseImage();
  CBrush m_brBkgr;
  HBITMAP m_hBkgrBitmap = nullptr;
  BOOL m_bStretch = TRUE;
  BOOL m_bAutoDestroyBmp = FALSE;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_DIALOG_H_
