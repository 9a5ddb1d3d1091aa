#include "torvi/options/default_property_page.h"

#include <algorithm>

#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "ui/panes/lang_text_reload.h"
#include "win32/dialog_message.h"
#include "win32/message_box.h"
#include "win32/tchar.h"

namespace {

constexpr UINT kSpins[] = {30318, 30429, 30430, 30431, 30432};
constexpr UINT kEdits[] = {CDefaultPropertyPage::kQtySpreadEdit, CDefaultPropertyPage::kMinimumEdit,
                           CDefaultPropertyPage::kMaxStockOptionEdit, CDefaultPropertyPage::kMaxHkfEdit,
                           CDefaultPropertyPage::kMaxNhkEdit};
constexpr struct {
  int low, high, start;
} kSpinRanges[] = {{1, 300, 1}, {1, 300, 1}, {1, 500, 500}, {1, 300, 300}, {1, 300, 300}};
constexpr const char16_t* kQtyDefaults[] = {u"1", u"1", u"100", u"100", u"100"};
enum QtyField { kSpread, kMinimum, kMaxStockOption, kMaxHkf, kMaxNhk };

// Cancel, amend, acknowledge, inactivate, release; then buy, sell, late buy, late sell.
constexpr UINT kOrderKeyIds[] = {CDefaultPropertyPage::kCancelKey, CDefaultPropertyPage::kAmendKey,
                                 CDefaultPropertyPage::kAckKey, CDefaultPropertyPage::kInactiveKey,
                                 CDefaultPropertyPage::kReleaseKey};
constexpr WORD kOrderKeyDefaults[] = {101, 102, 103, 104, 105};  // the numeric keypad's 5 to 9
constexpr UINT kSubmitKeyIds[] = {CDefaultPropertyPage::kBuySubmitKey, CDefaultPropertyPage::kSellSubmitKey,
                                  CDefaultPropertyPage::kLateBuySubmitKey, CDefaultPropertyPage::kLateSellSubmitKey};
constexpr WORD kSubmitKeyDefaults[] = {37, 39, 38, 40};  // the arrows, as extended keys

constexpr UINT kOrderConfirmLabel = 30358;
constexpr UINT kListColumnLabel = 44099;
constexpr UINT kFillInfoLabel = 30360;
constexpr UINT kAckKeyLabel = 44334;
constexpr UINT kAckKeyLabelText = 44683;
constexpr UINT kRepeatedText = 44199;
constexpr UINT kNumericKeypadText = 44402;
constexpr UINT kCaptionText = 44200;
constexpr int kShiftPixels = 10;

bool IsNumericKeypadDigit(DWORD hotKey) {
  const int code = LOBYTE(LOWORD(hotKey));
  return code >= 96 && code <= 105;
}

}  // namespace

IMPLEMENT_DYNAMIC(CDefaultPropertyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CDefaultPropertyPage, CPropertyPage)
  ON_EN_CHANGE(CDefaultPropertyPage::kQtySpreadEdit, &CDefaultPropertyPage::OnQtySpreadChange)
  ON_EN_CHANGE(CDefaultPropertyPage::kMinimumEdit, &CDefaultPropertyPage::OnMinimumChange)
  ON_EN_CHANGE(CDefaultPropertyPage::kMaxStockOptionEdit, &CDefaultPropertyPage::OnMaxStockOptionChange)
  ON_EN_CHANGE(CDefaultPropertyPage::kMaxHkfEdit, &CDefaultPropertyPage::OnMaxHkfChange)
  ON_EN_CHANGE(CDefaultPropertyPage::kMaxNhkEdit, &CDefaultPropertyPage::OnMaxNhkChange)
  ON_BN_CLICKED(CDefaultPropertyPage::kStandardEntry, &CDefaultPropertyPage::OnStandardEntry)
  ON_BN_CLICKED(CDefaultPropertyPage::kLateTradeEntry, &CDefaultPropertyPage::OnLateTradeEntry)
  ON_BN_CLICKED(CDefaultPropertyPage::kLockBuySell, &CDefaultPropertyPage::OnLockBuySell)
END_MESSAGE_MAP()

CDefaultPropertyPage::CDefaultPropertyPage() : CPropertyPage(kTemplateId) {}

CDefaultPropertyPage::~CDefaultPropertyPage() = default;

CString CDefaultPropertyPage::KeyText(DWORD hotKey) {
  CString text;
  text.Format(u"%d,%d", LOBYTE(LOWORD(hotKey)), HIBYTE(LOWORD(hotKey)));
  return text;
}

DWORD CDefaultPropertyPage::HotKeyOf(const CString& text) {
  const int comma = text.Find(u',');
  if (comma < 0) return 0;
  const int code = _wtoi(text.Left(comma)) & 0xFF;
  const int flags = _wtoi(text.Mid(comma + 1)) & 0xFF;
  return static_cast<DWORD>(flags * 256 + code);
}

void CDefaultPropertyPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  for (int i = 0; i < kQtyFields; ++i) {
    DDX_Control(pDX, static_cast<int>(kSpins[i]), m_spinQty[i]);
    DDX_Control(pDX, static_cast<int>(kEdits[i]), m_edQty[i]);
  }
  DDX_Control(pDX, kTreeViewCombo, m_cbTreeView);
  DDX_Control(pDX, kAckCombo, m_cbAcknowledge);
  DDX_Control(pDX, kOrderConfirmCombo, m_cbOrderConfirm);
  DDX_Control(pDX, kFillInfoCombo, m_cbFillInfo);
  DDX_Control(pDX, kListColumnCombo, m_cbListColumn);
  for (int i = 0; i < kOrderKeys; ++i) DDX_Control(pDX, static_cast<int>(kOrderKeyIds[i]), m_hkOrder[i]);
  for (int i = 0; i < kSubmitKeys; ++i) DDX_Control(pDX, static_cast<int>(kSubmitKeyIds[i]), m_hkSubmit[i]);
  DDX_Radio(pDX, kStandardEntry, m_nStandardEntry);
  DDX_Radio(pDX, kLateTradeEntry, m_nLateTradeEntry);
}

BOOL CDefaultPropertyPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  SetupSpinButtons();
  const int first[5] = {};
  FillCombos(first);
  LoadFromStore();
  for (CHotKeyCtrl& key : m_hkOrder) {
    key.SetRules(HKCOMB_S | HKCOMB_C | HKCOMB_A | HKCOMB_SC | HKCOMB_SA | HKCOMB_CA | HKCOMB_SCA, HOTKEYF_EXT);
  }
  for (UINT id : {kOrderConfirmLabel, kOrderConfirmCombo}) {
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
  }
  const struct {
    UINT id;
    int dy;
  } moves[] = {{kListColumnLabel, kShiftPixels},
               {kListColumnCombo, kShiftPixels},
               {kFillInfoLabel, -kShiftPixels},
               {kFillInfoCombo, -kShiftPixels}};
  for (const auto& move : moves) {
    CWnd* control = GetDlgItem(move.id);
    if (control == nullptr) continue;
    CRect rect;
    control->GetWindowRect(&rect);
    ScreenToClient(&rect);
    control->SetWindowPos(nullptr, rect.left, rect.top + move.dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  RelabelControls();
  return TRUE;
}

void CDefaultPropertyPage::SetupSpinButtons() {
  for (int i = 0; i < kQtyFields; ++i) {
    m_spinQty[i].SetBuddy(&m_edQty[i]);
    m_spinQty[i].SetRange32(kSpinRanges[i].low, kSpinRanges[i].high);
    m_spinQty[i].SetPos32(kSpinRanges[i].start);
  }
}

void CDefaultPropertyPage::SetDefaultKeys() {
  for (int i = 0; i < kOrderKeys; ++i) m_hkOrder[i].SetHotKey(kOrderKeyDefaults[i], 0);
  for (int i = 0; i < kSubmitKeys; ++i) m_hkSubmit[i].SetHotKey(kSubmitKeyDefaults[i], HOTKEYF_EXT);
}

void CDefaultPropertyPage::LoadFromStore() {
  CConfigData* config = CConfigData::GetInstance();
  if (!config->LoadPreferenceInfo()) {
    SetDefaultKeys();
    return;
  }
  const sDefauleValueInfo info = config->GetDefaultValueInfo();
  const WCHAR* quantities[] = {info.SetQtySpreadValue, info.SetMinimumValue, info.SetMaximumValue,
                               info.SetMaximumValueHKF, info.SetMaximumValueNHK};
  for (int i = 0; i < kQtyFields; ++i) m_edQty[i].SetWindowText(quantities[i]);
  const WCHAR* submits[] = {info.SetBuySubmit, info.SetSellSubmit, info.SetLateBuySubmit, info.SetLateSellSubmit};
  for (int i = 0; i < kSubmitKeys; ++i) {
    const CString text(submits[i]);
    if (text.IsEmpty()) continue;
    const DWORD key = HotKeyOf(text);
    m_hkSubmit[i].SetHotKey(LOBYTE(key), HIBYTE(key));
  }
  const CString orders[] = {config->GetCancellOrderEdit(), config->GetAmendOrderEdit(), config->GetAckOrderEdit(),
                            config->GetInactiveOrderEdit(), config->GetReleaseOrderEdit()};
  for (int i = 0; i < kOrderKeys; ++i) {
    if (orders[i].IsEmpty()) continue;
    const DWORD key = HotKeyOf(orders[i]);
    m_hkOrder[i].SetHotKey(LOBYTE(key), HIBYTE(key));
  }
  m_nStandardEntry = config->GetEnableStrandard();
  m_nLateTradeEntry = config->GetEnableLateTrade();
  UpdateData(FALSE);
  EnableSubmitKeys(m_nStandardEntry == 0, m_nLateTradeEntry == 0);
  if (m_nStandardEntry != 0 && m_nLateTradeEntry != 0) CheckDlgButton(kLockBuySell, BST_CHECKED);
}

void CDefaultPropertyPage::EnableSubmitKeys(bool standard, bool late) {
  m_hkSubmit[0].EnableWindow(standard);
  m_hkSubmit[1].EnableWindow(standard);
  m_hkSubmit[2].EnableWindow(late);
  m_hkSubmit[3].EnableWindow(late);
}

void CDefaultPropertyPage::FillCombos(const int selections[5]) {
  const struct {
    CComboBox* combo;
    UINT first;
  } combos[] = {{&m_cbTreeView, 44186},
                {&m_cbAcknowledge, 44188},
                {&m_cbListColumn, 44190},
                {&m_cbOrderConfirm, 44190},
                {&m_cbFillInfo, 44190}};
  for (int i = 0; i < 5; ++i) {
    CComboBox& combo = *combos[i].combo;
    if (combo.GetSafeHwnd() == nullptr) continue;
    combo.ResetContent();
    combo.AddString(CLangTextReload::LoadText(combos[i].first));
    combo.AddString(CLangTextReload::LoadText(combos[i].first + 1));
    combo.SetCurSel(selections[i] == 1 ? 1 : 0);
  }
}

void CDefaultPropertyPage::RelabelControls() {
  if (GetSafeHwnd() == nullptr) return;
  CLangTextReload reload;
  reload.AddExceptID(kAckKeyLabel);
  reload.Reload(this);
  SetDlgItemText(kAckKeyLabel, CLangTextReload::LoadText(kAckKeyLabelText));
  const CConfigData* config = CConfigData::GetInstance();
  const int selections[5] = {config->GetTreeView(), config->GetAckClo(), config->GetListClo(),
                             config->EnableOrderConfirmation() ? 0 : 1, config->GetFillCom()};
  FillCombos(selections);
}

int CDefaultPropertyPage::QtyValue(int field) const {
  CString text;
  m_edQty[field].GetWindowText(text);
  return _wtoi(text);
}

bool CDefaultPropertyPage::StartsWithZero(int field) const {
  CString text;
  m_edQty[field].GetWindowText(text);
  return !text.IsEmpty() && text[0] == u'0';
}

void CDefaultPropertyPage::OnQtyChange(int field) {
  // The page's own writes (a replaced text, a spin's new position) come back here.
  if (m_bAdjusting || m_spinQty[field].GetSafeHwnd() == nullptr) return;
  m_bAdjusting = true;
  const bool maximum = field >= kMaxStockOption;
  CString text;
  m_edQty[field].GetWindowText(text);
  if (StartsWithZero(field)) {
    m_edQty[field].SetWindowText(maximum ? u"300" : u"1");
    m_spinQty[field].SetPos32(QtyValue(field));
  } else if (!text.IsEmpty()) {
    // An emptied edit is left for the user to type into. The spin writes the number back,
    // and the caret stays where the user is typing.
    int start = 0, end = 0;
    m_edQty[field].GetSel(start, end);
    m_spinQty[field].SetPos32(QtyValue(field));
    m_edQty[field].SetSel(start, end);
  }
  for (int i = 0; i < kQtyFields; ++i) m_nQty[i] = QtyValue(i);
  if (field == kMinimum && m_nQty[kMinimum] > m_nQty[kMaxStockOption]) m_spinQty[kMinimum].SetPos32(1);
  if (maximum && m_nQty[field] < m_nQty[kMinimum]) m_spinQty[field].SetPos32(300);
  m_bAdjusting = false;
}

void CDefaultPropertyPage::OnQtySpreadChange() { OnQtyChange(kSpread); }
void CDefaultPropertyPage::OnMinimumChange() { OnQtyChange(kMinimum); }
void CDefaultPropertyPage::OnMaxStockOptionChange() { OnQtyChange(kMaxStockOption); }
void CDefaultPropertyPage::OnMaxHkfChange() { OnQtyChange(kMaxHkf); }
void CDefaultPropertyPage::OnMaxNhkChange() { OnQtyChange(kMaxNhk); }

void CDefaultPropertyPage::OnStandardEntry() {
  m_hkSubmit[0].EnableWindow(TRUE);
  m_hkSubmit[1].EnableWindow(TRUE);
  CheckDlgButton(kLockBuySell, BST_UNCHECKED);
}

void CDefaultPropertyPage::OnLateTradeEntry() {
  m_hkSubmit[2].EnableWindow(TRUE);
  m_hkSubmit[3].EnableWindow(TRUE);
  CheckDlgButton(kLockBuySell, BST_UNCHECKED);
}

void CDefaultPropertyPage::OnLockBuySell() {
  m_nStandardEntry = 1;
  m_nLateTradeEntry = 1;
  EnableSubmitKeys(false, false);
  CheckDlgButton(kStandardEntry, BST_UNCHECKED);
  CheckDlgButton(kLateTradeEntry, BST_UNCHECKED);
}

bool CDefaultPropertyPage::Refuse(UINT text) {
  MessageBox(CLangTextReload::LoadText(text), CLangTextReload::LoadText(kCaptionText), MB_OK);
  return false;
}

bool CDefaultPropertyPage::ApplyChanges() {
  UpdateData(TRUE);
  for (int i = 0; i < kQtyFields; ++i) m_nQty[i] = QtyValue(i);
  sDefauleValueInfo info;
  WCHAR* quantities[] = {info.SetQtySpreadValue, info.SetMinimumValue, info.SetMaximumValue, info.SetMaximumValueHKF,
                         info.SetMaximumValueNHK};
  for (int i = 0; i < kQtyFields; ++i) {
    CString text;
    m_edQty[i].GetWindowText(text);
    text = text.Left(8);
    std::copy_n(text.GetString(), text.GetLength(), quantities[i]);
    quantities[i][text.GetLength()] = 0;
  }
  WCHAR* submits[] = {info.SetBuySubmit, info.SetSellSubmit, info.SetLateBuySubmit, info.SetLateSellSubmit};
  CString keys[kOrderKeys + kSubmitKeys];
  for (int i = 0; i < kSubmitKeys; ++i) {
    keys[kOrderKeys + i] = KeyText(m_hkSubmit[i].GetHotKey());
    const CString& text = keys[kOrderKeys + i];
    std::copy_n(text.GetString(), std::min(text.GetLength(), 19), submits[i]);
    submits[i][std::min(text.GetLength(), 19)] = 0;
    if (i == 1 && LOBYTE(m_hkSubmit[0].GetHotKey()) != 0 && LOBYTE(m_hkSubmit[1].GetHotKey()) != 0 &&
        keys[kOrderKeys] == keys[kOrderKeys + 1]) {
      return Refuse(kRepeatedText);
    }
  }
  for (CHotKeyCtrl& key : m_hkSubmit) {
    if (IsNumericKeypadDigit(key.GetHotKey())) return Refuse(kNumericKeypadText);
  }
  for (int i = 0; i < kOrderKeys; ++i) keys[i] = KeyText(m_hkOrder[i].GetHotKey());
  for (int i = 0; i < kOrderKeys + kSubmitKeys; ++i) {
    for (int j = i + 1; j < kOrderKeys + kSubmitKeys; ++j) {
      if (keys[i] == keys[j] && keys[i] != u"0,0") return Refuse(kRepeatedText);
    }
  }
  CConfigData* config = CConfigData::GetInstance();
  config->SetCancellOrderEdit(keys[0]);
  config->SetAmendOrderEdit(keys[1]);
  config->SetAckOrderEdit(keys[2]);
  config->SetInactiveOrderEdit(keys[3]);
  config->SetReleaseOrderEdit(keys[4]);
  config->SetOrderCom(m_cbOrderConfirm.GetCurSel());
  config->SetFillCom(m_cbFillInfo.GetCurSel());
  config->SetTreeView(m_cbTreeView.GetCurSel());
  config->SetAskCom(m_cbAcknowledge.GetCurSel());
  config->SetListCol(m_cbListColumn.GetCurSel());
  config->SetEnableStrandard(m_nStandardEntry);
  config->SetEnableLateTrade(m_nLateTradeEntry);
  config->SetDefaultValueInfo(info);
  config->SavePreferenceInfo();
  return true;
}

void CDefaultPropertyPage::RestoreDefaults() {
  m_bAdjusting = true;
  for (int i = 0; i < kQtyFields; ++i) m_edQty[i].SetWindowText(kQtyDefaults[i]);
  m_bAdjusting = false;
  for (CComboBox* combo : {&m_cbTreeView, &m_cbAcknowledge, &m_cbOrderConfirm, &m_cbFillInfo, &m_cbListColumn}) {
    combo->SetCurSel(0);
  }
  CheckDlgButton(kStandardEntry, BST_CHECKED);
  CheckDlgButton(kLateTradeEntry, BST_CHECKED);
  CheckDlgButton(kLockBuySell, BST_UNCHECKED);
  m_nStandardEntry = 0;
  m_nLateTradeEntry = 0;
  EnableSubmitKeys(true, true);
  SetDefaultKeys();
}
