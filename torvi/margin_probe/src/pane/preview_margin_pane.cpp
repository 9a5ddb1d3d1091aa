// The margin preview pane's window: its creation and set-up, the market radios and the
// account, the buttons, the balances, the layout, colours, language and font.
#include "margin_probe/preview_margin_pane.h"

#include <memory>
#include <string>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "common_api/account_balance_collection.h"
#include "common_api/comm_data.h"
#include "common_api/logon_account.h"
#include "common_api/multi_currency_account_balance_mode.h"
#include "config_store/config_data.h"
#include "margin_probe/preview_margin_control.h"
#include "margin_probe/preview_margin_grid.h"
#include "margin_probe/preview_margin_mode.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "mfc/win_app.h"
#include "module/margin_probe_ids.h"
#include "module/margin_probe_module.h"
#include "ui/panes/popup_frames.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/gdi.h"
#include "win32/listview.h"
#include "win32/message_box.h"

using boost::placeholders::_1;
using boost::placeholders::_2;
using boost::placeholders::_3;
using boost::placeholders::_4;
using boost::placeholders::_5;
using namespace margin_probe_ids;

namespace {

// The controls under the order grid, which move down as the pane grows.
constexpr UINT kMovedDown[] = {kHkdLabel,    kTotalValue,    kAccountLabel, kAccountName,  kClearButton, kPreviewButton,
                               kAccountEdit, kShowPosButton, kLeftPanel,    kRightPanel,   kBalanceGrid, kTotalLabel,
                               kMarginLabel, kMarginResult,  kOptionsLabel, kOptionsResult};

// Picks the statics painted with the light brush, mostly by ranges of control IDs. The numbering
// in margin_probe_ids therefore matters: a static given an ID within either range turns light with
// no change here.
bool IsLightStatic(int id) {
  return (id >= kTotalLabel && id <= kHkdLabel) || (id >= kMarginResult && id <= kStockOptionsRadio) ||
         id == kOptionsLabel || id == kOptionsResult || id == kGlobalFuturesRadio;
}

}  // namespace

IMPLEMENT_SERIAL(CPreviewMarginPane, CRCPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CPreviewMarginPane, CRCPaneDialog)
  ON_MESSAGE(WM_INITDIALOG, &CPreviewMarginPane::HandleInitDialog)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_CTLCOLOR()
  ON_WM_ERASEBKGND()
  ON_NOTIFY(LVN_GETDISPINFOW, kOrderGrid, &CPreviewMarginPane::OnLvnGetdispinfoList1)
  ON_CONTROL(EN_ACCOUNT_ID_CHANGE, kAccountEdit, &CPreviewMarginPane::OnEnSelchangeComboAccountid)
  ON_BN_CLICKED(kPreviewButton, &CPreviewMarginPane::OnButtonPreviewClick)
  ON_BN_CLICKED(kClearButton, &CPreviewMarginPane::OnButtonClearClick)
  ON_BN_CLICKED(kFuturesRadio, &CPreviewMarginPane::OnRadioFuturesClick)
  ON_BN_CLICKED(kStockOptionsRadio, &CPreviewMarginPane::OnRadioSTKClick)
  ON_BN_CLICKED(kGlobalFuturesRadio, &CPreviewMarginPane::OnRadioGFutureClick)
  ON_BN_CLICKED(kShowPosButton, &CPreviewMarginPane::OnButtonShowPosClick)
  ON_BN_CLICKED(kMarketButton, &CPreviewMarginPane::OnBnClickedPreviewmarginMarketButton)
  ON_PANE_LANG_MESSAGE()
  ON_PANE_FONT_MESSAGE()
END_MESSAGE_MAP()

CPreviewMarginPane::CPreviewMarginPane()
    : m_pOrderGrid(std::make_unique<CPreviewMarginGrid>()),
      m_pBalanceGrid(std::make_unique<CAccountBalanceGrid>()),
      m_AccountEdit(1),
      m_pControl(std::make_unique<CPreviewMarginControl>()),
      m_pBalanceMode(
          boost::make_shared<CMultiCurrencyAccountBalanceMode>(CSingleCurrencyAccountBalanceMode::Query, false)),
      m_nMarginAccountType(-1),
      m_bInitialized(0),
      m_LaidOut{},
      m_MinExtents{} {
  // The pane sets the texts of the account name, the total and the two results itself.
  for (UINT id : {kAccountName, kMarginResult, kTotalValue, kOptionsResult}) AddExceptIDForLang(id);
}

// The balance mode and the control hold callbacks bound to this pane's plain pointer, so the pane
// lets go of both here, while its remaining members still exist. The mode sits in a shared
// pointer, and resetting that ends only the pane's share; Release is called before, while the
// pointer is still set.
CPreviewMarginPane::~CPreviewMarginPane() {
  m_pBalanceGrid.reset();
  m_pBalanceMode->Release();
  m_pBalanceMode.reset();
  m_pControl.reset();
  m_Orders.clear();
  m_pOrderGrid.reset();
}

UINT CPreviewMarginPane::GetDlgTemplateID() const { return kPreviewMarginTemplate; }

void CPreviewMarginPane::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kOrderGrid, *m_pOrderGrid);
  DDX_Control(pDX, kBalanceGrid, *m_pBalanceGrid);
  DDX_Control(pDX, kAccountEdit, m_AccountEdit);
  DDX_Control(pDX, kClearButton, m_ClearButton);
  DDX_Control(pDX, kPreviewButton, m_PreviewButton);
}

int CPreviewMarginPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
  // Names the frame class that wraps the pane when it floats.
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  return 0;
}

// Sets the pane up in steps that lean on each other: grids, fonts and brushes first, then the
// callbacks, then a first reset that makes the entry row. The account and the market come last,
// because a balance request needs both.
LRESULT CPreviewMarginPane::HandleInitDialog(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  m_pControl->SetOwner(this);
  const int font_size = static_cast<int>(CConfigData::GetInstance()->GetFontSizeString());
  InitPreviewMarginList();
  m_pBalanceGrid->Setup(font_size);
  InitControlFont();
  m_LightBrush.CreateSolidBrush(RGB(221, 206, 174));
  m_DarkBrush.CreateSolidBrush(RGB(128, 106, 57));
  m_AccountEdit.EnableBrowseButton();
  SetDlgItemText(kAccountName, u"");
  m_pBalanceMode->SetGetGFuretureResultFunc(boost::bind(&CPreviewMarginPane::SetAccountBalanceGFutures, this, _1));
  m_pControl->SetMarginResultFunc(boost::bind(&CPreviewMarginPane::SetMarginRequirment, this, _1, _2));
  m_pControl->SetLastPriceFunc(boost::bind(&CPreviewMarginPane::SetSymbolLastPrice, this, _1, _2, _3));
  ResetControl();
  // Set only once the grids and fonts are ready; until then OnSize skips the layout.
  m_bInitialized = 1;
  // Comes after the balance grid's Setup, since the labels go into rows and columns made there.
  SetLang(CConfigData::GetInstance()->GetLangue());
  SetFont(font_size);

  CCommData* comm = CCommData::GetInstance();
  ClientPreviewMarginFeature feature;
  if (!feature.SupportSelectAccount()) {
    // The account the sign-on logged on to: an account executive's logon answers its own ID,
    // which names no account.
    const std::string user = common_api::LogonAccountID();
    const CString id(static_cast<LPWSTR>(CA2W(user.c_str(), CP_THREAD_ACP)));
    m_AccountEdit.SetAccount(id, comm->GetAccountName(user));
    // Without a choice of account the edit shows the logon's account and takes no input.
    m_AccountEdit.EnableWindow(FALSE);
  }

  bool futures = false;
  bool stock_options = false;
  const std::string current = comm->GetCurAccountID();
  if (!current.empty()) {
    if (const auto* account = comm->GetAccountDetail(current)) {
      // The flag is a set of bits, so an account can have both markets: a value of 3 shows both
      // radios, and futures, tested first below, is the one checked. With no current account, or
      // no details for it, both stay hidden.
      futures = (account->AccountTypeFlag & 0x1) != 0;
      stock_options = (account->AccountTypeFlag & 0x2) != 0;
    }
  }
  GetDlgItem(kFuturesRadio)->ShowWindow(futures ? SW_SHOW : SW_HIDE);
  GetDlgItem(kStockOptionsRadio)->ShowWindow(stock_options ? SW_SHOW : SW_HIDE);
  if (futures) {
    CheckDlgButton(kFuturesRadio, BST_CHECKED);
    m_nMarginAccountType = korvane_common::MARKET_HK_FUTURES;
  } else if (stock_options) {
    CheckDlgButton(kStockOptionsRadio, BST_CHECKED);
    m_nMarginAccountType = korvane_common::MARKET_HK_STOCK_OPTIONS;
  } else {
    // Neither market applies, so the type keeps the constructor's -1 and ReqAccountBalance sends
    // nothing until a radio sets it.
    UpdateButtonEnable();
    return 1;
  }
  ReqAccountBalance();
  ResetControl();
  m_pControl->SetMarketType(static_cast<korvane_common::MarketMarginAccountType>(m_nMarginAccountType));
  return 1;
}

// Builds a temporary font and reads its LOGFONTW back, so the caller holds plain data after the
// CFont is gone. The height is negative, which asks for the height of the characters rather than
// of the cell. The divisor is 80: size 10 at 96 pixels per inch gives -12.
LOGFONTW CPreviewMarginPane::GetListLogFont(const char16_t* face, int size, int weight) {
  CClientDC dc(m_pOrderGrid.get());
  CFont font;
  font.CreateFont(-MulDiv(size, dc.GetDeviceCaps(LOGPIXELSY), 80), 0, 0, 0, weight, FALSE, FALSE, 0, DEFAULT_CHARSET,
                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
  LOGFONTW logfont{};
  font.GetLogFont(&logfont);
  return logfont;
}

// The fonts are members because a window goes on using the handle SetFont gave it without owning
// it; a local CFont would be deleted while the controls still draw with it. Heights are worked out
// as in GetListLogFont: size 9 at 96 pixels per inch is 10.8, which MulDiv rounds to 11.
void CPreviewMarginPane::InitControlFont() {
  CClientDC dc(m_pOrderGrid.get());
  const int pixels = dc.GetDeviceCaps(LOGPIXELSY);
  const auto make = [pixels](CFont& font, const char16_t* face, int size, int weight, BOOL underline) {
    font.CreateFont(-MulDiv(size, pixels, 80), 0, 0, 0, weight, FALSE, underline, 0, DEFAULT_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
  };
  make(m_LabelFont, u"Arial", 10, FW_BOLD, FALSE);
  make(m_TotalFont, u"Arial", 10, FW_BOLD, TRUE);
  make(m_NameFont, u"Microsoft Sans Serif", 9, FW_NORMAL, FALSE);
  make(m_ButtonFont, u"Arial", 9, FW_BOLD, FALSE);
  make(m_AccountLabelFont, u"Arial", 10, FW_BOLD, FALSE);
  for (UINT id : {kTotalLabel, kMarginLabel, kHkdLabel, kOptionsLabel}) GetDlgItem(id)->SetFont(&m_LabelFont);
  GetDlgItem(kTotalValue)->SetFont(&m_TotalFont);
  GetDlgItem(kAccountName)->SetFont(&m_NameFont);
  m_ClearButton.SetFont(&m_ButtonFont);
  m_PreviewButton.SetFont(&m_ButtonFont);
  GetDlgItem(kAccountLabel)->SetFont(&m_AccountLabelFont);
}

// The type is stored first, since ReqAccountBalance reads it. The balances are expected after this
// returns, because the reset that follows the request blanks the balance grid. The reset also
// drops the order rows, so a change of market starts from a single entry row.
void CPreviewMarginPane::SetMarket(int type) {
  m_nMarginAccountType = type;
  ReqAccountBalance();
  ResetControl();
  m_pControl->SetMarketType(static_cast<korvane_common::MarketMarginAccountType>(type));
}

void CPreviewMarginPane::OnRadioFuturesClick() { SetMarket(korvane_common::MARKET_HK_FUTURES); }
void CPreviewMarginPane::OnRadioSTKClick() { SetMarket(korvane_common::MARKET_HK_STOCK_OPTIONS); }
void CPreviewMarginPane::OnRadioGFutureClick() { SetMarket(korvane_common::MARKET_GLOBAL_FUTURES); }

// The order rows stay when the account changes. The buttons are looked at again because their
// tests read the account ID.
void CPreviewMarginPane::OnEnSelchangeComboAccountid() {
  ReqAccountBalance();
  SetDlgItemText(kAccountName, m_AccountEdit.GetAccountName());
  m_pControl->SetAccount(m_AccountEdit.GetAccountId());
  UpdateButtonEnable();
}

// Sends nothing while no market is chosen or no account is given, so callers need not test for
// either. The answer comes back through SetAccountBalanceGFutures.
void CPreviewMarginPane::ReqAccountBalance() {
  if (m_nMarginAccountType < 0 || m_AccountEdit.GetAccountId().IsEmpty()) return;
  m_pBalanceMode->ReqAccountBalance(m_AccountEdit.GetAccountId(),
                                    static_cast<korvane_common::MarketMarginAccountType>(m_nMarginAccountType));
}

// An answer can arrive after the user has moved on, so it is shown only while its account and
// market are still the chosen ones. Futures balances that come in after a switch to stock options
// are dropped.
void CPreviewMarginPane::SetAccountBalanceGFutures(boost::shared_ptr<CAccountBalanceCollection> balances) {
  const CString& account = m_AccountEdit.GetAccountId();
  if (!balances || account.IsEmpty() || balances->GetAccountIDStr() != account ||
      balances->GetMarginType() != m_nMarginAccountType) {
    return;
  }
  m_pBalanceGrid->Fill(*balances);
}

// Brings the pane back to its starting state. A fresh order is pushed right after the clear
// because the last element of m_Orders is the entry row, on which the counting, adding and
// inserting of rows rely. With that one row, RefreshRows also turns the Clear and Preview buttons
// off.
void CPreviewMarginPane::ResetControl() {
  SetDlgItemText(kTotalValue, u"");
  SetDlgItemText(kMarginResult, u"");
  SetDlgItemText(kOptionsResult, u"");
  SetDlgItemText(kTotalValue, u"0");
  CAccountBalanceCollection empty;
  m_pBalanceGrid->Fill(empty);
  m_Orders.clear();
  m_Orders.push_back(boost::make_shared<CPreviewMarginOrder>());
  RefreshRows();
}

void CPreviewMarginPane::UpdateTotalNumber() {
  if (m_Orders.empty()) return;
  CString total;
  total.Format(u"%d", GetCheckOrderCount());
  SetDlgItemText(kTotalValue, total);
}

// More than one row is needed because the last is the entry row: a size of 1 means that no order
// has been added yet.
bool CPreviewMarginPane::CanClearOrPreview() { return !m_AccountEdit.GetAccountId().IsEmpty() && m_Orders.size() > 1; }

bool CPreviewMarginPane::CanShowPositions() { return !m_AccountEdit.GetAccountId().IsEmpty(); }

// Does nothing before the pane has a window, as there would be no controls to reach. Run it after
// a change of the account or of the number of rows, the two things its tests read.
void CPreviewMarginPane::UpdateButtonEnable() {
  if (GetSafeHwnd() == nullptr) return;
  const BOOL orders = CanClearOrPreview() ? TRUE : FALSE;
  m_ClearButton.EnableWindow(orders);
  m_PreviewButton.EnableWindow(orders);
  GetDlgItem(kShowPosButton)->EnableWindow(CanShowPositions() ? TRUE : FALSE);
  GetDlgItem(kMarketButton)->EnableWindow(TRUE);
}

void CPreviewMarginPane::OnButtonClearClick() {
  if (!CanClearOrPreview()) return;
  const CString heading = margin_probe::LoadProbeText(kClearHeadingText);
  const CString question = margin_probe::LoadProbeText(kClearQuestionText);
  // An answer other than 1 leaves the rows and the results as they are.
  if (TrvMessageBox(this, heading.GetString(), question.GetString(), nullptr, CSize(229, 116), kTrvMessageBoxConfirm,
                    TRUE) == 1) {
    ResetControl();
  }
}

// One incomplete row above the entry row stops the preview, even an unchecked one, since
// IsExistInvalidateOrder does not look at the check. The control receives the whole list, entry
// row included.
void CPreviewMarginPane::OnButtonPreviewClick() {
  if (!CanClearOrPreview()) return;
  if (IsExistInvalidateOrder()) {
    AfxMessageBox(margin_probe::LoadProbeText(kInvalidQtyText).GetString(), MB_OK);
    return;
  }
  // Blanked before the request, so the figures of an earlier preview are not taken for the new
  // ones, which arrive through SetMarginRequirment.
  SetDlgItemText(kMarginResult, u"");
  SetDlgItemText(kOptionsResult, u"");
  m_pControl->Preview(m_Orders);
}

void CPreviewMarginPane::SetMarginRequirment(CString margin, CString options) {
  SetDlgItemText(kMarginResult, margin);
  SetDlgItemText(kOptionsResult, options);
}

void CPreviewMarginPane::OnButtonShowPosClick() {
  if (CanShowPositions()) m_pControl->ShowPositions();
}

void CPreviewMarginPane::OnBnClickedPreviewmarginMarketButton() { m_pControl->QueryLastPrices(m_Orders); }

// The answer carries the order itself, not a row number, so rows added or deleted meanwhile cannot
// send a price to the wrong order. It is dropped when the order's symbol has changed or is not
// confirmed.
void CPreviewMarginPane::SetSymbolLastPrice(Order order, CString symbol, double price) {
  if (!order || !order->IsValidSymbol() || order->GetSymbol() != symbol) return;
  order->SetPrice(price);
  FitColumns();
}

// Touches only the preview button and the market radios; the grid and the other buttons keep their
// state.
void CPreviewMarginPane::EnableControl(BOOL enable) {
  m_PreviewButton.EnableWindow(enable);
  for (UINT id : {kFuturesRadio, kStockOptionsRadio, kGlobalFuturesRadio}) GetDlgItem(id)->EnableWindow(enable);
}

void CPreviewMarginPane::GetVistors(std::vector<void*>& visitors) {
  m_pControl->GetVistors(visitors);
  m_pBalanceMode->GetVistors(visitors);
  m_AccountEdit.OnOnwerWindowsClose(visitors);
}

void CPreviewMarginPane::OnCustomerSettingChange() {
  m_pControl->OnCustomerSettingChange();
  if (m_pOrderGrid->GetSafeHwnd() != nullptr) m_pOrderGrid->OnCustomSettingChange();
}

void CPreviewMarginPane::SetLang(int language) {
  CRCPaneDialog::SetLang(language);
  DoSetLang();
  m_pOrderGrid->OnLangChange();
  // Columns 1 and 3 hold the labels, 2 and 4 the values that Fill writes. The fit follows because
  // the labels' lengths change with the language.
  m_pBalanceGrid->SetLabels(1, margin_probe::LoadProbeText(kBalanceLeftLabelsText));
  m_pBalanceGrid->SetLabels(3, margin_probe::LoadProbeText(kBalanceRightLabelsText));
  m_pBalanceGrid->FitColumns();
  m_pControl->SetLang(language);
  UpdateTotalNumber();
}

// The headings come as one text parted by bars, in column order from 1, because column 0 is the
// hidden label column. Tokenize passes over adjacent bars, so a column without a name needs at
// least a space there, or the names after it shift left. An empty text keeps the present headings.
void CPreviewMarginPane::DoSetLang() {
  const CString text = margin_probe::LoadProbeText(kOrderHeadingsText);
  if (text.IsEmpty()) return;
  int position = 0;
  for (int column = 1; column < m_pOrderGrid->GetHeaderCtrl()->GetItemCount(); ++column) {
    const CString name = text.Tokenize(u"|", position);
    m_pOrderGrid->SetColumnHeading(column, name);
    if (name.IsEmpty()) break;
  }
}

void CPreviewMarginPane::SetFont(int size) {
  m_pOrderGrid->CreateViewListFont(size);
  FitColumns();
  m_pControl->SetFont(size);
  m_pBalanceGrid->CreateViewListFont(size);
}

// The base's brush stands for whatever is not picked out below. TRANSPARENT lets the returned
// brush show behind the letters; otherwise the text would sit on a box in the device context's own
// background colour. The brushes stay the pane's: Windows does not delete a brush returned here.
HBRUSH CPreviewMarginPane::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH brush = CRCPaneDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  if (nCtlColor != CTLCOLOR_STATIC || pWnd == nullptr) return brush;
  const int id = pWnd->GetDlgCtrlID();
  if (IsLightStatic(id)) {
    pDC->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(m_LightBrush.GetSafeHandle());
  }
  if (id == kAccountLabel || id == kAccountName) {
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(255, 255, 255));
    return static_cast<HBRUSH>(m_DarkBrush.GetSafeHandle());
  }
  return brush;
}

BOOL CPreviewMarginPane::OnEraseBkgnd(CDC* pDC) {
  // Messages can come before HandleInitDialog has made the brushes; the base erases until then.
  if (m_LightBrush.GetSafeHandle() == nullptr) return CRCPaneDialog::OnEraseBkgnd(pDC);
  CRect client;
  GetClientRect(&client);
  pDC->FillRect(&client, &m_LightBrush);
  // The panels are painted over the light client area, the right one dark.
  for (UINT id : {kLeftPanel, kRightPanel}) {
    CRect panel;
    GetDlgItem(id)->GetWindowRect(&panel);
    ScreenToClient(&panel);
    pDC->FillRect(&panel, id == kLeftPanel ? &m_LightBrush : &m_DarkBrush);
  }
  // Tells Windows that the background is already erased.
  return 1;
}

// The one mover behind the three helpers below. dx and dy move only the right and bottom edges, so
// they resize, while offset shifts top and bottom together: a control from 100 to 200 ends at 100
// to 230 with a dy of 30, and at 130 to 230 with an offset of 30.
void CPreviewMarginPane::MoveDlgCtrlItem(UINT id, int dx, int dy, int offset) {
  CWnd* item = GetDlgItem(id);
  if (item == nullptr) return;
  CRect rect;
  item->GetWindowRect(&rect);
  // GetWindowRect answers in screen coordinates, but MoveWindow takes a child's place in its
  // parent's.
  ScreenToClient(&rect);
  rect.right += dx;
  rect.bottom += dy;
  rect.OffsetRect(0, offset);
  item->MoveWindow(&rect, TRUE);
}

void CPreviewMarginPane::InflateXDlgCtrlItem(UINT id, int dx) { MoveDlgCtrlItem(id, dx, 0, 0); }
void CPreviewMarginPane::InflateYDlgCtrlItem(UINT id, int dy) { MoveDlgCtrlItem(id, 0, dy, 0); }
void CPreviewMarginPane::OffsetYDlgCtrlItem(UINT id, int dy) { MoveDlgCtrlItem(id, 0, 0, dy); }

void CPreviewMarginPane::OnSize(UINT nType, int cx, int cy) {
  CBasePane::OnSize(nType, cx, cy);
  if (m_bInitialized) LayOut();
}

// Moves the controls by the difference from the last layout, so m_LaidOut must match where they
// stand. The first call takes the right panel's right and bottom edges as both the starting extent
// and the smallest one.
void CPreviewMarginPane::LayOut() {
  if (m_LaidOut.right == 0 && m_LaidOut.bottom == 0) {
    CRect panel;
    GetDlgItem(kRightPanel)->GetWindowRect(&panel);
    ScreenToClient(&panel);
    m_MinExtents = {0, 0, panel.right, panel.bottom};
    m_LaidOut = {0, 0, panel.right, panel.bottom};
  }
  CRect client;
  GetClientRect(&client);
  // The layout never shrinks below that extent. With a least width of 600, a client going from 700
  // to 500 counts as 600, so dx is -100 rather than -200.
  if (client.right < m_MinExtents.right) client.right = m_MinExtents.right;
  if (client.bottom < m_MinExtents.bottom) client.bottom = m_MinExtents.bottom;
  const int dx = client.Width() - (m_LaidOut.right - m_LaidOut.left);
  const int dy = client.Height() - (m_LaidOut.bottom - m_LaidOut.top);
  if (dx != 0) {
    for (UINT id : {static_cast<UINT>(kOrderGrid), static_cast<UINT>(kBalanceGrid), static_cast<UINT>(kRightPanel)}) {
      InflateXDlgCtrlItem(id, dx);
    }
    // The last balance column fills what the others leave, so a new grid width needs a new fit.
    m_pBalanceGrid->FitColumns();
  }
  if (dy != 0) {
    // The order grid alone grows in height; what lies under it moves down by the same amount,
    // which keeps the gaps.
    InflateYDlgCtrlItem(kOrderGrid, dy);
    for (UINT id : kMovedDown) OffsetYDlgCtrlItem(id, dy);
  }
  // Kept after the limits are applied, so the next difference starts from what was really laid
  // out.
  m_LaidOut = client;
}
