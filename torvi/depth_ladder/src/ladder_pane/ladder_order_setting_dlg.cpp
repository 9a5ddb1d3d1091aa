/*
 * Edits a copy of the ladder's settings in a modal dialog. The caller passes in the price format
 * and the settings, runs the dialog and reads the result through GetSettings after IDOK. In
 * between, UpdateData moves values between m_Settings and the controls by way of DoDataExchange.
 * The trigger price drop-down stands outside that exchange: OnInitDialog selects its item and the
 * selection handler stores the choice. Spin clicks on the three price boxes go through StepPrice.
 */
#include "depth_ladder/ladder_order_setting_dlg.h"

#include "ladder_pane/ladder_setting_ids.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "module/depth_ladder_strings.h"
#include "ui/widgets/title_caption.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/gdi.h"
#include "win32/window.h"
#include "win32/window_position.h"

using namespace ladder_setting_ids;
using depth_ladder::LoadLadderString;

namespace {

constexpr int kTitlePoints = 10;
// The number of consecutive texts from kTriggerPriceText0, here 8202 to 8205. It also bounds the
// stored index, 0 to 3.
constexpr int kTriggerPriceChoices = 4;
constexpr int kBullBearLimit = 100000;

struct SpinRange {
  UINT spin;
  int low;
  int high;
};
// OnInitDialog sends these with UDM_SETRANGE32, whose limits are 32-bit. The 16-bit UDM_SETRANGE
// could not hold 100000.
constexpr SpinRange kSpinRanges[] = {
    {kQty1Spin, -99, 99},
    {kQty2Spin, -99, 99},
    {kQty3Spin, -99, 99},
    {kQty4Spin, -99, 99},
    {kStopLimitTolerSpin, -500, 500},
    {kMarketBuySpin, -500, 500},
    {kMarketSellSpin, -500, 500},
    {kCloseAllSpin, -500, 500},
    {kFreezeSpin, 10, 100},
    {kStopGainSpin, -kBullBearLimit, kBullBearLimit},
    {kStopLossSpin, -kBullBearLimit, kBullBearLimit},
    {kLossGainSpin, -kBullBearLimit, kBullBearLimit},
};

// The labels, the title and the buttons show the texts of their own control numbers.
constexpr UINT kTextIDs[] = {kTitle,
                             kQty1Label,
                             kQty2Label,
                             kQty3Label,
                             kQty4Label,
                             kStopLimitTolerLabel,
                             kTriggerPriceLabel,
                             kMarketBuyLabel,
                             kMarketSellLabel,
                             kCloseAllLabel,
                             kFreezeLabel,
                             kStopGainLabel,
                             kStopLossLabel,
                             kLossGainLabel,
                             kBindOrderLabel,
                             kBindKChartLabel,
                             kHotKey,
                             kUpdate,
                             kCancel};

}  // namespace

IMPLEMENT_DYNAMIC(CLadderOrderSettingDlg, CDialog)

BEGIN_MESSAGE_MAP(CLadderOrderSettingDlg, CDialog)
  ON_WM_NCHITTEST()
  ON_CBN_SELCHANGE(kTriggerPriceList, &CLadderOrderSettingDlg::OnSelchangeTriggerPrice)
  ON_NOTIFY(UDN_DELTAPOS, kStopGainSpin, &CLadderOrderSettingDlg::OnDeltaposStopGain)
  ON_NOTIFY(UDN_DELTAPOS, kStopLossSpin, &CLadderOrderSettingDlg::OnDeltaposStopLoss)
  ON_NOTIFY(UDN_DELTAPOS, kLossGainSpin, &CLadderOrderSettingDlg::OnDeltaposLossGain)
  ON_BN_CLICKED(kHotKey, &CLadderOrderSettingDlg::OnBnClickedHotKey)
  ON_BN_CLICKED(kUpdate, &CLadderOrderSettingDlg::OnBnClickedUpdate)
  ON_BN_CLICKED(kCancel, &CLadderOrderSettingDlg::OnBnClickedCancel)
END_MESSAGE_MAP()

CLadderOrderSettingDlg::CLadderOrderSettingDlg(CWnd* parent) : CDialog(ladder_setting_ids::kTemplate, parent) {}

CLadderOrderSettingDlg::~CLadderOrderSettingDlg() = default;

// Call this before the dialog opens, since OnInitDialog hands the three values to the price edits.
void CLadderOrderSettingDlg::SetPriceProperty(int decimals, int ticks_per_point, double tick) {
  m_nDecimals = decimals;
  m_nTicksPerPoint = ticks_per_point;
  m_dTick = tick;
}

void CLadderOrderSettingDlg::SetSettings(const LadderSettings& settings) {
  m_Settings = settings;
  // The freeze box edits an unsigned number, so a negative limit such as -5 is shown as 0.
  m_uFreezeLimit = settings.FreezeLimit < 0 ? 0u : static_cast<UINT>(settings.FreezeLimit);
}

LadderSettings CLadderOrderSettingDlg::GetSettings() const {
  LadderSettings settings = m_Settings;
  // The cap is applied while the value is still unsigned, so 3000000000 becomes 100000 and not a
  // negative int.
  settings.FreezeLimit = m_uFreezeLimit > 100000u ? 100000 : static_cast<int>(m_uFreezeLimit);
  return settings;
}

void CLadderOrderSettingDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // The controls have to be attached before the price edits are read or filled at the end of this
  // method.
  DDX_Control(pDX, kTriggerPriceList, m_comboTriggerPrice);
  DDX_Control(pDX, kStopGainEdit, m_editStopGain);
  DDX_Control(pDX, kStopLossEdit, m_editStopLoss);
  DDX_Control(pDX, kLossGainEdit, m_editLossGain);
  DDX_Text(pDX, kQty1Edit, m_Settings.QtyButton1);
  DDX_Text(pDX, kQty2Edit, m_Settings.QtyButton2);
  DDX_Text(pDX, kQty3Edit, m_Settings.QtyButton3);
  DDX_Text(pDX, kQty4Edit, m_Settings.QtyButton4);
  DDX_Text(pDX, kStopLimitTolerEdit, m_Settings.StopLimitToler);
  DDX_Text(pDX, kMarketBuyEdit, m_Settings.MarketBuyToler);
  DDX_Text(pDX, kMarketSellEdit, m_Settings.MarketSellToler);
  DDX_Text(pDX, kCloseAllEdit, m_Settings.MarketCloseAllToler);
  DDX_Text(pDX, kFreezeEdit, m_uFreezeLimit);
  DDX_Check(pDX, kBindOrderCheck, m_Settings.BindAdvOrder);
  DDX_Check(pDX, kBindKChartCheck, m_Settings.BindAdvKChart);
  // The price edits exchange their values through GetValue and SetValue, not DDX_Text, so both
  // directions are written out here.
  if (pDX->m_bSaveAndValidate) {
    m_Settings.BullBearStopGain = m_editStopGain.GetValue();
    m_Settings.BullBearStopLoss = m_editStopLoss.GetValue();
    m_Settings.BullBearLossGain = m_editLossGain.GetValue();
  } else {
    m_editStopGain.SetValue(m_Settings.BullBearStopGain);
    m_editStopLoss.SetValue(m_Settings.BullBearStopLoss);
    m_editLossGain.SetValue(m_Settings.BullBearLossGain);
  }
}

BOOL CLadderOrderSettingDlg::OnInitDialog() {
  // The base call runs a first exchange, which attaches the combo box and the price edits used
  // below.
  CDialog::OnInitDialog();
  for (UINT id : kTextIDs) SetDlgItemText(id, LoadLadderString(id));
  SetCaptionFromTitle(*this, kTitle);
  {
    CClientDC dc(this);
    // A negative height asks for the character height in pixels: at 96 dots per inch, 10 * 96 / 72
    // rounds to 13, so -13 is passed.
    m_fontTitle.CreateFont(-MulDiv(kTitlePoints, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_BOLD, FALSE, FALSE, 0,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_SWISS, u"Segoe UI Semilight");
  }
  // SetFont does not copy the font, so m_fontTitle is a member and lives as long as the dialog
  // object.
  if (CWnd* title = GetDlgItem(kTitle)) title->SetFont(&m_fontTitle);
  for (const SpinRange& range : kSpinRanges) {
    SendDlgItemMessage(range.spin, UDM_SETRANGE32, static_cast<WPARAM>(range.low), static_cast<LPARAM>(range.high));
  }
  for (CGlobalFuturesPriceEdit* edit : {&m_editStopGain, &m_editStopLoss, &m_editLossGain}) {
    edit->Reset();
    edit->SetPriceProperty(m_nDecimals, m_nTicksPerPoint, m_dTick);
  }
  m_comboTriggerPrice.ResetContent();
  for (int index = 0; index < kTriggerPriceChoices; ++index) {
    m_comboTriggerPrice.AddString(LoadLadderString(kTriggerPriceText0 + static_cast<UINT>(index)));
  }
  // A stored index outside the list selects nothing rather than another base.
  m_comboTriggerPrice.SetCurSel(m_Settings.StopLimitTriggerPrice >= 0 &&
                                        m_Settings.StopLimitTriggerPrice < kTriggerPriceChoices
                                    ? m_Settings.StopLimitTriggerPrice
                                    : -1);
  // The price edits were reset and given their price format after the first exchange, so their
  // values are written again.
  UpdateData(FALSE);
  SetWindowPos(nullptr, m_ptPosition.x, m_ptPosition.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return TRUE;
}

// The dialog's bare surface counts as caption, so the user can drag the window by it. Child
// controls still get their own mouse input.
LRESULT CLadderOrderSettingDlg::OnNcHitTest(CPoint) { return HTCAPTION; }

// The chosen text is looked up among the four strings, and its offset is stored: the text of 8204
// stores 2. Without a selection or a match the old value stays. The change goes into m_Settings at
// once, before Update is clicked.
void CLadderOrderSettingDlg::OnSelchangeTriggerPrice() {
  const int selected = m_comboTriggerPrice.GetCurSel();
  if (selected < 0) return;
  CString text;
  m_comboTriggerPrice.GetLBText(selected, text);
  for (int index = 0; index < kTriggerPriceChoices; ++index) {
    if (text == LoadLadderString(kTriggerPriceText0 + static_cast<UINT>(index))) {
      m_Settings.StopLimitTriggerPrice = index;
      return;
    }
  }
}

// Steps the price in the edit, then copies the boxes into m_Settings. The result of 1 tells the
// spin control to drop its own position change, because the edit has already handled the step.
void CLadderOrderSettingDlg::StepPrice(CGlobalFuturesPriceEdit& edit, NMHDR* pNMHDR, LRESULT* pResult) {
  edit.HandleDeltaposSpinCtrlEvent(pNMHDR);
  UpdateData(TRUE);
  *pResult = 1;
}

void CLadderOrderSettingDlg::OnDeltaposStopGain(NMHDR* pNMHDR, LRESULT* pResult) {
  StepPrice(m_editStopGain, pNMHDR, pResult);
}

void CLadderOrderSettingDlg::OnDeltaposStopLoss(NMHDR* pNMHDR, LRESULT* pResult) {
  StepPrice(m_editStopLoss, pNMHDR, pResult);
}

void CLadderOrderSettingDlg::OnDeltaposLossGain(NMHDR* pNMHDR, LRESULT* pResult) {
  StepPrice(m_editLossGain, pNMHDR, pResult);
}

void CLadderOrderSettingDlg::OnBnClickedHotKey() {
  const CString title = LoadLadderString(kHotKeyTitle);
  const CString text = LoadLadderString(kHotKeyText);
  TrvMessageBox(this, title.GetString(), text.GetString(), nullptr, CSize(0, 0), kTrvMessageBoxOk, 0);
}

void CLadderOrderSettingDlg::OnBnClickedUpdate() {
  // If a box cannot be converted, for example letters in a quantity, the dialog stays open for a
  // correction.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

// Spin steps and drop-down choices may already have changed m_Settings, so GetSettings gives
// accepted values after IDOK, not after IDCANCEL.
void CLadderOrderSettingDlg::OnBnClickedCancel() { EndDialog(IDCANCEL); }
