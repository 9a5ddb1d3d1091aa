// The client information tab's window: its controls and lists, the rights that unlock them,
// its layout, the reset, and the messages it takes.
#include "account/client_info/client_info_view.h"

#include "account/account_document.h"
#include "account/account_status_cells.h"
#include "account/account_tab_pages.h"
#include "account/client_info/commission_combo_cell.h"
#include "account/client_info/date_time_static.h"
#include "account/client_info_option_popups.h"
#include "account/setting_combo_cells.h"
#include "base/logging.h"
#include "client_info/client_info_texts.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/installation_folder.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "ui/grid/traits/grid_column_trait_multi_button.h"
#include "ui/grid/traits/grid_column_trait_xp_font.h"
#include "win32/listview.h"
#include "win32/system_metrics.h"

IMPLEMENT_DYNCREATE(CClientInfoView, CBaseFormView)

BEGIN_MESSAGE_MAP(CClientInfoView, CBaseFormView)
  ON_WM_SIZE()
  ON_WM_TIMER()
  ON_WM_SHOWWINDOW()
  ON_WM_ERASEBKGND()
  ON_WM_CTLCOLOR()
  ON_WM_SETCURSOR()
  ON_WM_LBUTTONDOWN()
  ON_EN_SETFOCUS(CClientInfoView::kComment, &CClientInfoView::OnCommentSetFocus)
  ON_EN_KILLFOCUS(CClientInfoView::kComment, &CClientInfoView::OnCommentKillFocus)
  ON_BN_CLICKED(CClientInfoView::kFioButton, &CClientInfoView::OnKindFIO)
  ON_BN_CLICKED(CClientInfoView::kEoButton, &CClientInfoView::OnKindEO)
  ON_BN_CLICKED(CClientInfoView::kGfioButton, &CClientInfoView::OnKindGFIO)
  ON_BN_CLICKED(CClientInfoView::kAeMessageButton, &CClientInfoView::OnAeMessage)
  ON_CBN_SELCHANGE(CClientInfoView::kContactCombo, &CClientInfoView::OnContactPickedCommand)
  ON_MESSAGE(CClientInfoView::kLayout, &CClientInfoView::OnDelayedLayout)
  ON_MESSAGE(CClientInfoView::kLoginChannelsAdded, &CClientInfoView::OnLoginChannelsChanged)
  ON_MESSAGE(CClientInfoView::kLoginChannelsPrinted, &CClientInfoView::OnLoginChannelsChanged)
  ON_MESSAGE(WM_CLIENT_INFO_STATE_PICKED, &CClientInfoView::OnStatePicked)
  ON_MESSAGE(WM_CLIENT_INFO_FIRST_ROW_EDIT, &CClientInfoView::OnClientLimitEdit)
  ON_MESSAGE(WM_CLIENT_INFO_FIRST_ROW_VIEW, &CClientInfoView::OnClientLimitView)
  ON_MESSAGE(CFontStatic::kValueChangedMessage, &CClientInfoView::OnFieldCommittedMessage)
  ON_MESSAGE(WM_CLIENT_INFO_OPTION_PICKED, &CClientInfoView::OnAccountRightMessage)
  ON_MESSAGE(WM_CLIENT_INFO_CELL_EDITED, &CClientInfoView::OnListCellMessage)
  ON_MESSAGE(CClientInfoView::kEditCommissionClasses, &CClientInfoView::OnEditCommissionClassesMessage)
  ON_MESSAGE(CClientInfoView::kCreatePassword, &CClientInfoView::OnCreatePasswordMessage)
  ON_COMMAND(CClientInfoView::kKickOffCommand, &CClientInfoView::OnKickOff)
  ON_BN_CLICKED(CClientInfoView::kDetailsButton, &CClientInfoView::OnDetails)
  ON_MESSAGE(WM_GRID_IMAGE_BUTTON_CLICKED, &CClientInfoView::OnListButton)
  ON_MESSAGE(WM_HEADER_LIST_CELL_EDITED, &CClientInfoView::OnBankCellEdited)
  ON_MESSAGE(WM_ASSOCIATED_CLIENT_CLICKED, &CClientInfoView::OnAssociatedClientClicked)
  ON_MESSAGE(WM_ACCOUNT_PASSWORD_RESET, &CClientInfoView::OnResetPassword)
END_MESSAGE_MAP()

namespace {

// Its constructor runs when the module's static objects are set up, which ties the page number to
// the view class before a window exists. Creating a view from RUNTIME_CLASS needs the
// IMPLEMENT_DYNCREATE above.
const AccountTabPageRegistration kClientInfoPage(kClientInfoTabPage, RUNTIME_CLASS(CClientInfoView));

// Rights: 5 unlocks everything.
constexpr int kAllRights = 5;
constexpr int kActiveStateRight = 33;
constexpr int kAccountRightRight = 26;
constexpr int kAccountTypeRight = 28;
constexpr int kClientLimitRight = 29;
constexpr int kStateButtonRight = 39;
constexpr int kLabelEditRight = 25;
constexpr int kLoginChannelRight = 27;

// The values edited in place: English and Chinese name, assigned AE, open and close date.
constexpr std::array<UINT, 5> kEditValueIds = {1086, 1089, 1146, 1606, 1608};
constexpr UINT kAccountNatureValue = 1092;
// The shown associated client's values edited in place.
constexpr std::array<UINT, 5> kClientValueIds = {1120, 1122, 1124, 1126, 1128};
constexpr int kClientValueLimit = 19;

}  // namespace

namespace client_info {

CString MarketCode(int market) {
  switch (market) {
    case CClientInfoView::kFio:
      return u"FIO";
    case CClientInfoView::kEo:
      return u"EO";
    case CClientInfoView::kGfio:
      return u"GFIO";
    default:
      return CString();
  }
}

namespace {
constexpr const char16_t* kNatures[] = {u"Client", u"Associated Client", u"Company", u"Staff", u"House"};
}  // namespace

// The natures start at 1 and the array at 0, so 3 reads kNatures[2], "Company".
CString NatureText(int nature) { return nature >= 1 && nature <= 5 ? CString(kNatures[nature - 1]) : CString(); }

// The match is exact and includes case: "Staff" gives 4 and "staff" gives 0.
int NatureOf(const CString& text) {
  for (int nature = 1; nature <= 5; ++nature) {
    if (text == kNatures[nature - 1]) return nature;
  }
  return 0;
}

// Compares with the texts MarketCode returns, so the two directions cannot drift apart. A new
// market has to be added both to that switch and to this list.
int MarketOf(const CString& code) {
  for (int market : {CClientInfoView::kFio, CClientInfoView::kEo, CClientInfoView::kGfio}) {
    if (code == MarketCode(market)) return market;
  }
  return CClientInfoView::kNoMarket;
}

}  // namespace client_info

// m_pSelf points to a slot that holds the view's address. The destructor empties the slot, so
// whoever keeps a copy of the shared pointer can tell that the view is gone.
CClientInfoView::CClientInfoView() : CBaseFormView(kTemplateId), m_pSelf(std::make_shared<CClientInfoView*>(this)) {
  // A 1 means hidden, so the optional cells stay out of sight until a market's data shows them.
  m_abCellHidden.fill(1);
  m_RightTest = [](int right) { return CCommData::GetInstance()->HaveThisRight(right) != 0; };
  m_listClientLimit.SetDoubleClickReport(true);
}

CClientInfoView::~CClientInfoView() {
  *m_pSelf = nullptr;
  CAccountDocument* document = Document();
  // OnInitialUpdate is what gives the document this pointer, so a view that never got that far has
  // nothing to take back.
  if (document != nullptr && m_bInitialised) document->SetClientInfoViewDelegPtr(nullptr);
}

// Gives null without a document or with one of another class, so callers test the result.
CAccountDocument* CClientInfoView::Document() const { return dynamic_cast<CAccountDocument*>(m_pDocument); }

bool CClientInfoView::HasRight(int right) const {
  // An empty test refuses everything, even to a user who holds right 5.
  return m_RightTest && (m_RightTest(kAllRights) || m_RightTest(right));
}

void CClientInfoView::DoDataExchange(CDataExchange* pDX) {
  CBaseFormView::DoDataExchange(pDX);
  DDX_Control(pDX, kFioButton, m_btnFIO);
  DDX_Control(pDX, kEoButton, m_btnEO);
  DDX_Control(pDX, kGfioButton, m_btnGFIO);
  DDX_Control(pDX, kAccountRightList, m_listAccountRight);
  DDX_Control(pDX, kAccountTypeList, m_listAccountType);
  DDX_Control(pDX, kClientLimitList, m_listClientLimit);
  DDX_Control(pDX, kBankList, m_listBank);
  DDX_Control(pDX, kLoginChannelList, m_listLoginChannel);
  DDX_Control(pDX, kAssociatedClientList, m_listAssociatedClient);
  DDX_Control(pDX, kContactList, m_listContact);
  DDX_Control(pDX, kContactCombo, m_comboContact);
  // Position i of the id array becomes position i of the controls, and other methods rely on it:
  // index 2 is the assigned AE, 3 and 4 are the two dates. Reordering the ids would move the
  // editing rules to other fields.
  for (size_t i = 0; i < kEditValueIds.size(); ++i) DDX_Control(pDX, kEditValueIds[i], m_staticEdits[i]);
  DDX_Control(pDX, kAccountNatureValue, m_comboStaticNature);
  for (size_t i = 0; i < kClientValueIds.size(); ++i) DDX_Control(pDX, kClientValueIds[i], m_clientEdits[i]);
  DDX_Control(pDX, kClientNationality, m_comboStaticNationality);
  DDX_Control(pDX, kClientBirthday, m_dateBirthday);
  DDX_Control(pDX, kComment, m_editComment);
  DDX_Control(pDX, kAccountActiveButton, m_btnAccountActive);
  DDX_Control(pDX, kTradeExecMailButton, m_btnTradeExecMail);
  DDX_Control(pDX, kClientNoticeButton, m_btnClientNotice);
  DDX_Control(pDX, kNoticeIncludeAeButton, m_btnNoticeIncludeAE);
  DDX_Control(pDX, kEkycButton, m_btnEKYC);
}

void CClientInfoView::OnInitialUpdate() {
  // The framework may send the initial update again, and a second pass would insert the columns
  // and rows twice.
  if (m_bInitialised) return;
  // Raised before the rest because SetLang, called further down, returns at once while this flag
  // is unset.
  m_bInitialised = true;
  CBaseFormView::OnInitialUpdate();
  // The values edited in place take clicks.
  for (CEditStatic& value : m_staticEdits) value.ModifyStyle(0, SS_NOTIFY);
  m_comboStaticNature.ModifyStyle(0, SS_NOTIFY);
  for (CEditStatic& value : m_clientEdits) {
    value.ModifyStyle(0, SS_NOTIFY);
    value.SetTextLimit(kClientValueLimit);
  }
  // The assigned AE is picked from the AE list, not typed.
  m_staticEdits[2].SetClickMode(1);
  // The open and close dates are shown only: no update carries them from here.
  m_staticEdits[3].SetEditable(false);
  m_staticEdits[4].SetEditable(false);
  m_comboStaticNationality.ModifyStyle(0, SS_NOTIFY);
  m_comboStaticNationality.SetCountryField(true);
  m_dateBirthday.ModifyStyle(0, SS_NOTIFY);
  // The lists come first: ApplyRights sets their modes, and SetLang writes labels into rows that
  // InitLists inserts.
  InitLists();
  ApplyRights();
  ShowOnlineState(0);
  SetAccountActiveState(m_bStateButtonsShown != 0, 0);
  SetTradeExecMailState(m_bStateButtonsShown != 0, 0);
  SetClientNoticeState(m_bStateButtonsShown != 0, 0);
  SetNoticeIncludeAEState(m_bStateButtonsShown != 0, 0);
  SetEKYCState(m_bStateButtonsShown != 0, 0);
  SetLang(CConfigData::GetInstance()->GetLangue());
  // The document gets the view last, so whatever it sends finds the controls and lists already
  // built.
  if (CAccountDocument* document = Document()) document->SetClientInfoViewDelegPtr(this);
}

// Builds either settings list as pairs of columns: 1 and 3 hold labels, 2 and 4 hold values. The
// traits of the value columns are also kept in members, since other methods fill and clear their
// items. With limits these are m_pLimitTrait1 and m_pLimitTrait2, otherwise m_pTypeTrait and
// m_pCommissionTrait.
void CClientInfoView::InitSettingList(CGridNoSelList& list, UINT labels, bool limits) {
  list.SetBkColor(client_info::kListBack);
  list.SetCellMargin(1.2);
  // InitLists creates this font before it calls here; without it the list would keep its own font.
  if (m_fontList.GetSafeHandle() != nullptr) {
    LOGFONTW logfont{};
    m_fontList.GetLogFont(&logfont);
    list.SetListFont(logfont);
  }
  list.InsertHiddenLabelColumn();
  for (int column = 1; column <= 4; ++column) {
    CGridColumnTrait* trait = nullptr;
    if (column % 2 == 1) {
      trait = new CGridColumnTraitXpFont;
    } else if (limits) {
      auto* limit = new CGridColumnTraitLimitComboEdit;
      limit->SetComboStyle(limit->GetComboStyle() | 3);
      (column == 2 ? m_pLimitTrait1 : m_pLimitTrait2) = limit;
      trait = limit;
    } else if (column == 2) {
      m_pTypeTrait = new CGridColumnTraitTypeCombo;
      m_pTypeTrait->SetStyle(m_pTypeTrait->GetStyle() | 3);
      trait = m_pTypeTrait;
    } else {
      m_pCommissionTrait = CGridColumnTraitCommissionCombo::CreateInstance();
      m_pCommissionTrait->SetStyle(m_pCommissionTrait->GetStyle() | 3);
      trait = m_pCommissionTrait;
    }
    list.InsertColumnTrait(column, u"", LVCFMT_LEFT, 20, column - 1, trait);
  }
  list.SetRowColor(client_info::kOddRow, client_info::kEvenRow);
  // Each list has five rows, whose hidden labels are "0" to "4". ClearData walks the same five, so
  // the two counts have to change together.
  for (int row = 0; row < 5; ++row) {
    CString key;
    key.Format(u"%d", row);
    list.InsertItem(row, key);
  }
  SetRowLabels(list, labels);
  // The commission value cell starts with the last label.
  if (!limits) list.SetItemText(1, 4, account::AccountStringToken(labels, 4));
}

// Row 0 takes tokens 0 and 1, and row 1 takes tokens 2 and 3. Token 4 of the account type labels
// is not a row label; InitSettingList puts it in a value cell.
void CClientInfoView::SetRowLabels(CGridNoSelList& list, UINT labels) {
  for (int row = 0; row < 2; ++row) {
    list.SetItemText(row, 1, account::AccountStringToken(labels, 2 * row));
    list.SetItemText(row, 3, account::AccountStringToken(labels, 2 * row + 1));
  }
}

void CClientInfoView::InitLists() {
  for (CButton* button : {&m_btnFIO, &m_btnEO, &m_btnGFIO}) {
    button->SetCheck(BST_UNCHECKED);
    button->ShowWindow(SW_HIDE);
  }
  // CreatePointFont counts in tenths of a point, so 85 is 8.5 points. It has to run before
  // InitSettingList, which copies the font's description into both settings lists.
  m_fontList.CreatePointFont(85, u"Arial");
  CClientDC dc(this);
  const int title_height = -MulDiv(10, dc.GetDeviceCaps(LOGPIXELSY), 72);
  m_fontTitle.CreateFont(title_height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, u"Arial");
  for (UINT title : {static_cast<UINT>(kAccountTitle), 1108u, 1111u}) {
    if (CWnd* label = GetDlgItem(title)) label->SetFont(&m_fontTitle);
  }
  m_editComment.LimitText(149);
  EnableEditing(false);

  m_listAccountRight.SetBkColor(GetSysColor(COLOR_BTNFACE));
  m_listAccountRight.SetCellMargin(1.2);
  m_listAccountRight.InsertHiddenLabelColumn();
  CRect right;
  m_listAccountRight.GetWindowRect(&right);
  // The two widths add up to the list: at 200 pixels they are 145 and 55. Integer division can
  // leave a pixel over, as 202 gives 146 and 55.
  m_listAccountRight.InsertColumnTrait(1, u"", LVCFMT_LEFT, right.Width() * 3 / 4 - 5, 0, new CGridColumnTraitXpFont);
  m_listAccountRight.InsertColumnTrait(2, u"", LVCFMT_CENTER, right.Width() / 4 + 5, 1, new CGridColumnTraitActiveCell);
  m_listAccountRight.SetRowColor(client_info::kOddRow, client_info::kEvenRow);
  m_listAccountRight.AddClickableColumn(2);
  m_listAccountRight.InsertItem(0, account::LoadAccountString(client_info::kTradingRightsText));
  m_listAccountRight.InsertItem(1, account::LoadAccountString(client_info::kAccountActivityText));
  // The value -1 goes with an empty value cell, and ClearData puts the same mark back.
  for (int row = 0; row < 2; ++row) m_listAccountRight.SetItemData(row, static_cast<DWORD_PTR>(-1));
  m_listAccountRight.SetItemText(0, 1, account::LoadAccountString(client_info::kTradingRightsText));
  m_listAccountRight.SetItemText(1, 1, account::LoadAccountString(client_info::kAccountActivityText));

  InitSettingList(m_listAccountType, client_info::kAccountTypeLabels, false);
  // Has to follow the InitSettingList call above, which creates m_pTypeTrait. Values 0 and 1 take
  // the "no" and "yes" tokens, while the alternative items for row 2 take the margin texts under
  // the same two values.
  for (int value = 0; value < 2; ++value) {
    const CString no_yes = account::AccountStringToken(account::kNoYesText, value);
    m_pTypeTrait->AddRow0Item(value, no_yes);
    m_pTypeTrait->AddRow2Item(value, no_yes);
    m_pTypeTrait->AddRow34Item(value, no_yes);
    m_pTypeTrait->AddRow2AltItem(value, account::AccountStringToken(client_info::kEoMarginTexts, value));
  }
  InitSettingList(m_listClientLimit, client_info::kClientLimitLabels, true);
  // Applies the flags the constructor filled with 1, so the twelve cells start hidden.
  for (int flag = 0; flag < 12; ++flag) ShowOptionalCell(flag, m_abCellHidden[flag] != 0);
  InitRecordLists();
  SetDlgItemText(kAccountTitle, account::LoadAccountString(client_info::kAccountTitleText));
  SetLabelTexts();
  ResizeSettingColumns();
}

// Runs from InitLists and again from SetLang, so it writes texts and inserts nothing. Each id
// array pairs a control with the token at the same position, which means that an id inserted in
// the middle shifts the texts of those after it.
void CClientInfoView::SetLabelTexts() {
  for (int i = 0; i < 4; ++i) {
    SetDlgItemText(std::array<UINT, 4>{1088, 1091, 1096, 1149}[i],
                   account::AccountStringToken(client_info::kDetailLabels, i));
  }
  for (int i = 0; i < 5; ++i) {
    SetDlgItemText(std::array<UINT, 5>{1104, 1108, 1111, 1119, 1137}[i],
                   account::AccountStringToken(client_info::kSectionLabels, i));
  }
  // The year label (token 2) carries the shown client's age and is written with it.
  constexpr std::array<UINT, 8> kCommentLabelIds = {1115, 0, 1121, 1123, 1125, 1127, 1129, 1133};
  // The 0 keeps the later ids in step with their texts: without it, 1121 would get the year
  // label's text.
  for (int i = 0; i < 8; ++i) {
    if (kCommentLabelIds[i] != 0)
      SetDlgItemText(kCommentLabelIds[i], account::AccountStringToken(client_info::kCommentLabels, i));
  }
  SetRowLabels(m_listAccountType, client_info::kAccountTypeLabels);
  SetRowLabels(m_listClientLimit, client_info::kClientLimitLabels);
  m_listAccountRight.SetItemText(0, 1, account::LoadAccountString(client_info::kTradingRightsText));
  m_listAccountRight.SetItemText(1, 1, account::LoadAccountString(client_info::kAccountActivityText));
  RefreshAccountRightTexts();
  // Counting from kFio to kGfio needs the three market numbers to be consecutive.
  for (int market = kFio; market <= kGfio; ++market)
    SetDlgItemText(MarketButton(market), client_info::MarketCode(market));
}

// Applies what the user's rights allow, through SetEditMode, SetEditEnabled and the static
// switches. EnableEditing is a separate control over the same fields that uses SetEditable, so
// granting a right here does not by itself open an empty tab for editing.
void CClientInfoView::ApplyRights() {
  m_btnAccountActive.EnableWindow(HasRight(kActiveStateRight));
  m_listAccountRight.SetEditMode(HasRight(kAccountRightRight));
  m_listAccountType.SetEditMode(HasRight(kAccountTypeRight));
  m_listClientLimit.SetEditMode(HasRight(kClientLimitRight));
  // The switches of the values edited in place are process-wide, set together.
  const int labels = HasRight(kLabelEditRight) ? 1 : 0;
  CEditStatic::s_bEditEnabled = labels;
  CComboStatic::s_bEditEnabled = labels;
  CDateTimeStatic::s_bEditEnabled = labels;
  const bool records = HasRight(kLabelEditRight);
  m_listContact.SetEditMode(records ? 1 : 0);
  m_listAssociatedClient.SetEditEnabled(records ? 1 : 0);
  m_listBank.SetEditEnabled(records ? 1 : 0);
  m_listLoginChannel.SetEditEnabled(HasRight(kLoginChannelRight) ? 1 : 0);
  // Right 39 covers these four buttons. The account active button is left out because right 33
  // decides it above.
  const bool states = HasRight(kStateButtonRight);
  for (ColorSetButton* button : {&m_btnTradeExecMail, &m_btnNoticeIncludeAE, &m_btnEKYC, &m_btnClientNotice}) {
    button->EnableWindow(states);
  }
}

void CClientInfoView::EnableEditing(bool enable) {
  for (CGridNoSelList* list : {&m_listAccountRight, &m_listAccountType, &m_listClientLimit, &m_listContact}) {
    list->SetEditable(enable);
  }
  for (CGridHeaderList* list : {&m_listBank, &m_listLoginChannel, &m_listAssociatedClient}) list->SetEditable(enable);
  // The open and close dates (the last two) are not edited here.
  for (size_t i = 0; i + 2 < m_staticEdits.size(); ++i) m_staticEdits[i].SetEditable(enable);
  // The ID card (the third) is shown only: no update carries it from here.
  for (size_t i = 0; i < m_clientEdits.size(); ++i) m_clientEdits[i].SetEditable(enable && i != 2);
  m_comboStaticNature.SetEditable(enable);
  m_comboStaticNationality.SetEditable(enable);
  m_dateBirthday.SetEditable(enable);
  // The comment box itself is not touched here; the method just keeps the flag for code that
  // handles the box.
  m_bCommentEditable = enable;
}

// Takes the tab back to the state without an account: choices, pending edits, shown texts and then
// the records behind them.
void CClientInfoView::ClearData() {
  // Lets RequestListsOnce ask again, which the next account needs.
  m_bListsAsked = false;
  // The traits are null until InitLists has run, hence the tests.
  if (m_pLimitTrait2 != nullptr) m_pLimitTrait2->ClearItems();
  if (m_pLimitTrait1 != nullptr) m_pLimitTrait1->ClearItems();
  if (m_pCommissionTrait != nullptr) m_pCommissionTrait->ClearItems();
  if (m_pTypeTrait != nullptr) m_pTypeTrait->ClearItems();
  m_setPendingInfoListTags.clear();
  m_abMarketOffered.fill(0);
  m_nMarket = kNoMarket;
  m_Pending.Clear();
  // A timer still running would make OnTimer request client values after the account has been
  // cleared.
  KillTimer(kClientValuesTimer);
  // Market records tell that an account was on show, so this test has to come before
  // ReleaseRecords empties the map.
  if (!m_mapMarketInfo.empty()) {
    ColorAccountTab(CString(), true);
    FlagAccountTab(false);
  }
  for (CButton* button : {&m_btnFIO, &m_btnEO, &m_btnGFIO}) {
    if (button->GetSafeHwnd() == nullptr) continue;
    button->SetCheck(BST_UNCHECKED);
    button->ShowWindow(SW_HIDE);
  }
  if (GetSafeHwnd() == nullptr) return;
  SetDlgItemText(kMarketLabel, u"");
  SetDlgItemText(kAccountTitle, account::LoadAccountString(client_info::kAccountTitleText));
  m_listAccountRight.SetItemText(0, 1, account::LoadAccountString(client_info::kTradingRightsText));
  m_listAccountRight.SetItemText(1, 1, account::LoadAccountString(client_info::kAccountActivityText));
  for (int row = 0; row < 2; ++row) {
    m_listAccountRight.SetItemText(row, 2, u"");
    m_listAccountRight.SetItemData(row, static_cast<DWORD_PTR>(-1));
  }
  for (UINT value : {kEnglishName, kChineseName, kAccountNature, kAssignedAe, kOpenDate, kCloseDate}) {
    SetDlgItemText(value, u"");
  }
  m_editComment.SetWindowText(u"");
  EnableEditing(false);
  for (CGridNoSelList* list : {&m_listAccountType, &m_listClientLimit}) {
    for (int row = 0; row < 5; ++row) {
      list->SetItemText(row, 2, u"");
      list->SetItemText(row, 4, u"");
    }
  }
  // The record lists are emptied before ReleaseRecords drops the data, so no row outlasts the
  // record it was filled from.
  ClearRecordLists();
  Invalidate();
  ReleaseRecords();
  m_mapCreditLimit.clear();
  m_mapMarginLimit.clear();
  ShowOnlineState(0);
  // SetLang passes this flag to SetAccountActiveState. Left set, it would bring the button back at
  // the next change of language.
  m_bStateButtonsShown = 0;
  SetAccountActiveState(false, 0);
  SetTradeExecMailState(false, 0);
  SetClientNoticeState(false, 0);
  SetNoticeIncludeAEState(false, 0);
  SetEKYCState(false, 0);
}

void CClientInfoView::ReleaseRecords() {
  m_mapMarketInfo.clear();
  m_pAccountTypes.reset();
  m_pMarginClasses.reset();
  m_pCommissionClasses.reset();
  m_pHandlingAEs.reset();
  m_pClientsPage.reset();
  m_pAccountCommissions.reset();
  m_pAssociatedClients.reset();
  m_pContacts.reset();
  m_pAccountBanks.reset();
  m_pLoginChannels.reset();
  m_pBanks.reset();
}

void CClientInfoView::SetLang(int language) {
  CBaseFormView::SetLang(language);
  // A language set before the controls exist goes to the base class alone. Nothing is lost,
  // because OnInitialUpdate calls this again with the configured language.
  if (!m_bInitialised) return;
  SetLabelTexts();
  SetBankListHeadings();
  SetLoginChannelListHeadings();
  SetContactLabels();
  // The texts the tab writes itself follow the language.
  ShowAssociatedClient(ShownClient());
  // The market number less 1 picks the text, so the array has to follow the order FIO, EO, GFIO.
  // kNoMarket is tested first because it has no entry.
  SetDlgItemText(kMarketLabel, m_nMarket == kNoMarket ? CString()
                                                      : account::LoadAccountString(std::array<UINT, 3>{
                                                            client_info::kFuturesText, client_info::kStockOptionsText,
                                                            client_info::kGlobalFuturesText}[m_nMarket - 1]));
  // Writes the account's texts again from the record already held, so a change of language asks
  // the server for nothing here. Without a record, just the general title is reset.
  if (const InfoHolder holder = MarketHolder(m_nMarket); holder != nullptr && !holder->empty()) {
    ShowOptionalCells(m_nMarket);
    ShowAccountInformation(&holder->front());
  } else {
    SetDlgItemText(kAccountTitle, account::LoadAccountString(client_info::kAccountTitleText));
  }
  SetAccountActiveState(m_bStateButtonsShown != 0, m_nAccountActive);
  SetTradeExecMailState(m_btnTradeExecMail.IsWindowVisible() != FALSE, m_nTradeExecMail);
  SetClientNoticeState(m_btnClientNotice.IsWindowVisible() != FALSE, m_nClientNotice);
  SetNoticeIncludeAEState(m_btnNoticeIncludeAE.IsWindowVisible() != FALSE, m_nNoticeIncludeAE);
  SetEKYCState(m_btnEKYC.IsWindowVisible() != FALSE, m_nEKYC);
  ShowOnlineState(m_bAccountOnline);
}

// Layout ---------------------------------------------------------------------------------------

void CClientInfoView::OnSize(UINT nType, int cx, int cy) {
  CBaseFormView::OnSize(nType, cx, cy);
  // The layout is posted instead of done here, so it runs after the sizing message has been
  // handled. The handle test covers sizes that arrive before the lists are attached.
  if (m_listClientLimit.GetSafeHwnd() != nullptr) PostMessage(kLayout, nType, MAKELPARAM(cx, cy));
}

LRESULT CClientInfoView::OnDelayedLayout(WPARAM, LPARAM) {
  if (m_listClientLimit.GetSafeHwnd() == nullptr) return 0;
  // Measures the window now and ignores the posted size. When several sizes are queued, each pass
  // lays out for the current one.
  CRect client;
  GetClientRect(&client);
  StretchControls(client.Width(), client.Height());
  ResizeSettingColumns();
  return 0;
}

int CClientInfoView::StretchControls(int cx, int /*cy*/) {
  // The list's header is needed as well as its window, since a column width is set further down.
  if (m_listContact.GetSafeHwnd() == nullptr || m_listContact.GetHeaderCtrl() == nullptr) return cx;
  // The lists of the right-hand column and the login channels below both columns end 5
  // pixels short of the laid-out width; the bank list keeps its place left of the contacts.
  const int width = std::max(cx, kMinLayoutWidth);
  const auto stretch = [this, width](CWnd& list) {
    CRect place;
    list.GetWindowRect(&place);
    ScreenToClient(&place);
    // Keeps the left edge, top and height. With a width of 1000 and a left edge at 400, the list
    // becomes 595 wide and ends at 995. A list that starts at or beyond that edge is not moved, as
    // its width would be zero or negative.
    if (width - 5 > place.left) list.MoveWindow(place.left, place.top, width - 5 - place.left, place.Height());
  };
  if (m_listLoginChannel.GetSafeHwnd() != nullptr) stretch(m_listLoginChannel);
  if (m_listAssociatedClient.GetSafeHwnd() != nullptr && m_listAssociatedClient.GetHeaderCtrl() != nullptr) {
    stretch(m_listAssociatedClient);
    FitAssociatedClientColumns();
  }
  stretch(m_listContact);
  for (CGridNoSelList* list : {&m_listAccountType, &m_listClientLimit}) stretch(*list);
  CRect contacts;
  m_listContact.GetWindowRect(&contacts);
  // Measured after the stretch, so the second column takes what the first leaves: 300 less 100
  // less 5 is 195. The lower bound of 0 stops a narrow list from giving a negative width.
  m_listContact.SetColumnWidth(2, std::max(0, contacts.Width() - m_listContact.GetColumnWidth(1) - 5));
  if (m_comboContact.GetSafeHwnd() != nullptr) {
    CRect combo;
    m_comboContact.GetWindowRect(&combo);
    ScreenToClient(&combo);
    // Starting 160 pixels before the layout's right edge with a width of 150 leaves a gap of 10.
    m_comboContact.MoveWindow(width - 160, combo.top, 150, combo.Height());
  }
  return cx;
}

void CClientInfoView::ResizeSettingColumns() {
  if (m_listClientLimit.GetSafeHwnd() == nullptr) return;
  CRect rect;
  m_listClientLimit.GetWindowRect(&rect);
  int w = rect.Width();
  // The shares add up to 41 of 43 parts, so the columns stay narrower than the list: at 430 pixels
  // they are 130, 80, 100 and 100, which leaves 20.
  const int limits[] = {13 * w / 43, 8 * w / 43, 10 * w / 43, 10 * w / 43};
  for (int i = 0; i < 4; ++i) m_listClientLimit.SetColumnWidth(i + 1, limits[i]);
  m_listAccountType.GetWindowRect(&rect);
  w = rect.Width();
  // EO gets a wider first value column: 81 of 360 pixels, against 50 for other markets. Since the
  // choice depends on m_nMarket, the widths have to be set again when the market changes.
  const int eo[] = {11 * w / 40, 9 * w / 40, 14 * w / 40, 5 * w / 40};
  const int other[] = {11 * w / 36, 5 * w / 36, 14 * w / 36, 5 * w / 36};
  for (int i = 0; i < 4; ++i) m_listAccountType.SetColumnWidth(i + 1, m_nMarket == kEo ? eo[i] : other[i]);
}

// Messages ---------------------------------------------------------------------------------------

void CClientInfoView::OnShowWindow(BOOL show, UINT status) {
  CBaseFormView::OnShowWindow(show, status);
  if (!show) return;
  // Stays set after the first showing, so from then on InitRegAndReq may load lists even while the
  // tab is hidden.
  m_bListsWanted = true;
  RequestListsOnce();
}

void CClientInfoView::InitRegAndReq() {
  // Until the tab has been shown once, this does nothing and the lists wait for OnShowWindow.
  if (m_bListsWanted) RequestListsOnce();
}

void CClientInfoView::RequestListsOnce() {
  CAccountDocument* document = Document();
  // Returning before the flag is set matters: a call without an account does not use up the one
  // request, and a later call can still make it.
  if (m_bListsAsked || document == nullptr || document->GetCurAccountID().empty()) return;
  m_bListsAsked = true;
  document->ReqClientInfoLists();
}

void CClientInfoView::OnTimer(UINT_PTR id) {
  if (id != kClientValuesTimer) return;
  // A Windows timer repeats until it is killed, so this makes it fire once.
  KillTimer(kClientValuesTimer);
  // Both limit maps are emptied before the two requests, so old limits do not stay beside the new
  // answers.
  m_mapCreditLimit.clear();
  m_mapMarginLimit.clear();
  RequestClientValues(1);
  RequestClientValues(2);
}

LRESULT CClientInfoView::OnStatePicked(WPARAM, LPARAM lParam) {
  // The message carries the button's id in lParam.
  OnStateButtonToggled(static_cast<UINT>(lParam));
  return 0;
}

LRESULT CClientInfoView::OnClientLimitEdit(WPARAM wParam, LPARAM lParam) {
  // Editing and viewing differ just in the flag passed on, false here and true in
  // OnClientLimitView. The high word of lParam goes along with it, so 0x00030002 passes 3. The
  // limits open for FIO and EO; with GFIO or no market the message is ignored.
  if (wParam == kClientLimitList && (m_nMarket == kFio || m_nMarket == kEo)) EditClientLimit(false, HIWORD(lParam));
  return 0;
}

LRESULT CClientInfoView::OnLoginChannelsChanged(WPARAM, LPARAM) {
  // Serves both login channel messages by asking for the whole list again instead of adjusting
  // rows.
  RequestLoginChannelList();
  return 0;
}

LRESULT CClientInfoView::OnClientLimitView(WPARAM wParam, LPARAM lParam) {
  if (wParam == kClientLimitList && (m_nMarket == kFio || m_nMarket == kEo)) EditClientLimit(true, HIWORD(lParam));
  return 0;
}

// Readers ---------------------------------------------------------------------------------------

int CClientInfoView::GetDisplayYear() const {
  // A positive m_nDisplayYear overrides the clock. The fallback year is in UTC, as GetSystemTime
  // reports it, so it can differ from the local year around New Year.
  if (m_nDisplayYear > 0) return m_nDisplayYear;
  SYSTEMTIME now{};
  GetSystemTime(&now);
  return now.wYear;
}

// The installation's folder is the program's folder followed by "..\".
CString CClientInfoView::GetParentFolderPath() { return config_store::InstallationFolder(); }

// The cases have to match those in GetStateButton. They differ for an unknown id, which gives 0
// here and the account active button there.
int CClientInfoView::GetStateValue(UINT button) const {
  switch (button) {
    case kAccountActiveButton:
      return m_nAccountActive;
    case kTradeExecMailButton:
      return m_nTradeExecMail;
    case kClientNoticeButton:
      return m_nClientNotice;
    case kNoticeIncludeAeButton:
      return m_nNoticeIncludeAE;
    case kEkycButton:
      return m_nEKYC;
    default:
      return 0;
  }
}

ColorSetButton& CClientInfoView::GetStateButton(UINT button) {
  switch (button) {
    case kTradeExecMailButton:
      return m_btnTradeExecMail;
    case kClientNoticeButton:
      return m_btnClientNotice;
    case kNoticeIncludeAeButton:
      return m_btnNoticeIncludeAE;
    case kEkycButton:
      return m_btnEKYC;
    default:
      return m_btnAccountActive;
  }
}

// Any id without a case gets the client limit list, so a wrong id does not fail but reaches that
// list. GetHeaderList does the same with the associated client list.
CGridNoSelList& CClientInfoView::GetList(UINT list) {
  switch (list) {
    case kAccountRightList:
      return m_listAccountRight;
    case kAccountTypeList:
      return m_listAccountType;
    case kContactList:
      return m_listContact;
    default:
      return m_listClientLimit;
  }
}

CGridHeaderList& CClientInfoView::GetHeaderList(UINT list) {
  switch (list) {
    case kBankList:
      return m_listBank;
    case kLoginChannelList:
      return m_listLoginChannel;
    default:
      return m_listAssociatedClient;
  }
}

CString CClientInfoView::GetLabelText(UINT control) const {
  CString text;
  // The comment is read through its attached control and any other id through GetDlgItem. An id
  // without a window gives an empty text.
  if (control == kComment) {
    m_editComment.GetWindowText(text);
  } else if (CWnd* label = GetDlgItem(control)) {
    label->GetWindowText(text);
  }
  return text;
}

CString CClientInfoView::GetCellText(UINT list, int row, int column) const {
  // The cast is needed because GetList hands out a reference that can be changed; this method just
  // reads a cell through it.
  return const_cast<CClientInfoView*>(this)->GetList(list).GetItemText(row, column);
}

bool CClientInfoView::IsMarketButtonShown(int market) const {
  // Any market other than kFio and kEo means the GFIO button. IsWindowVisible also looks at the
  // parent windows, so while the tab is hidden the answer is false.
  const CButton* button = market == kFio ? &m_btnFIO : market == kEo ? &m_btnEO : &m_btnGFIO;
  return button->GetSafeHwnd() != nullptr && button->IsWindowVisible() != FALSE;
}
