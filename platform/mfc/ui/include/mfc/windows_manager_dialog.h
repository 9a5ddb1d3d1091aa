// The MDI frame's "Windows..." dialog (CMDIFrameWndEx::EnableWindowsDialog): the frame's
// MDI children, the active one first, with buttons to activate one, save or close the
// chosen ones, and close the dialog.
//
// Activate (or a double click) makes the one chosen child active and closes the dialog;
// Save saves the chosen children's documents; Close Window(s) closes the chosen children
// and lists the rest; OK closes the dialog; Help (when asked for) asks the application for
// the dialog's help. Activate needs exactly one chosen child, Save and Close at least one.
// Its texts are the framework's strings of mfc/windows_manager_strings.h, which a language
// library may translate. UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_WINDOWS_MANAGER_DIALOG_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_WINDOWS_MANAGER_DIALOG_H_

#include <vector>

#include "mfc/controls.h"
#include "mfc/dialog.h"
#include "mfc/windows_manager_strings.h"

class CMDIFrameWndEx;

class CMFCWindowsManagerDialog : public CDialog {
  DECLARE_DYNAMIC(CMFCWindowsManagerDialog)

 public:
  // The controls' IDs.
  static constexpr int kListId = 1001;
  static constexpr int kActivateId = 1002;
  static constexpr int kSaveId = 1003;
  static constexpr int kCloseId = 1004;
  static constexpr int kHelpId = 9;
  // The dialog's help ID is HID_BASE_RESOURCE plus this.
  static constexpr UINT kHelpTemplateId = 0xF210;

  explicit CMFCWindowsManagerDialog(CMDIFrameWndEx* pMDIFrame, BOOL bHelpButton = FALSE);

  BOOL OnInitDialog() override;
  // The children listed, in order.
  std::vector<HWND> ListedWindows() const;

 protected:
  void FillWindowList();
  void UpdateButtons();
  std::vector<HWND> ChosenWindows() const;
  void OnActivate();
  void OnSave();
  void OnClose();
  void OnHelp();
  void OnSelChange();

  CMDIFrameWndEx* m_pMDIFrame;
  BOOL m_bHelpButton;
  CListBox m_wndList;
  std::vector<CString> m_texts;
  std::vector<TorviDialogControl> m_controls;
  TorviDialogTemplate m_template{};

  DECLARE_MESSAGE_MAP()
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_WINDOWS_MANAGER_DIALOG_H_
