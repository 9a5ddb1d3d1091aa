/*
 * Runs a modal dialog in which selecting a symbol or an underlying in the tree ends it at once.
 * OnInitDialog fills the tree and the labels, then the selection handler takes the symbol and
 * exchange of the item, passes the symbol through the edit box and closes. The OK button instead
 * takes whatever text the edit box holds.
 */
#include "shared_controls/sel_symbol.h"

#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "win32/dialog_message.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/window.h"

BEGIN_MESSAGE_MAP(CSelSymbol, CDialog)
  ON_BN_CLICKED(IDC_OK, &CSelSymbol::OnBnClickedButtonAdvordSelsymbOk)
  ON_BN_CLICKED(IDC_CANCEL, &CSelSymbol::OnBnClickedButtonAdvordSelsymbCancel)
  ON_WM_LBUTTONDOWN()
  ON_NOTIFY(TVN_SELCHANGEDW, IDC_TREE, &CSelSymbol::OnNmDBlCLKTreeAdvordSelsymbSymbol)
  ON_MESSAGE(WM_END_MODAL_DIALOG, &CSelSymbol::OnDoMdalDialogClose)
END_MESSAGE_MAP()

void ApplyControlTexts(CWnd* dialog) {
  // Visits direct children only. Windows of other classes, such as the edit box and the tree, keep
  // their contents.
  for (HWND child = ::GetWindow(dialog->GetSafeHwnd(), GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    WCHAR name[32] = {};
    ::GetClassNameW(child, name, 32);
    const CString kind(name);
    if (kind.CompareNoCase(u"STATIC") != 0 && kind.CompareNoCase(u"DIALOG") != 0 &&
        kind.CompareNoCase(u"BUTTON") != 0) {
      continue;
    }
    WCHAR text[CResMgr::kResStringBufferChars] = {};
    // The control id doubles as the string resource id, so renumbering a label or button also
    // changes the text it gets.
    CResMgr::GetInstance()->LoadResString(static_cast<UINT>(::GetDlgCtrlID(child)), text);
    ::SetWindowTextW(child, text);
  }
}

CSelSymbol::CSelSymbol(CWnd* pParent, const CPoint& point) : CDialog(IDD, pParent), m_Point(point) {
  // Set before OnInitDialog fills the tree, because InitDataByAccountDetail decides there whether
  // to register for new symbol lists.
  m_Tree.EnableUpdateTree(false);
}

void CSelSymbol::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_SYMBOL_EDIT, m_strSymbol);
  DDX_Control(pDX, IDC_TITLE, m_Title);
  DDX_Control(pDX, IDC_TREE, m_Tree);
}

BOOL CSelSymbol::OnInitDialog() {
  CDialog::OnInitDialog();
  SendDlgItemMessage(IDC_SYMBOL_EDIT, EM_LIMITTEXT, kSymbolChars, 0);
  m_TitleFont.CreateFont(18, 0, 0, 0, FW_HEAVY, FALSE, FALSE, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, u"Calibri");
  // A window does not copy the font it is given, so the font is a member that lives as long as the
  // title control.
  m_Title.SetFont(&m_TitleFont, TRUE);
  m_Tree.InitDataByAccountDetail();
  CenterWindow(CWnd::FromHandle(::GetDesktopWindow()));
  SetLang(CConfigData::GetInstance()->GetLangue());
  return TRUE;
}

void CSelSymbol::SetLang(int) { ApplyControlTexts(this); }

void CSelSymbol::OnNmDBlCLKTreeAdvordSelsymbSymbol(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  HTREEITEM item = reinterpret_cast<NMTREEVIEWW*>(pNMHDR)->itemNew.hItem;
  if (m_Tree.IsProductSelected(item)) {
    // The item data was stored as a CTreeLevle pointer, so it is cast back to that type first. The
    // check just above makes the downcast valid.
    m_strSymbol =
        static_cast<CSymbolLevle*>(reinterpret_cast<CTreeLevle*>(m_Tree.GetItemData(item)))->GetData()->Symbol;
  } else if (m_Tree.IsUnderlyingSelected(item)) {
    m_strSymbol =
        static_cast<CUnderlygingLevle*>(reinterpret_cast<CTreeLevle*>(m_Tree.GetItemData(item)))->GetData()->Symbol;
  } else {
    // Items such as roots, classes and categories end here, so moving through them leaves the
    // dialog open.
    return;
  }
  m_strExchange = m_Tree.GetExchange(item);
  // The edit box must hold the new symbol before UpdateData(TRUE), which copies the box into
  // m_strSymbol and would otherwise bring back the old text.
  SetDlgItemText(IDC_SYMBOL_EDIT, m_strSymbol);
  UpdateData(TRUE);
  OnOK();
}

void CSelSymbol::OnBnClickedButtonAdvordSelsymbOk() {
  UpdateData(TRUE);
  EndDialog(IDOK);
}

void CSelSymbol::OnBnClickedButtonAdvordSelsymbCancel() { EndDialog(IDCANCEL); }

void CSelSymbol::OnLButtonDown(UINT nFlags, CPoint point) {
  // Starts the system's window move, so the dialog can be dragged by its client area.
  SendMessage(WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
  CDialog::OnLButtonDown(nFlags, point);
}

LRESULT CSelSymbol::OnDoMdalDialogClose(WPARAM, LPARAM lParam) {
  EndDialog(static_cast<int>(lParam));
  return 0;
}
