/*
 * Runs the form above the option chain: class, date, at-the-money box and order settings, with a
 * child frame below for the chain's own views. Choices of class and date go to the shared document
 * through RunDateSelection, which puts the list back if the document refuses. The view owns the
 * price poll, starts it at the end of its first initial update and stops it before its window
 * goes. The poll's reselect flag links the two: it holds back the row reads and forces the date
 * change. Order settings live in members that UpdateData moves to and from the controls.
 */
#include "quoteboard/option_price_view.h"

#include <algorithm>
#include <cstring>

#include "common_api/comm_data.h"
#include "common_api/market_class_cache.h"
#include "config_store/config_data.h"
#include "config_store/support_feature_base.h"
#include "mfc/settings_store.h"
#include "module/frame_below_form.h"
#include "module/order_form_steps.h"
#include "module/quoteboard_module.h"
#include "option_chain/option_price_view_template.h"
#include "quoteboard/option_list_view.h"
#include "quoteboard/option_price_document.h"
#include "quoteboard/option_price_frames.h"
#include "quoteboard/option_price_poll.h"
#include "quoteboard/option_tree_view.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"

namespace {

using namespace quoteboard_templates::option_view_ids;

constexpr UINT kQuoteRequestTitleText = 6728;
constexpr UINT kQuoteRequestMessageText = 6729;
constexpr UINT kContractSizeText = 6126;
constexpr UINT kNoConfirmMessageText = 47109;
constexpr UINT kNoConfirmTitleText = 47110;
// Takes entry 0 of the date list; the methods that list or search dates start at entry 1 because
// of it.
constexpr char16_t kSelectText[] = u"--select--";

CConfigData* ViewConfig() { return CConfigData::GetInstance(); }

std::string ViewSignedOnUser() {
  // The reference keeps the field's array type, so sizeof gives its full length; strnlen then
  // copes with an id that fills it without a terminator.
  const auto& id = CCommData::GetInstance()->GetUserLogin().AccountID;
  return std::string(id, strnlen(id, sizeof(id)));
}

template <std::size_t N>
std::string ViewFieldText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

// The fallback also covers a text that loads as empty.
CString ViewText(UINT id, const char16_t* fallback) {
  const CString text = quoteboard::LoadQuoteBoardString(id);
  return text.IsEmpty() ? CString(fallback) : text;
}

}  // namespace

// The toggle --------------------------------------------------------------------------------

bool COptionTreeToggle::IsTreeShown() { return m_pView != nullptr && m_pView->IsTreeShown(); }

// The view's flag is flipped, not set to show, so show has to be the opposite of the current
// state, as OnTreeButton passes it.
void COptionTreeToggle::ShowTree(bool show) {
  if (m_pView != nullptr) m_pView->ToggleTreeFlag(show);
  if (m_pFrame != nullptr && m_pFrame->GetSafeHwnd()) m_pFrame->ShowTreePane(show);
}

// The view ----------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(COptionPriceView, CBaseFormView)

BEGIN_MESSAGE_MAP(COptionPriceView, CBaseFormView)
  ON_WM_DESTROY()
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_MESSAGE(WM_OPTION_LAYOUT_FRAME, &COptionPriceView::LayoutFrame)
  ON_BN_CLICKED(kTreeButton, &COptionPriceView::OnTreeButton)
  ON_CBN_SELCHANGE(kDateList, &COptionPriceView::OnDateChange)
  ON_BN_CLICKED(kAtmCheck, &COptionPriceView::OnAtmClicked)
  ON_BN_CLICKED(kQuoteRequestButton, &COptionPriceView::OnQuoteRequest)
  ON_BN_CLICKED(kConfirmNoRadio, &COptionPriceView::OnConfirmNo)
  ON_NOTIFY(UDN_DELTAPOS, kQtySpin, &COptionPriceView::OnQtySpin)
END_MESSAGE_MAP()

COptionPriceView::COptionPriceView()
    : CBaseFormView(IDD),
      m_AccountEdit(static_cast<BYTE>(CSupportFeatureBase().SupportAutoFillAccountID())),
      m_nTPlusOneChoice(ViewConfig()->EnableTPlusByDefault() ? 0 : 1) {
  // The contract size and the class code are data, not texts of the language.
  AddExceptIDForLang(kContractSizeLabel);
}

// A second stop does nothing when OnDestroy has already ended the poll; it covers a view that goes
// without that message.
COptionPriceView::~COptionPriceView() {
  if (m_pPoll) m_pPoll->Stop();
}

COptionPriceDocument* COptionPriceView::GetOptionDocument() const {
  return dynamic_cast<COptionPriceDocument*>(GetDocument());
}

// The frame is kept by window handle and looked up each time, so a destroyed frame gives null
// here, not a dangling pointer. FromHandlePermanent also avoids making a temporary wrapper, which
// the cast would reject anyway.
COptionPriceFrame* COptionPriceView::GetFrame() const {
  if (m_hFrame == nullptr || !::IsWindow(m_hFrame)) return nullptr;
  return dynamic_cast<COptionPriceFrame*>(CWnd::FromHandlePermanent(m_hFrame));
}

BOOL COptionPriceView::Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                              CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
  quoteboard::ScopedQuoteBoardResources resources;
  if (!CBaseFormView::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext)) return FALSE;
  // The frame's views join the tab's document through the same context.
  auto* frame = new COptionPriceFrame;
  // The view is created even if its frame is not: m_hFrame then stays as it was, which is why
  // users of GetFrame test for null.
  if (frame->Create(nullptr, u"Frame", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, this, nullptr, 0, pContext)) {
    m_hFrame = frame->GetSafeHwnd();
  }
  return TRUE;
}

// UpdateData moves these fields together, so UpdateData(FALSE) after changing one member also
// writes the present values of the others to their controls. The radio members hold the index
// within their group: 0 is the yes button, 1 the no button.
void COptionPriceView::DoDataExchange(CDataExchange* pDX) {
  CBaseFormView::DoDataExchange(pDX);
  DDX_Control(pDX, kTreeButton, m_TreeButton);
  DDX_Control(pDX, kDateList, m_DateList);
  DDX_Control(pDX, kTypeList, m_TypeList);
  DDX_Check(pDX, kAtmCheck, m_nAtm);
  DDX_Control(pDX, kAccountEdit, m_AccountEdit);
  DDX_Text(pDX, kAccountEdit, m_strAccount);
  DDX_Control(pDX, kQtyEdit, m_QtyEdit);
  DDX_Text(pDX, kQtyEdit, m_nQty);
  DDX_Control(pDX, kQtySpin, m_QtySpin);
  DDX_Radio(pDX, kConfirmYesRadio, m_nConfirmChoice);
  DDX_Radio(pDX, kTPlusOneYesRadio, m_nTPlusOneChoice);
}

void COptionPriceView::OnInitialUpdate() {
  CBaseFormView::OnInitialUpdate();
  // The initial update can come again, for instance when a further tab updates the document's
  // views; the setup below must not repeat.
  if (m_bInitialized) return;
  m_bInitialized = true;
  m_strAccount = CString(win32::MultiByteToWide(ViewSignedOnUser(), CP_ACP).c_str());
  m_AccountEdit.SetAccount(m_strAccount, CString());
  m_AccountEdit.EnableWindow(FALSE);
  m_AccountEdit.ShowWindow(SW_HIDE);
  if (CWnd* label = GetDlgItem(kAccountLabel)) label->ShowWindow(SW_HIDE);
  COptionPriceFrame* frame = GetFrame();
  // The toggle needs both ends before the frame can use it. The pane is then hidden directly,
  // because going through the toggle would flip the view's flag.
  m_TreeToggle.Set(this, frame);
  if (frame != nullptr) {
    frame->SetTreeToggle(&m_TreeToggle);
    // The tree starts hidden, as the flag says, so that the button's first click shows it.
    frame->ShowTreePane(false);
  }
  m_TreeButton.SetIcon(kTreeButtonIcon, kTreeButtonIcon);
  m_TreeButton.SetWindowText(u"");
  m_AccountEdit.EnableBrowseButton();
  m_QtySpin.SetRange32(ViewConfig()->GetMinQty(), ViewConfig()->GetMaxQty());
  m_QtyEdit.SetFractionalDigitCount(0);
  // At most six characters can be typed as the quantity.
  m_QtyEdit.SendMessage(EM_LIMITTEXT, 6, 0);
  if (m_DateList.GetCount() == 0) m_DateList.AddString(kSelectText);
  for (int id : {kTypeList, kTypeSeparator}) {
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
  }
  OnCustomerSettingChange();
  // SetLang ends in ShowContractSize, which shows the label for a text other than "0", so the
  // label has to be hidden after this call, not before.
  SetLang(ViewConfig()->GetLangue());
  if (CWnd* label = GetDlgItem(kContractSizeLabel)) label->ShowWindow(SW_HIDE);
  // The poll comes last, when the controls are set up, and needs the document to be attached, as
  // its constructor checks for null.
  if (!m_pPoll) m_pPoll = std::make_unique<COptionPricePoll>(GetOptionDocument());
  if (!m_pPoll->IsStarted()) m_pPoll->Start();
}

// Order settings ------------------------------------------------------------------------------

CString COptionPriceView::GetAccountText() {
  UpdateData(TRUE);
  return m_strAccount;
}

void COptionPriceView::SetAccountText(const std::string& account) {
  m_strAccount = CString(win32::MultiByteToWide(account, CP_THREAD_ACP).c_str());
  m_AccountEdit.SetAccount(m_strAccount, m_strAccount);
  UpdateData(FALSE);
}

// When CheckQty returns false the member is written back, so that the box shows the number being
// returned. The floor of 0 matters for the cast: -1 would otherwise become 4294967295.
unsigned COptionPriceView::GetQty() {
  UpdateData(TRUE);
  if (!ViewConfig()->CheckQty(m_nQty)) UpdateData(FALSE);
  return static_cast<unsigned>(std::max(m_nQty, 0));
}

void COptionPriceView::ResetQtyToMin() {
  m_nQty = ViewConfig()->GetMinQty();
  UpdateData(FALSE);
}

bool COptionPriceView::IsConfirmOn() {
  UpdateData(TRUE);
  return m_nConfirmChoice == 0;
}

bool COptionPriceView::IsTPlusOne() {
  UpdateData(TRUE);
  return m_nTPlusOneChoice == 0;
}

void COptionPriceView::UpdateConfirmRadios() {
  m_nConfirmChoice = quoteboard::FollowConfirmSetting(*this, kConfirmYesRadio, kConfirmNoRadio);
}

// UpdateConfirmRadios sets only the member; UpdateData then carries it to the buttons.
void COptionPriceView::OnCustomerSettingChange() {
  UpdateConfirmRadios();
  UpdateData(FALSE);
}

void COptionPriceView::OnConfirmNo() {
  quoteboard::AskBeforeConfirmOff(*this, m_nConfirmChoice, nullptr,
                                  ViewText(kNoConfirmTitleText, u"ORDER CONFIRMATION OFF"),
                                  ViewText(kNoConfirmMessageText, u""));
}

void COptionPriceView::OnQtySpin(NMHDR* pNMHDR, LRESULT* pResult) {
  // A result of 1 refuses the spin control's own step, as m_nQty has been changed already; the
  // position is then set from m_nQty so that the next step starts there.
  if (quoteboard::StepQtyBySpin(*this, *reinterpret_cast<NMUPDOWN*>(pNMHDR), m_QtySpin, m_nQty)) *pResult = 1;
  m_QtySpin.SetPos32(m_nQty);
}

// The class, the dates and the at-the-money box ----------------------------------------------

void COptionPriceView::SetSymbolText(const CString& text, bool focus) {
  if (CWnd* edit = GetDlgItem(kClassEdit)) {
    edit->SetWindowText(text.GetString());
    if (focus) edit->SetFocus();
  }
}

// Leaves out entry 0, "--select--", and gives an empty result while the list has no window.
std::vector<CString> COptionPriceView::GetDateTexts() const {
  std::vector<CString> texts;
  auto& list = const_cast<CComboBox&>(m_DateList);
  if (list.GetSafeHwnd() == nullptr) return texts;
  for (int index = 1; index < list.GetCount(); ++index) {
    CString text;
    list.GetLBText(index, text);
    texts.push_back(text);
  }
  return texts;
}

// Gives an empty text when nothing is selected, but "--select--" when entry 0 is.
CString COptionPriceView::GetSelectedDateText() const {
  auto& list = const_cast<CComboBox&>(m_DateList);
  CString text;
  const int selected = list.GetSafeHwnd() ? list.GetCurSel() : CB_ERR;
  if (selected != CB_ERR) list.GetLBText(selected, text);
  return text;
}

// Rebuilds the list for another class, or when it holds no date yet; for the class already listed
// it just moves the selection. A null item changes nothing.
void COptionPriceView::FillDates(const MarketClassCache::ClassItem* item, const std::vector<CString>& dates,
                                 const CString& date) {
  if (item == nullptr || m_DateList.GetSafeHwnd() == nullptr) return;
  const std::string code = ViewFieldText(item->Class);
  COptionPriceDocument* document = GetOptionDocument();
  const std::string current = document != nullptr ? document->GetClassText() : m_strListedClass;
  // A list with no date but "--select--" counts as empty.
  if (code != current || m_DateList.GetCount() <= 1) {
    m_DateList.ResetContent();
    m_DateList.InsertString(0, kSelectText);
    int first = 0;
    int second = 0;
    int third = 0;
    CCommData::GetInstance()->SetCurrentAccountPrivileges(first, second, third);
    const std::string market = MarketClassCache::GetMarketFromClassItem(item);
    const bool stock = MarketClassCache::JudgeClassType(ViewFieldText(item->StatusFlag)) >= 4;
    // Which of the three privileges counts depends on the market and kind: first for NHK, second
    // for HKF classes below type 4, third for HKF classes from type 4 up. An HKF class of type 5
    // therefore needs third to be nonzero. Without the privilege, or in another market, the list
    // keeps "--select--" alone.
    const bool open = (market == "HKF" && !stock && second != 0) || (market == "HKF" && stock && third != 0) ||
                      (market == "NHK" && first != 0);
    if (open) {
      for (const CString& text : dates) m_DateList.AddString(text.GetString());
    }
    m_strListedClass = code;
    // With no date given, a rebuilt list selects its first real date, while an unchanged one falls
    // back to entry 0.
    SelectDate(date, 1);
    SetSymbolText(CString(win32::MultiByteToWide(code, CP_THREAD_ACP).c_str()), false);
    return;
  }
  SelectDate(date, 0);
}

// The fallback serves an empty date and is cut to the last entry: 1 in a list holding just
// "--select--" becomes 0. A date that is not in the list leaves the selection as it is, which is
// none right after a rebuild.
void COptionPriceView::SelectDate(const CString& date, int fallback) {
  if (date.IsEmpty()) {
    m_DateList.SetCurSel(std::min(fallback, m_DateList.GetCount() - 1));
    return;
  }
  for (int index = 1; index < m_DateList.GetCount(); ++index) {
    CString text;
    m_DateList.GetLBText(index, text);
    if (text == date) {
      m_DateList.SetCurSel(index);
      return;
    }
  }
}

void COptionPriceView::OnDateChange() { RunDateSelection(); }

void COptionPriceView::OnAtmClicked() {
  // Reads the one box directly, so the other fields are not moved as UpdateData would do.
  m_nAtm = IsDlgButtonChecked(kAtmCheck) == BST_CHECKED ? 1 : 0;
  // Must come before RunDateSelection, which reads this flag as force and clears it at the end.
  // Meanwhile a new pass leaves the rows out.
  if (m_pPoll) m_pPoll->SetReselect(true);
  RunDateSelection();
}

void COptionPriceView::RunDateSelection() {
  const CString text = GetSelectedDateText();
  const bool force = m_pPoll != nullptr && m_pPoll->IsReselect();
  COptionPriceDocument* document = GetOptionDocument();
  if (document != nullptr) {
    bool changed = false;
    // On refusal the list returns to the date the document still has, so that form and chain
    // agree.
    if (!document->ChangeDate(text, m_nAtm != 0, &changed, force)) {
      SelectDate(COptionPriceDocument::FormatDateText(document->GetDateText()), 0);
    }
  }
  if (m_pPoll) m_pPoll->SetReselect(false);
}

bool COptionPriceView::IsAtmChecked() { return IsDlgButtonChecked(kAtmCheck) == BST_CHECKED; }

// Setting the box from code sends no click, so neither OnAtmClicked nor a date selection follows.
void COptionPriceView::SetAtmChecked(bool checked) {
  m_nAtm = checked ? 1 : 0;
  CheckDlgButton(kAtmCheck, checked ? BST_CHECKED : BST_UNCHECKED);
}

// The flag is set only if the timer was created. Another call while waiting restarts the same
// timer with the new time.
void COptionPriceView::StartUnderlyingWait(UINT elapse_ms) {
  if (GetSafeHwnd() && SetTimer(kUnderlyingTimer, elapse_ms, nullptr) != 0) m_bUnderlyingWait = true;
}

bool COptionPriceView::EndUnderlyingWaitForTesting() {
  if (!m_bUnderlyingWait) return false;
  OnTimer(kUnderlyingTimer);
  return true;
}

void COptionPriceView::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kUnderlyingTimer) {
    // Windows timers repeat, so this one is killed to fire once. The flag is cleared before
    // RefreshModel, so a wait started from within the refresh would remain marked.
    KillTimer(kUnderlyingTimer);
    m_bUnderlyingWait = false;
    if (COptionPriceDocument* document = GetOptionDocument()) document->RefreshModel();
    return;
  }
  if (nIDEvent == kSpareTimer) {
    KillTimer(kSpareTimer);
    return;
  }
  CBaseFormView::OnTimer(nIDEvent);
}

void COptionPriceView::ShowContractSize(const CString& text) {
  // Stored even if the label is not there or stays hidden, because SetLang passes it in again to
  // rebuild the label in the new language.
  m_strContractSize = text;
  CWnd* label = GetDlgItem(kContractSizeLabel);
  if (label == nullptr) return;
  if (text == u"0") {
    label->ShowWindow(SW_HIDE);
    return;
  }
  label->SetWindowText((ViewText(kContractSizeText, u"Contract Size:") + text).GetString());
  label->ShowWindow(SW_SHOW);
  // The separator and the type list move along with the label's right edge and keep their height
  // on the form: with the edge at 200 they start at 205 and 210. SWP_NOSIZE makes the two zeros
  // for the size ignored.
  CRect place;
  label->GetWindowRect(&place);
  ScreenToClient(&place);
  for (const auto& [id, gap] : {std::pair{kTypeSeparator, 5}, std::pair{kTypeList, 10}}) {
    CWnd* control = GetDlgItem(id);
    if (control == nullptr) continue;
    CRect rect;
    control->GetWindowRect(&rect);
    ScreenToClient(&rect);
    control->SetWindowPos(nullptr, place.right + gap, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void COptionPriceView::ShowOptionTypeSelector(int show, BYTE reset) {
  for (int id : {kTypeList, kTypeSeparator}) {
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(show);
  }
  // Hiding the selector or asking for a reset forgets the choice, provided the document has a
  // model. The value -1 means nothing chosen and is shown as entry 0 below.
  if ((show == SW_HIDE || reset != 0) && GetOptionDocument() != nullptr && GetOptionDocument()->GetModel()) {
    m_nTypeSelection = -1;
  }
  if (show != SW_HIDE && m_TypeList.GetSafeHwnd()) m_TypeList.SetCurSel(m_nTypeSelection < 0 ? 0 : m_nTypeSelection);
}

void COptionPriceView::ResetPriceStamps() {
  if (m_pPoll) m_pPoll->ResetPriceStamps();
}

void COptionPriceView::SetLang(int language) {
  CBaseFormView::SetLang(language);
  ShowContractSize(m_strContractSize);
}

// Saved state ---------------------------------------------------------------------------------

void COptionPriceView::SaveState(CSettingsStore& store) {
  // Reads the form first, so a quantity typed but not yet used is saved as well.
  UpdateData(TRUE);
  if (!ViewConfig()->CheckQty(m_nQty)) UpdateData(FALSE);
  store.Write(u"Qty", m_nQty);
}

// Restores nothing, not even the quantity, unless the document knows a class for the stored type.
// The date list has to be filled before the saved date can be selected in it, which FillDates does
// in one go.
void COptionPriceView::LoadState(CSettingsStore& store) {
  COptionPriceDocument* document = GetOptionDocument();
  if (document == nullptr) return;
  int type = 0;
  store.Read(u"OFType", type);
  const MarketClassCache::ClassItem* item = document->GetClassItem(static_cast<eClassCategoryType>(type));
  if (item == nullptr) return;
  std::vector<CString> dates;
  document->FillDates(item, &dates);
  CString date;
  store.Read(u"Date", date);
  FillDates(item, dates, date);
  store.Read(u"Qty", m_nQty);
  // The stored quantity is checked before UpdateData shows it, as the limits may have changed
  // since it was saved.
  ViewConfig()->CheckQty(m_nQty);
  // The setting can turn the choice to yes here, but does not turn it to no.
  if (ViewConfig()->EnableOrderConfirmation()) m_nConfirmChoice = 0;
  UpdateData(FALSE);
}

// The tree, the quote request, keys and layout --------------------------------------------------

void COptionPriceView::ToggleTreeFlag(bool show) {
  m_TreeButton.SetCheck(show ? BST_CHECKED : BST_UNCHECKED, TRUE);
  m_bTreeShown = !m_bTreeShown;
}

void COptionPriceView::OnTreeButton() { m_TreeToggle.ShowTree(!m_bTreeShown); }

void COptionPriceView::OnQuoteRequest() {
  COptionPriceFrame* frame = GetFrame();
  const CString symbol = frame != nullptr ? frame->GetSelectedSymbol() : CString();
  if (symbol.IsEmpty()) return;
  const std::string code = win32::WideToMultiByte(symbol.GetString(), CP_THREAD_ACP);
  const auto detail = CCommData::GetInstance()->GetSymboldetailDB(code.c_str());
  const std::string exchange = detail ? ViewFieldText(detail->Exchange) : std::string();
  CString title;
  // The loaded title is used as a format, so a translation must keep exactly one %s for the
  // symbol.
  title.Format(ViewText(kQuoteRequestTitleText, u"QUOTE REQUEST --- %s").GetString(), symbol.GetString());
  int quantity = 0;
  // Anything but OK ends the request before a record is built. The quantity is passed by reference
  // and read afterwards as the box left it.
  if (QuoteMessageBox(quantity, nullptr, title, ViewText(kQuoteRequestMessageText, u""), nullptr, CSize(0, 0),
                      kTrvMessageBoxConfirm) != IDOK) {
    return;
  }
  ClientSymbolQuoteRequestField record;
  quoteboard::PutNarrowField(record.RequestBy, ViewSignedOnUser());
  record.From = 0;
  quoteboard::PutNarrowField(record.Symbol, code);
  record.Qty = quantity;
  quoteboard::PutNarrowField(record.Exchange, exchange);
  auto handle = CAPI_client_symbol_quoterequestField::CreateInstance();
  handle->SetData(record);
  handle->m_pVistor = this;
  // The reply may come after the tab closed: it touches nothing of the view.
  handle->m_fnCallback = &COptionPriceView::OnQuoteRequestReply;
  // A sender set in m_fnSend takes the place of the real request and gets the finished handle.
  if (m_fnSend) {
    m_fnSend(handle);
  } else {
    handle->Request();
  }
}

void COptionPriceView::OnQuoteRequestReply(const boost::shared_ptr<CAPITrait>& handle,
                                           boost::function<void()>* /*closure*/) {
  // Thrown by pointer in the MFC manner, so whoever catches it has to dispose of it.
  if (const error_rsp* error = handle->m_pRspError) throw new CAPIException(error->ErrNo);
}

BOOL COptionPriceView::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN) {
    const bool minus = pMsg->wParam == VK_SUBTRACT || pMsg->wParam == VK_OEM_MINUS;
    // Swallows both minus keys in the quantity box, so a negative number cannot be typed there.
    if (minus && ::GetFocus() == m_QtyEdit.GetSafeHwnd()) return TRUE;
    CWnd* edit = GetDlgItem(kClassEdit);
    const bool enter = pMsg->wParam == VK_RETURN || pMsg->wParam == VK_TAB;
    if (enter && edit != nullptr && ::GetFocus() == edit->GetSafeHwnd()) {
      CString text;
      edit->GetWindowText(text);
      // The class is selected before RunDateSelection reads the date list. Returning TRUE keeps
      // Enter and Tab from the dialog's own handling, which would press the default button or move
      // the focus elsewhere.
      if (COptionPriceDocument* document = GetOptionDocument()) document->SelectBySymbolText(text);
      m_DateList.SetFocus();
      RunDateSelection();
      return TRUE;
    }
  }
  return CBaseFormView::PreTranslateMessage(pMsg);
}

void COptionPriceView::OnSize(UINT nType, int cx, int cy) {
  CBaseFormView::OnSize(nType, cx, cy);
  // Posted, so the frame is laid out after the current size handling is finished. LayoutFrame
  // ignores the sizes sent along, and early sizes, before the frame exists, post nothing.
  if (GetFrame() != nullptr) PostMessage(WM_OPTION_LAYOUT_FRAME, nType, MAKELPARAM(cx, cy));
}

LRESULT COptionPriceView::LayoutFrame(WPARAM, LPARAM) {
  COptionPriceFrame* frame = GetFrame();
  // Tested again because the frame may have gone between the post and this call.
  if (frame == nullptr) return 0;
  quoteboard::PlaceFrameBelowForm(*this, *frame);
  frame->RecalcLayout();
  return 0;
}

void COptionPriceView::OnDestroy() {
  // The poll reads the document's rows and model: it ends before anything goes.
  if (m_pPoll) m_pPoll->Stop();
  CBaseFormView::OnDestroy();
}
