/*
 * Runs a dockable dialog pane that holds the order settings (quantity, confirmation, quote
 * quantity, T+ choice) and hosts a split frame with the symbol tree on the left and the depth list
 * on the right. OnInitDialogMessage creates the frame and ties the pane and both views to one
 * handler, through which the tree toggle and quote requests then pass. The settings live in
 * members mirrored by the controls, and the getters pull the controls in first when a window
 * exists, so callers get what is on screen. Until the frame is up the list pointer is null, and
 * the methods that use it check for that.
 */
#include "depth_ladder/price_depth_pane.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "depth_ladder/depth_ladder_exports.h"
#include "five_level/five_level_ids.h"
#include "five_level/price_depth_cmd_handler.h"
#include "five_level/price_depth_list_view.h"
#include "five_level/price_depth_tree_view.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "module/depth_ladder_strings.h"
#include "module/pane_choices.h"
#include "ui/panes/pane_state_key.h"
#include "ui/panes/popup_frames.h"
#include "ui/panes/split_child_frame.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/controls.h"

using namespace five_level_ids;

IMPLEMENT_SERIAL(CPriceDepthPane, CRCPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CPriceDepthPane, CRCPaneDialog)
  ON_UPDATE_COMMAND_UI(kTreeToggle, &CPriceDepthPane::OnUpdateEnabled)
  ON_BN_CLICKED(kTreeToggle, &CPriceDepthPane::OnBnClickAddBtn)
  ON_MESSAGE(WM_INITDIALOG, &CPriceDepthPane::OnInitDialogMessage)
  ON_COMMAND(kClearAllButton, &CPriceDepthPane::OnBnClickedBtnClearall)
  ON_BN_CLICKED(kQuoteRequest, &CPriceDepthPane::OnBnClickBtnQuoteRequest)
  ON_UPDATE_COMMAND_UI_RANGE(8014, 8032, &CPriceDepthPane::OnUpdateEnabled)
  ON_WM_SIZE()
  ON_WM_CREATE()
  ON_MESSAGE(WM_CHANGE_CLIENT_ACCOUNT, &CPriceDepthPane::OnNotifyChangeAccountID)
  ON_WM_DESTROY()
  ON_BN_CLICKED(kConfirmNo, &CPriceDepthPane::OnRadioBnNoClicked)
END_MESSAGE_MAP()

CPriceDepthPane::CPriceDepthPane()
    : m_pSplitFrame(std::make_unique<CSplittChildFrameWnd>(RUNTIME_CLASS(CPriceDepthLeftTreeFormView),
                                                           RUNTIME_CLASS(CPriceDepthRightPartFormView))),
      m_pHandler(std::make_unique<CPriceDepthCmdHander>()),
      m_nTPlus(CConfigData::GetInstance()->EnableTPlusByDefault() ? 0 : 1) {}

CPriceDepthPane::~CPriceDepthPane() {
  // The handler, then the frame and its views, before the tree toggle button.
  m_pHandler.reset();
  // Explicit resets fix this order; without them the members' declaration order would decide it.
  m_pSplitFrame.reset();
}

// The radio members hold a zero-based index within their group: 0 is the Yes button, 1 is No.
void CPriceDepthPane::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kQtyEdit, m_nQty);
  DDX_Radio(pDX, kConfirmYes, m_nConfirm);
  DDX_Text(pDX, kQuoteQtyEdit, m_nQuoteQty);
  DDX_Radio(pDX, kTPlusYes, m_nTPlus);
}

int CPriceDepthPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
  // The class used for the frame when the pane floats, so it is set before the pane can be
  // floated.
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  return 0;
}

// The order matters: the dialog's controls must exist before they are subclassed or limited, and
// the frame before its views can be fetched. If the frame cannot be created the method stops
// early, leaving the views unattached.
LRESULT CPriceDepthPane::OnInitDialogMessage(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  SetPriceDepth(this);
  m_TreeToggle.SubclassDlgItem(kTreeToggle, this);
  AddExceptIDForLang(kTreeToggle);
  // Six characters allow at most 999999 to be typed; the configured range is applied separately,
  // by the spin control and by GetQty.
  SendDlgItemMessage(kQtyEdit, EM_LIMITTEXT, 6, 0);
  SendDlgItemMessage(kQuoteQtyEdit, EM_LIMITTEXT, 6, 0);
  if (!m_pSplitFrame->Create(nullptr, u"", WS_CHILD | WS_VISIBLE, SplitFrameRect(), this)) return 0;
  SendDlgItemMessage(kQtySpin, UDM_SETRANGE32, CConfigData::GetInstance()->GetMinQty(),
                     CConfigData::GetInstance()->GetMaxQty());
  SendDlgItemMessage(kQuoteQtySpin, UDM_SETRANGE32, 1, 100);
  CheckRadioButton(kConfirmYes, kConfirmNo, kConfirmYes);
  m_pHandler->SetOwnerPane(this);
  // The downcast gives null when a pane is not of the expected class, hence the null checks below.
  auto* tree = DYNAMIC_DOWNCAST(CPriceDepthLeftTreeFormView, m_pSplitFrame->GetLeftPane());
  auto* list = DYNAMIC_DOWNCAST(CPriceDepthRightPartFormView, m_pSplitFrame->GetRightPane());
  m_pHandler->SetTreeView(tree);
  m_pHandler->SetListView(list);
  m_pListView = list;
  // The views get the handler only once it knows the pane and both views, so whatever they ask of
  // it on attaching finds these set.
  if (tree != nullptr) tree->AttachHandler(m_pHandler.get());
  if (list != nullptr) list->AttachHandler(m_pHandler.get());
  // This also calls the handler, so it follows the wiring; UpdateData then shows the resulting
  // members in the controls.
  OnCustomerSettingChange();
  UpdateData(FALSE);
  SetLang(CConfigData::GetInstance()->GetLangue());
  SetFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  return 1;
}

void CPriceDepthPane::OnSize(UINT nType, int cx, int cy) {
  CRCPaneDialog::OnSize(nType, cx, cy);
  // A size message can arrive before the frame is created.
  if (m_pSplitFrame->GetSafeHwnd() == nullptr) return;
  const CRect area = SplitFrameRect();
  // A pane narrower than the placeholder's left edge gives a negative width: left 200 and client
  // width 150 make -50, which is raised to 0. SWP_NOMOVE makes the zero position ignored.
  m_pSplitFrame->SetWindowPos(nullptr, 0, 0, std::max<LONG>(0, area.Width()), std::max<LONG>(0, area.Height()),
                              SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The placeholder control gives the top left corner and the client area the bottom right. With the
// placeholder at (10, 60) in a client area of 800 by 500, the frame gets 790 by 440.
CRect CPriceDepthPane::SplitFrameRect() {
  CRect area;
  if (CWnd* placeholder = GetDlgItem(kPlaceholder)) {
    placeholder->GetWindowRect(&area);
    ScreenToClient(&area);
  }
  CRect client;
  GetClientRect(&client);
  area.right = client.right;
  area.bottom = client.bottom;
  return area;
}

// Counterpart of SetPriceDepth, which runs before the frame is created, so this is due even when
// that creation failed.
void CPriceDepthPane::OnDestroy() {
  CRCPaneDialog::OnDestroy();
  ReleasePriceDepth();
}

void CPriceDepthPane::OnUpdateEnabled(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

void CPriceDepthPane::OnBnClickAddBtn() { m_pHandler->ShowSymbolTree(!m_pHandler->IsSymbolTreeVisable()); }

void CPriceDepthPane::OnBnClickBtnQuoteRequest() {
  UpdateData(TRUE);
  // Zero or less becomes 1 and is written back before the request, because GetQuoteQty reads the
  // edit again and would otherwise return the old number.
  if (m_nQuoteQty <= 0) {
    m_nQuoteQty = 1;
    UpdateData(FALSE);
  }
  m_pHandler->RequestQuote();
}

void CPriceDepthPane::OnCustomerSettingChange() {
  Invalidate();
  depth_ladder::ApplyConfirmationSetting(*this, kConfirmYes, kConfirmNo, m_nConfirm);
  if (GetSafeHwnd() != nullptr) UpdateData(FALSE);
  m_pHandler->OnCustomerSettingChange();
}

// Choosing No makes the index 1 and asks the user; if they decline, the index returns to 0 and the
// Yes button is checked again.
void CPriceDepthPane::OnRadioBnNoClicked() {
  UpdateData(TRUE);
  if (m_nConfirm != 1) return;
  if (!depth_ladder::ConfirmWithoutConfirmation()) {
    m_nConfirm = 0;
    UpdateData(FALSE);
  }
}

unsigned CPriceDepthPane::GetQty() {
  if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
  const int before = m_nQty;
  CConfigData::GetInstance()->CheckQty(m_nQty);
  // Only a corrected quantity is written back, and only to its own edit, so an acceptable entry is
  // not disturbed while being typed.
  if (m_nQty != before && GetSafeHwnd() != nullptr) SetDlgItemInt(kQtyEdit, static_cast<UINT>(m_nQty), FALSE);
  return static_cast<unsigned>(m_nQty);
}

int CPriceDepthPane::GetQuoteQty() {
  if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
  return m_nQuoteQty;
}

// Turns the radio index into a flag: index 0 (Yes) returns 1, anything else returns 0.
int CPriceDepthPane::GetTPlusStatus() {
  if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
  return m_nTPlus == 0 ? 1 : 0;
}

int CPriceDepthPane::IsConfirmOrder() {
  if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
  return m_nConfirm == 0 ? 1 : 0;
}

// Reports 0 while the frame has no window.
int CPriceDepthPane::IsSymbolTreeVisable() const {
  return m_pSplitFrame->GetSafeHwnd() != nullptr && m_pSplitFrame->IsPaneVisible() ? 1 : 0;
}

// The button's check is set here, so it follows the tree whichever caller shows or hides it.
void CPriceDepthPane::ShowSymbolTree(int show) {
  if (m_pSplitFrame->GetSafeHwnd() == nullptr) return;
  m_pSplitFrame->ShowPane(show != 0);
  if (m_TreeToggle.GetSafeHwnd() != nullptr) {
    m_TreeToggle.SetCheck(show != 0 ? BST_CHECKED : BST_UNCHECKED);
    m_TreeToggle.Invalidate();
  }
}

// The edit is updated along with the member, since GetQty reads the edit first and would bring the
// old quantity back.
void CPriceDepthPane::ResetQty() {
  m_nQty = CConfigData::GetInstance()->GetMinQty();
  if (GetSafeHwnd() != nullptr) SetDlgItemInt(kQtyEdit, static_cast<UINT>(m_nQty), FALSE);
}

void CPriceDepthPane::InsertSymbol(CString& symbol) {
  if (m_pListView != nullptr) m_pListView->InsertSymbol(symbol);
}

CString CPriceDepthPane::GetClientCode() {
  const auto& login = CCommData::GetInstance()->GetUserLogin();
  // Reading stops at the first zero byte or after 30 bytes, so the field need not be terminated.
  return CString(win32::MultiByteToWide(std::string(login.AccountID, strnlen(login.AccountID, 30)), CP_ACP).c_str());
}

// The pointers are borrowed: they must not be freed by the receiver or used after the pane is
// gone. Views that do not exist are left out.
void CPriceDepthPane::GetVistors(std::vector<void*>& visitors) {
  visitors.push_back(m_pHandler.get());
  visitors.push_back(&m_pHandler->GetMode());
  if (CPriceDepthLeftTreeFormView* tree = m_pHandler->GetTreeView()) visitors.push_back(&tree->GetTree());
  // The list view's own look-ups (Insert Symbol, the host's symbols) are made under its name.
  if (m_pListView != nullptr) visitors.push_back(m_pListView);
}

void CPriceDepthPane::SetLang(int language) {
  CRCPaneDialog::SetLang(language);
  if (CWnd* tree = m_pHandler->GetTreeView()) tree->SendMessage(WM_PANE_SETLANG, static_cast<WPARAM>(language), 0);
  if (m_pListView != nullptr) m_pListView->SendMessage(WM_PANE_SETLANG, static_cast<WPARAM>(language), 0);
}

void CPriceDepthPane::SetFont(int size) {
  if (m_pListView != nullptr) m_pListView->SendMessage(WM_PANE_SETFONT, static_cast<WPARAM>(size), 0);
}

CString CPriceDepthPane::GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  return widget_panes::PaneStateKey(*this, u"PriceDepthPane", lpszProfileName, nIndex, uiID);
}

// GetQty corrects the quantity before it is stored. If the key cannot be created, the base state
// is still saved and its result returned.
BOOL CPriceDepthPane::SaveState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  CSettingsStore& registry = store.Create(FALSE, FALSE);
  if (registry.CreateKey(GetSectionStr(lpszProfileName, nIndex, uiID))) {
    registry.Write(u"AccountID", GetClientCode().GetString());
    registry.Write(u"Qty", static_cast<int>(GetQty()));
    registry.Write(u"ConfirmOrder", IsConfirmOrder());
  }
  return CRCPaneDialog::SaveState(lpszProfileName, nIndex, uiID);
}

BOOL CPriceDepthPane::LoadState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP store;
  CSettingsStore& registry = store.Create(FALSE, TRUE);
  if (registry.Open(GetSectionStr(lpszProfileName, nIndex, uiID))) {
    int quantity = 0;
    // A missing value leaves the current quantity. The range is not checked here but at the next
    // GetQty; without a window the value waits in the member until the dialog is initialised.
    if (registry.Read(u"Qty", quantity)) m_nQty = quantity;
    if (GetSafeHwnd() != nullptr) UpdateData(FALSE);
  }
  return CRCPaneDialog::LoadState(lpszProfileName, nIndex, uiID);
}

// Counts list rows, not symbols: with two rows a symbol, three symbols give 6. Without a list
// window the count is 0.
int CPriceDepthPane::GetListRowCount() {
  return m_pListView != nullptr && m_pListView->GetList().GetSafeHwnd() != nullptr
             ? m_pListView->GetList().GetItemCount()
             : 0;
}

CString CPriceDepthPane::GetListCellText(int row, int column) {
  if (m_pListView == nullptr || m_pListView->GetList().GetSafeHwnd() == nullptr) return CString();
  return m_pListView->GetList().GetItemText(row, column);
}
