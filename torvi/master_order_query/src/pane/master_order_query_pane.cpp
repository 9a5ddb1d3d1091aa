/*
 * Runs the master order enquiry pane: a filter form above a frame that stacks three lists of
 * trigger, unfilled and filled orders. A click on Request copies the controls into members and
 * passes them to the command handler, which is also given the pane and the three views. While a
 * request is pending, m_bRequesting keeps the button disabled until UpdateBtnState clears it, at
 * the latest when the busy timer fires. The views exist only between HandleInitDialog and
 * OnDestroy, so code outside that span must expect null pointers. List layouts are saved and
 * restored per profile through the settings store.
 */
#include "master_order_query/master_order_query_pane.h"

#include <cwchar>
#include <memory>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "master_order_query/master_order_views.h"
#include "master_order_query/super_cmd_hander.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "module/master_order_query_module.h"
#include "shared_controls/embed_frame_wnd.h"
#include "ui/grid/list_status.h"
#include "ui/panes/pane_messages.h"
#include "ui/panes/pane_state_key.h"
#include "ui/panes/popup_frames.h"

namespace {

// These ids must equal those in the rows of template 11701. kFromCombo and kOthersCombo do double
// duty: SetLang also uses them as the string ids of the lists' choices.
constexpr UINT kAccountEdit = 11702;
constexpr UINT kSymbolEdit = 11703;
constexpr UINT kSalesRepEdit = 11704;
constexpr UINT kRequestByEdit = 11705;
constexpr UINT kFromCombo = 11706;
constexpr UINT kOthersCombo = 11707;
constexpr UINT kExchangeCombo = 31721;
constexpr UINT kUnderlyingEdit = 31723;
constexpr UINT kUnFilledQtyEdit = 31726;
constexpr UINT kFilledQtyEdit = 31727;
constexpr UINT kAccountTypeCombo = 31729;
constexpr UINT kTriggerQtyEdit = 31731;
// Value names in the settings store. SaveState and LoadState must use the same ones, and renaming
// one leaves layouts already saved under the old name unread.
constexpr const char16_t* kTriggerState = u"TriListState";
constexpr const char16_t* kUnFilledState = u"UnfillListState";
constexpr const char16_t* kFilledState = u"FilledListState";

// A plain decimal page size: an empty or non-numeric text gives 0.
int PageSize(const CString& text) {
  long value = 0;
  for (int i = 0; i < text.GetLength(); ++i) {
    const char16_t c = text[i];
    // Parsing stops at the first character that is not a digit and keeps what it has: "25a7" gives
    // 25, while "-5" and " 12" give 0.
    if (c < u'0' || c > u'9') break;
    value = value * 10 + (c - u'0');
    if (value > 1000000000L) break;
  }
  return static_cast<int>(value);
}

}  // namespace

// Schema 3 is written to an archive with the object. VERSIONABLE_SCHEMA lets an object stored
// under another schema number be read instead of being rejected with an exception.
IMPLEMENT_SERIAL(CMasterOrderQueryPane, CRCPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CMasterOrderQueryPane, CRCPaneDialog)
  ON_WM_SIZE()
  ON_WM_CREATE()
  ON_MESSAGE(WM_INITDIALOG, &CMasterOrderQueryPane::HandleInitDialog)
  ON_BN_CLICKED(CMasterOrderQueryPane::kRequestButton, &CMasterOrderQueryPane::OnBnClickedButtonRequest)
  ON_UPDATE_COMMAND_UI(CMasterOrderQueryPane::kRequestButton, &CMasterOrderQueryPane::OnUpdateBtnReqyest)
  ON_WM_NCDESTROY()
  ON_WM_TIMER()
  ON_WM_DESTROY()
  ON_PANE_LANG_MESSAGE()
  ON_PANE_FONT_MESSAGE()
END_MESSAGE_MAP()

CMasterOrderQueryPane::CMasterOrderQueryPane()
    : m_pEmbedFrame(new CEmbedFrameWnd), m_pCmdHander(std::make_unique<CSuperCmdHander>()) {
  m_pCmdHander->SetPane(this);
  // The order counts: HandleInitDialog expects the trigger view in splitter row 0, the unfilled
  // view in row 1 and the filled view in row 2. A swap here would make its casts give null.
  m_pEmbedFrame->AddView(RUNTIME_CLASS(CTriggerView));
  m_pEmbedFrame->AddView(RUNTIME_CLASS(CUnFilledView));
  m_pEmbedFrame->AddView(RUNTIME_CLASS(CFilledView));
}

CMasterOrderQueryPane::~CMasterOrderQueryPane() {
  // A frame whose window was never made is not deleted by its window.
  if (m_pEmbedFrame != nullptr && m_pEmbedFrame->GetSafeHwnd() == nullptr) delete m_pEmbedFrame;
}

// The first exchange attaches the combo members to their windows, and until then FillCombo returns
// without doing anything. Later exchanges move text and selected indexes; a combo with nothing
// selected yields -1.
void CMasterOrderQueryPane::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kAccountEdit, m_strAccountID);
  DDX_Text(pDX, kSymbolEdit, m_strSymbol);
  DDX_Text(pDX, kSalesRepEdit, m_strSalesRep);
  DDX_Text(pDX, kRequestByEdit, m_strRequestBy);
  DDX_Text(pDX, kUnderlyingEdit, m_strUnderlying);
  DDX_Control(pDX, kFromCombo, m_cbFrom);
  DDX_Control(pDX, kOthersCombo, m_cbOthers);
  DDX_Control(pDX, kExchangeCombo, m_cbExchange);
  DDX_Control(pDX, kAccountTypeCombo, m_cbAccountType);
  DDX_CBIndex(pDX, kFromCombo, m_nFrom);
  DDX_CBIndex(pDX, kOthersCombo, m_nOthers);
  DDX_CBIndex(pDX, kExchangeCombo, m_nExchange);
  DDX_CBIndex(pDX, kAccountTypeCombo, m_nAccountType);
  DDX_Text(pDX, kUnFilledQtyEdit, m_strUnFilledQty);
  DDX_Text(pDX, kFilledQtyEdit, m_strFilledQty);
  DDX_Text(pDX, kTriggerQtyEdit, m_strTriggerQty);
}

// The guard makes this library's module the current resource source while the base creates the
// window, and puts the previous one back on both return paths. Without it, template 11701 would be
// looked up in whichever module is current.
int CMasterOrderQueryPane::OnCreate(LPCREATESTRUCT create) {
  master_order_query::ScopedMasterOrderResources resources;
  if (CDockablePane::OnCreate(create) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  return 0;
}

// Builds the lower half of the pane once the dialog's controls exist: creates the frame, picks up
// its views, connects them to the handler and then fills the combos. A return of 0 means the frame
// could not be created, and the view pointers are then left unset.
LRESULT CMasterOrderQueryPane::HandleInitDialog(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  CRect place;
  GetClientRect(&place);
  place.top = kFrameTop;
  // A pane shorter than the filter area would give the frame a negative height, so it starts with
  // height zero instead.
  if (place.bottom < place.top) place.bottom = place.top;
  CCreateContext context;
  if (!m_pEmbedFrame->Create(nullptr, u"", WS_CHILD | WS_VISIBLE, place, this, nullptr, 0, &context)) {
    // A frame whose window failed goes with it.
    m_pEmbedFrame = nullptr;
    return 0;
  }
  // Must come before SetLang below, which can fill the combos only once they are attached to their
  // windows.
  UpdateData(FALSE);
  CSHBtnSplitter& splitter = m_pEmbedFrame->GetSplitter();
  m_pTriggerView = dynamic_cast<CTriggerView*>(splitter.GetPane(0, 0));
  m_pUnFilledView = dynamic_cast<CUnFilledView*>(splitter.GetPane(1, 0));
  m_pFilledView = dynamic_cast<CFilledView*>(splitter.GetPane(2, 0));
  m_pCmdHander->SetViews(m_pTriggerView, m_pUnFilledView, m_pFilledView);
  // Each view receives the handler before WM_INITIALUPDATE, so it is already in place for the
  // view's first update.
  for (CMasterOrderListView* view :
       {static_cast<CMasterOrderListView*>(m_pTriggerView), static_cast<CMasterOrderListView*>(m_pUnFilledView),
        static_cast<CMasterOrderListView*>(m_pFilledView)}) {
    if (view == nullptr) continue;
    view->SetCmdHander(m_pCmdHander.get());
    view->SendMessage(WM_INITIALUPDATE, 0, 0);
  }
  // EM_LIMITTEXT counts characters without the terminating null, and it restricts what the user
  // enters, not text set by the program.
  if (CWnd* edit = GetDlgItem(kAccountEdit)) edit->SendMessage(EM_LIMITTEXT, 30, 0);
  if (CWnd* edit = GetDlgItem(kSalesRepEdit)) edit->SendMessage(EM_LIMITTEXT, 29, 0);
  if (CWnd* edit = GetDlgItem(kRequestByEdit)) edit->SendMessage(EM_LIMITTEXT, 29, 0);
  SetLang(CConfigData::GetInstance()->GetLangue());
  return 1;
}

// The frame is sized from the parent's client area, not from cx and cy. SWP_NOMOVE keeps the top
// set at creation, and 100 units of height are held back: a parent 400 high gives a frame of 300,
// one 80 high gives 0. Size messages that arrive before the frame has a window are passed to the
// base only.
void CMasterOrderQueryPane::OnSize(UINT type, int cx, int cy) {
  CRCPaneDialog::OnSize(type, cx, cy);
  if (m_pEmbedFrame == nullptr || !::IsWindow(m_pEmbedFrame->GetSafeHwnd())) return;
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  CRect client;
  parent->GetClientRect(&client);
  const int height = client.Height() - 100;
  m_pEmbedFrame->SetWindowPos(nullptr, 0, 0, client.Width(), height > 0 ? height : 0,
                              SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Splits items at '|' and replaces the combo's content. Empty pieces are skipped, so "A||B" adds
// two entries and B gets index 1; the selected index must be counted after that skipping.
void CMasterOrderQueryPane::FillCombo(CComboBox& combo, const CString& items, int selected) {
  if (!::IsWindow(combo.GetSafeHwnd())) return;
  combo.ResetContent();
  int start = 0;
  while (start <= items.GetLength()) {
    // For "ALL|HKF|NHK" the pieces are 0-3, 4-7 and 8-11. The last search finds no bar, so the end
    // becomes the length 11, start becomes 12 and the loop ends.
    int end = items.Find(u'|', start);
    if (end < 0) end = items.GetLength();
    if (end > start) combo.AddString(items.Mid(start, end - start));
    start = end + 1;
  }
  combo.SetCurSel(selected);
}

// Passes the language to the views and refills the four combos. Refilling resets their selections,
// so a language change also puts the user's combo choices back to the defaults.
void CMasterOrderQueryPane::SetLang(int language) {
  CRCPaneDialog::SetLang(language);
  for (CMasterOrderListView* view :
       {static_cast<CMasterOrderListView*>(m_pFilledView), static_cast<CMasterOrderListView*>(m_pUnFilledView),
        static_cast<CMasterOrderListView*>(m_pTriggerView)}) {
    if (view != nullptr && ::IsWindow(view->GetSafeHwnd())) view->SendMessage(WM_PANE_SETLANG, language, 0);
  }
  FillCombo(m_cbOthers, master_order_query::LoadText(kOthersCombo), 0);
  FillCombo(m_cbFrom, master_order_query::LoadText(kFromCombo), 0);
  FillCombo(m_cbExchange, CString(u"ALL|HKF|NHK"), 0);
  CCommData* data = CCommData::GetInstance();
  CString types;
  // Entries 0 to 2 are the account types in enum order, so the selected index equals the type's
  // value. "ALL" follows at index 3, which is the default chosen below.
  for (int type = 0; type <= 2; ++type) {
    types += data->GetAccountTypeStr(static_cast<korvane_common::MarketMarginAccountType>(type));
    types += u'|';
  }
  types += u"ALL";
  FillCombo(m_cbAccountType, types, 3);
}

void CMasterOrderQueryPane::SetFont(int size) {
  for (CMasterOrderListView* view :
       {static_cast<CMasterOrderListView*>(m_pFilledView), static_cast<CMasterOrderListView*>(m_pUnFilledView),
        static_cast<CMasterOrderListView*>(m_pTriggerView)}) {
    if (view != nullptr && ::IsWindow(view->GetSafeHwnd())) view->SendMessage(WM_PANE_SETFONT, size, 0);
  }
}

void CMasterOrderQueryPane::OnCustomerSettingChange() {
  for (CMasterOrderListView* view :
       {static_cast<CMasterOrderListView*>(m_pFilledView), static_cast<CMasterOrderListView*>(m_pUnFilledView),
        static_cast<CMasterOrderListView*>(m_pTriggerView)}) {
    if (view != nullptr && ::IsWindow(view->GetGrid().GetSafeHwnd())) view->OnCustomerSettingChange();
  }
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CMasterOrderQueryPane::OnBnClickedButtonRequest() {
  // Set before the request goes out, so that an UpdateBtnState call made during RequestSuperOrders
  // is not overwritten afterwards.
  m_bRequesting = 1;
  UpdateData(TRUE);
  const bool sent = m_pCmdHander->RequestSuperOrders(
      m_strAccountID, m_strSymbol, m_strSalesRep, m_strRequestBy, m_nFrom, m_nOthers, m_strUnderlying, m_nExchange,
      m_nAccountType, PageSize(m_strUnFilledQty), PageSize(m_strFilledQty), PageSize(m_strTriggerQty));
  // A refused filter sent nothing: there is nothing to wait for.
  if (!sent) {
    m_bRequesting = 0;
    return;
  }
  SetTimer(kBusyTimer, kBusyMilliseconds, nullptr);
  // Follows the flag instead of simply disabling: if the flag was already cleared during the call,
  // the button stays usable.
  if (CWnd* button = GetDlgItem(kRequestButton)) button->EnableWindow(m_bRequesting == 0);
}

// The framework's command updates would otherwise set the button's state on their own, so they
// read the same flag as the click handler.
void CMasterOrderQueryPane::OnUpdateBtnReqyest(CCmdUI* cmd) { cmd->Enable(m_bRequesting == 0); }

// Ends the wait for a request. It may be called without a window: the flag is still cleared, and
// the timer and button are left alone.
void CMasterOrderQueryPane::UpdateBtnState() {
  m_bRequesting = 0;
  if (::IsWindow(GetSafeHwnd())) KillTimer(kBusyTimer);
  if (CWnd* button = ::IsWindow(GetSafeHwnd()) ? GetDlgItem(kRequestButton) : nullptr) button->EnableWindow(TRUE);
}

// The busy timer fires once per request, because UpdateBtnState kills it.
void CMasterOrderQueryPane::OnTimer(UINT_PTR id) {
  UpdateBtnState();
  CRCPaneDialog::OnTimer(id);
}

// Hands out a plain pointer while the pane keeps ownership, so it must not be used after the pane
// is gone.
void CMasterOrderQueryPane::GetVistors(std::vector<void*>& visitors) { visitors.push_back(m_pCmdHander.get()); }

CString CMasterOrderQueryPane::GetSectionStr(LPCWSTR profile, int id, UINT second_id) {
  return widget_panes::PaneStateKey(*this, u"MasterOrderQueryPane", profile, id, second_id);
}

BOOL CMasterOrderQueryPane::SaveState(LPCWSTR profile, int id, UINT second_id) {
  CSettingsStoreSP store;
  CSettingsStore& settings = store.Create(FALSE, FALSE);
  if (settings.CreateKey(GetSectionStr(profile, id, second_id).GetString())) {
    const std::pair<CMasterOrderListView*, const char16_t*> states[] = {
        {m_pTriggerView, kTriggerState}, {m_pUnFilledView, kUnFilledState}, {m_pFilledView, kFilledState}};
    for (const auto& [view, key] : states) {
      // A missing view writes an empty text over the earlier layout. LoadState ignores empty
      // texts, so that list then keeps its default columns.
      CString status;
      if (view != nullptr) COMFUN4CTL::GetListStatus(&view->GetGrid(), status);
      settings.Write(key, status.GetString());
    }
  }
  return CRCPaneDialog::SaveState(profile, id, second_id);
}

BOOL CMasterOrderQueryPane::LoadState(LPCWSTR profile, int id, UINT second_id) {
  CSettingsStoreSP store;
  CSettingsStore& settings = store.Create(FALSE, TRUE);
  if (settings.Open(GetSectionStr(profile, id, second_id).GetString())) {
    const std::pair<CMasterOrderListView*, const char16_t*> states[] = {
        {m_pTriggerView, kTriggerState}, {m_pUnFilledView, kUnFilledState}, {m_pFilledView, kFilledState}};
    for (const auto& [view, key] : states) {
      CString status;
      if (view != nullptr && settings.Read(key, status) && !status.IsEmpty()) {
        COMFUN4CTL::SetListStatus(&view->GetGrid(), status);
      }
    }
  }
  return CRCPaneDialog::LoadState(profile, id, second_id);
}

// The frame's window goes first, and its views with it. Clearing the pointers here and in the
// handler keeps later calls such as SetFont or SaveState from reaching destroyed views.
void CMasterOrderQueryPane::OnDestroy() {
  if (m_pEmbedFrame != nullptr && ::IsWindow(m_pEmbedFrame->GetSafeHwnd())) m_pEmbedFrame->DestroyWindow();
  m_pEmbedFrame = nullptr;
  m_pTriggerView = nullptr;
  m_pUnFilledView = nullptr;
  m_pFilledView = nullptr;
  m_pCmdHander->SetViews(nullptr, nullptr, nullptr);
  CRCPaneDialog::OnDestroy();
}

void CMasterOrderQueryPane::OnNcDestroy() { CRCPaneDialog::OnNcDestroy(); }
