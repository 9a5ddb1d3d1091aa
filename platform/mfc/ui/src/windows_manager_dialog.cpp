/*
 * Runs a dialog that lists the MDI child windows and activates, saves or closes the chosen ones.
 * The constructor builds the dialog template in memory, and OnInitDialog attaches the list box and
 * fills it. Each row carries its child's window handle as item data, from which the commands find
 * their windows. The buttons follow the selection through UpdateButtons.
 */
#include "mfc/windows_manager_dialog.h"

#include <algorithm>

#include "mfc/document.h"
#include "mfc/framework_ids.h"
#include "mfc/mdi_ex.h"
#include "mfc/message_map.h"
#include "mfc/win_app.h"
#include "win32/dialog_message.h"
#include "win32/message_queue.h"

namespace {

constexpr struct {
  UINT id;
  const char16_t* text;
} kBuiltInTexts[] = {
    {AFX_IDS_WINDOWS_CAPTION, u"Windows"},
    {AFX_IDS_WINDOWS_ACTIVATE, u"&Activate"},
    {AFX_IDS_WINDOWS_OK, u"OK"},
    {AFX_IDS_WINDOWS_SAVE, u"&Save"},
    {AFX_IDS_WINDOWS_CLOSE, u"&Close Window(s)"},
    {AFX_IDS_WINDOWS_HELP, u"&Help"},
    {AFX_IDS_WINDOWS_LIST, u"&Select window:"},
};

// A string resource takes precedence; the built-in English text serves when none loads.
CString WindowsDialogString(UINT id) {
  CString text;
  if (text.LoadString(id)) return text;
  for (const auto& entry : kBuiltInTexts) {
    if (entry.id == id) return CString(entry.text);
  }
  return text;
}

}  // namespace

IMPLEMENT_DYNAMIC(CMFCWindowsManagerDialog, CDialog)

BEGIN_MESSAGE_MAP(CMFCWindowsManagerDialog, CDialog)
  ON_BN_CLICKED(kActivateId, &CMFCWindowsManagerDialog::OnActivate)
  ON_BN_CLICKED(kSaveId, &CMFCWindowsManagerDialog::OnSave)
  ON_BN_CLICKED(kCloseId, &CMFCWindowsManagerDialog::OnClose)
  ON_BN_CLICKED(kHelpId, &CMFCWindowsManagerDialog::OnHelp)
  ON_LBN_SELCHANGE(kListId, &CMFCWindowsManagerDialog::OnSelChange)
  ON_LBN_DBLCLK(kListId, &CMFCWindowsManagerDialog::OnActivate)
END_MESSAGE_MAP()

CMFCWindowsManagerDialog::CMFCWindowsManagerDialog(CMDIFrameWndEx* pMDIFrame, BOOL bHelpButton)
    : CDialog(static_cast<UINT>(0), pMDIFrame), m_pMDIFrame(pMDIFrame), m_bHelpButton(bHelpButton) {
  // Texts are stored at id minus the caption id, so the ids must stay consecutive, with the
  // caption first and the list label last. The controls keep raw pointers to these strings, so
  // m_texts must be complete before any pointer is taken.
  for (UINT id = AFX_IDS_WINDOWS_CAPTION; id <= AFX_IDS_WINDOWS_LIST; ++id) {
    m_texts.push_back(WindowsDialogString(id));
  }
  const auto text = [this](UINT id) { return m_texts[id - AFX_IDS_WINDOWS_CAPTION].GetString(); };
  m_controls = {
      {TDK_LTEXT, -1, text(AFX_IDS_WINDOWS_LIST), 7, 7, 150, 9},
      {TDK_LISTBOX, kListId, nullptr, 7, 18, 150, 125,
       LBS_EXTENDEDSEL | WS_VSCROLL | WS_TABSTOP | LBS_NOINTEGRALHEIGHT},
      {TDK_PUSHBUTTON, kActivateId, text(AFX_IDS_WINDOWS_ACTIVATE), 163, 18, 60, 14},
      {TDK_DEFPUSHBUTTON, IDOK, text(AFX_IDS_WINDOWS_OK), 163, 36, 60, 14},
      {TDK_PUSHBUTTON, kSaveId, text(AFX_IDS_WINDOWS_SAVE), 163, 54, 60, 14},
      {TDK_PUSHBUTTON, kCloseId, text(AFX_IDS_WINDOWS_CLOSE), 163, 72, 60, 14},
  };
  if (m_bHelpButton) {
    m_controls.push_back({TDK_PUSHBUTTON, kHelpId, text(AFX_IDS_WINDOWS_HELP), 163, 129, 60, 14});
  }
  m_template.id = kHelpTemplateId;
  m_template.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  m_template.cx = 230;
  m_template.cy = 150;
  m_template.caption = text(AFX_IDS_WINDOWS_CAPTION);
  m_template.fontName = u"MS Shell Dlg";
  m_template.pointSize = 8;
  // Taken after the optional help button is added, because push_back may move the array and leave
  // an earlier pointer dangling.
  m_template.controls = m_controls.data();
  m_template.controlCount = m_controls.size();
  m_nIDHelp = kHelpTemplateId;
  InitModalIndirect(&m_template, pMDIFrame);
}

BOOL CMFCWindowsManagerDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  // The list object must be attached to its control before FillWindowList uses it.
  m_wndList.SubclassDlgItem(kListId, this);
  FillWindowList();
  return TRUE;
}

void CMFCWindowsManagerDialog::FillWindowList() {
  m_wndList.ResetContent();
  if (m_pMDIFrame == nullptr) return;
  CMDIChildWnd* active = m_pMDIFrame->MDIGetActive();
  std::vector<HWND> children;
  for (HWND child = ::GetWindow(m_pMDIFrame->m_hWndMDIClient, GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    // Owned windows are skipped: the MDI client also holds the title windows of minimised
    // children, which have an owner.
    if (::GetWindow(child, GW_OWNER) == nullptr) children.push_back(child);
  }
  // The active child first, then the others in the client's order.
  std::stable_partition(children.begin(), children.end(),
                        [active](HWND child) { return active && child == active->m_hWnd; });
  for (HWND child : children) {
    CString title;
    CWnd::FromHandle(child)->GetWindowText(title);
    const int index = m_wndList.AddString(title);
    // The handle identifies the row, so two children with the same title stay distinct.
    m_wndList.SetItemData(index, reinterpret_cast<DWORD_PTR>(child));
  }
  if (!children.empty()) m_wndList.SetSel(0, TRUE);
  // Selecting a row from code sends no LBN_SELCHANGE, so the buttons are updated by hand.
  UpdateButtons();
}

std::vector<HWND> CMFCWindowsManagerDialog::ListedWindows() const {
  std::vector<HWND> listed;
  for (int i = 0; i < m_wndList.GetCount(); ++i) {
    listed.push_back(reinterpret_cast<HWND>(m_wndList.GetItemData(i)));
  }
  return listed;
}

std::vector<HWND> CMFCWindowsManagerDialog::ChosenWindows() const {
  std::vector<HWND> chosen;
  for (int i = 0; i < m_wndList.GetCount(); ++i) {
    // GetSel is positive for a selected row, 0 for an unselected one and negative on error.
    if (m_wndList.GetSel(i) > 0) chosen.push_back(reinterpret_cast<HWND>(m_wndList.GetItemData(i)));
  }
  return chosen;
}

// With two rows chosen, Activate is disabled while Save and Close stay enabled; with none, all
// three are disabled.
void CMFCWindowsManagerDialog::UpdateButtons() {
  const size_t chosen = ChosenWindows().size();
  GetDlgItem(kActivateId)->EnableWindow(chosen == 1);
  GetDlgItem(kSaveId)->EnableWindow(chosen >= 1);
  GetDlgItem(kCloseId)->EnableWindow(chosen >= 1);
}

void CMFCWindowsManagerDialog::OnSelChange() { UpdateButtons(); }

void CMFCWindowsManagerDialog::OnActivate() {
  const std::vector<HWND> chosen = ChosenWindows();
  // A double-click in the list also arrives here, whatever the state of the Activate button, so
  // the count is checked again.
  if (chosen.size() != 1 || m_pMDIFrame == nullptr) return;
  m_pMDIFrame->MDIActivate(CWnd::FromHandle(chosen.front()));
  EndDialog(IDOK);
}

void CMFCWindowsManagerDialog::OnSave() {
  for (HWND child : ChosenWindows()) {
    // Children without a permanent frame object give null and are passed over, as are frames with
    // no active document.
    auto* frame = DYNAMIC_DOWNCAST(CFrameWnd, CWnd::FromHandlePermanent(child));
    if (frame == nullptr) continue;
    if (CDocument* document = frame->GetActiveDocument()) document->DoFileSave();
  }
}

void CMFCWindowsManagerDialog::OnClose() {
  for (HWND child : ChosenWindows()) {
    // The handles were collected beforehand, and closing one window may destroy another, hence the
    // check. SendMessageW returns only after the close is handled, so the refill lists any child
    // that refused to close.
    if (::IsWindow(child)) ::SendMessageW(child, WM_CLOSE, 0, 0);
  }
  FillWindowList();
}

void CMFCWindowsManagerDialog::OnHelp() {
  if (CWinApp* app = AfxGetApp()) app->WinHelp(HID_BASE_RESOURCE + kHelpTemplateId, HELP_CONTEXT);
}
