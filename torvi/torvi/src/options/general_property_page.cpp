#include "torvi/options/general_property_page.h"

#include <algorithm>
#include <ctime>
#include <initializer_list>
#include <iterator>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/common_dialogs.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "mfc/resource_handle.h"
#include "torvi/options/option_property_sheet.h"
#include "torvi/torvi_messages.h"
#include "ui/panes/lang_text_reload.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/dialog_message.h"
#include "win32/file.h"
#include "win32/message_queue.h"
#include "win32/resource_table.h"
#include "win32/sound.h"

namespace {

constexpr UINT kGroupIconStatic = 30195;
constexpr UINT kGroupIcon = 30196;
constexpr UINT kPlayIcon = 30191;
constexpr UINT kDateFormatCombo = 30265;
constexpr UINT kTimeFormatCombo = 30270;
constexpr UINT kDatePreview = 30329;
constexpr UINT kTimePreview = 30331;
constexpr UINT kEventIntervalCombo = 30382;
constexpr UINT kUnderlyingIntervalCombo = 30389;
constexpr UINT kLanguageRadios[] = {30316, 30319, 30321};
constexpr UINT kPriceSubMenuRadio = 30333;
constexpr UINT kConfirmDefaultRadio = 30335;
constexpr UINT kSameNameQuestion = 44423;
constexpr UINT kSameNameCaption = 44424;
constexpr UINT_PTR kPreviewTimer = 1;
constexpr const char16_t* kDefaultChoice = u"Default";
constexpr const char16_t* kNoSoundChoice = u"Receive Call";

using Page = CGeneralPropertyPage;

// One sound row: its controls, the file "Default" stands for, its label's colours (a row
// without a coloured label has label 0) and its preferences.
struct SoundRow {
  UINT check, label, combo, play, browse;
  const char16_t* default_file;
  COLORREF text, back;
  int (CConfigData::*enabled)() const;
  void (CConfigData::*set_enabled)(int);
  const CString& (CConfigData::*path)() const;
  void (CConfigData::*set_path)(CString);
};

const SoundRow kRows[Page::kSoundEventCount] = {
    {30345, 30351, 30366, 30243, 30373, u"Execute_Partial.wav", RGB(255, 255, 255), RGB(0, 0, 139),
     &CConfigData::GetEnableFilterOrderSound, &CConfigData::SetEnableFilledOrderSound,
     &CConfigData::GetFilledOrderSoundPath, &CConfigData::SetFilledOrderSoundPath},
    {30347, 30353, 30369, 30391, 30375, u"Queue.wav", RGB(0, 0, 0), RGB(255, 255, 0),
     &CConfigData::GetEnableQueueOrderSound, &CConfigData::SetEnableQueueOrderSound,
     &CConfigData::GetQueueOrderSoundPath, &CConfigData::SetQueueOrderSoundPath},
    {30349, 30355, 30372, 30257, 30377, u"Drum.wav", RGB(255, 255, 255), RGB(255, 0, 0),
     &CConfigData::GetEnableCancelledOrderSound, &CConfigData::SetEnableCancelledOrderSound,
     &CConfigData::GetCancelledOrderSoundPath, &CConfigData::SetCancelledOrderSoundPath},
    {1191, 44396, 1163, 1188, 44393, u"Credit.wav", RGB(255, 255, 255), RGB(138, 43, 226),
     &CConfigData::GetEnableCreditNewOrderSound, &CConfigData::SetEnableCreditNewOrderSound,
     &CConfigData::GetCreditNewOrderSoundPath, &CConfigData::SetCreditNewOrderSoundPath},
    {44427, 44428, 44430, 44426, 44431, u"Reject.wav", RGB(255, 255, 255), RGB(227, 23, 13),
     &CConfigData::GetEnableRejectOrderSound, &CConfigData::SetEnableRejectOrderSound,
     &CConfigData::GetRejectOrderSoundPath, &CConfigData::SetRejectSoundPath},
    {44404, 44403, 44405, 44406, 44407, u"Modify_Cancel.wav", RGB(255, 255, 255), RGB(50, 205, 50),
     &CConfigData::GetEnableAmendOrderSound, &CConfigData::SetEnableAmendOrderSound,
     &CConfigData::GetAmendOrderSoundPath, &CConfigData::SetCreditAmendSoundPath},
    {30595, 0, 30596, 30597, 30598, u"PriceAlert.wav", 0, 0, &CConfigData::GetEnableAlertPriceSound,
     &CConfigData::SetEnableAlertPriceSound, &CConfigData::GetAlertPriceSoundPath,
     &CConfigData::SetAlertPriceSoundPath},
    {30380, 0, 30384, 30277, 30385, nullptr, 0, 0, &CConfigData::GetEnableEventAlertSound,
     &CConfigData::SetEnableEventAlertSound, &CConfigData::GetEventAlertSoundPath,
     &CConfigData::SetEventAlertSoundPath},
};

// The rows whose list offers "Default" and the other rows' files.
constexpr int kListedRows = Page::kEventAlertSound;

// The part after the last "\" (or "/", as paths of this system's file dialogs read).
CString FileNameOf(const CString& path) {
  const int slash = std::max(path.ReverseFind(u'\\'), path.ReverseFind(u'/'));
  return path.Mid(slash + 1);
}

void FillCombo(CComboBox& combo, std::initializer_list<const char16_t*> items) {
  combo.ResetContent();
  for (const char16_t* item : items) combo.AddString(item);
  combo.SetCurSel(0);
}

}  // namespace

IMPLEMENT_DYNAMIC(CGeneralPropertyPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CGeneralPropertyPage, CPropertyPage)
  ON_WM_CTLCOLOR()
  ON_WM_TIMER()
  ON_BN_CLICKED(30316, &CGeneralPropertyPage::OnLanguageClicked)
  ON_BN_CLICKED(30319, &CGeneralPropertyPage::OnLanguageClicked)
  ON_BN_CLICKED(30321, &CGeneralPropertyPage::OnLanguageClicked)
END_MESSAGE_MAP()

CGeneralPropertyPage::CGeneralPropertyPage() : CPropertyPage(kTemplateId) {
  for (int i = 0; i < kListedRows; ++i) {
    if (kRows[i].label != 0) m_brLabels[i].CreateSolidBrush(kRows[i].back);
  }
}

CGeneralPropertyPage::~CGeneralPropertyPage() = default;

CString CGeneralPropertyPage::MediaFolder() { return CConfigData::GetInstance()->GetSoundDir(); }

CString& CGeneralPropertyPage::PathOf(SoundEvent event) {
  CString* const paths[kSoundEventCount] = {&m_strFilledSound,     &m_strQueueSound,     &m_strCancelledSound,
                                            &m_strCreditNewSound,  &m_strRejectSound,    &m_strAmendSound,
                                            &m_strPriceAlertSound, &m_strEventAlertSound};
  return *paths[event];
}

const CString& CGeneralPropertyPage::GetSoundPath(SoundEvent event) const {
  return const_cast<CGeneralPropertyPage*>(this)->PathOf(event);
}

void CGeneralPropertyPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  for (int i = 0; i < kSoundEventCount; ++i) {
    DDX_Control(pDX, static_cast<int>(kRows[i].check), m_chkSound[i]);
    DDX_Control(pDX, static_cast<int>(kRows[i].combo), m_cbSound[i]);
  }
  DDX_Control(pDX, kDateFormatCombo, m_cbDateFormat);
  DDX_Control(pDX, kTimeFormatCombo, m_cbTimeFormat);
  DDX_Control(pDX, kEventIntervalCombo, m_cbEventInterval);
  DDX_Control(pDX, kUnderlyingIntervalCombo, m_cbUnderlyingInterval);
  DDX_Control(pDX, kDatePreview, m_stDatePreview);
  DDX_Control(pDX, kTimePreview, m_stTimePreview);
  DDX_Radio(pDX, static_cast<int>(kLanguageRadios[0]), m_nLanguage);
  DDX_Radio(pDX, kPriceSubMenuRadio, m_nPriceSubMenu);
  DDX_Radio(pDX, kConfirmDefaultRadio, m_nConfirmDefault);
}

BOOL CGeneralPropertyPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  if (auto* group = static_cast<CStatic*>(GetDlgItem(kGroupIconStatic))) {
    group->ModifyStyle(0, SS_ICON | SS_CENTERIMAGE);
    group->SetIcon(::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kGroupIcon)));
  }
  for (CButton& check : m_chkSound) check.SetCheck(BST_CHECKED);
  FillCombo(m_cbDateFormat, {u"YYYY-MM-DD", u"DD-MM-YYYY", u"MM-DD-YYYY"});
  FillCombo(m_cbTimeFormat, {u"24 Hours", u"12 Hours"});
  FillCombo(m_cbEventInterval, {u"3 Sec", u"5 Sec", u"10 Sec"});
  FillCombo(m_cbUnderlyingInterval, {u"3 Sec", u"5 Sec", u"10 Sec"});
  for (int i = 0; i < kListedRows; ++i) {
    CComboBox& combo = m_cbSound[i];
    combo.ResetContent();
    combo.AddString(kDefaultChoice);
    for (int other = 0; other < kListedRows; ++other) {
      if (other != i) combo.AddString(kRows[other].default_file);
    }
    combo.SelectString(-1, kDefaultChoice);
  }
  m_hPlayIcon = ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kPlayIcon));
  for (const SoundRow& row : kRows) {
    if (auto* play = static_cast<CButton*>(GetDlgItem(row.play))) {
      play->ModifyStyle(0, BS_ICON);
      play->SetIcon(m_hPlayIcon);
    }
  }
  SetTimer(kPreviewTimer, 1000, nullptr);
  LoadFromStore();
  UpdateData(FALSE);
  RelabelControls();
  return TRUE;
}

void CGeneralPropertyPage::LoadFromStore() {
  CConfigData* config = CConfigData::GetInstance();
  if (!config->LoadPreferenceInfo()) return;
  m_nLanguage = config->GetLangue();
  m_nPriceSubMenu = config->GetEnablePriceSubMenuPopup();
  m_nConfirmDefault = config->GetOrderConfimationDlgDefaultOption();
  for (int i = 0; i < kSoundEventCount; ++i) {
    m_chkSound[i].SetCheck((config->*kRows[i].enabled)() ? BST_CHECKED : BST_UNCHECKED);
  }
  m_cbDateFormat.SetCurSel(config->GetDateFormatW());
  m_cbTimeFormat.SetCurSel(config->GetTimeFormatW());
  m_cbEventInterval.SetCurSel(config->GetEventAlertDisplayTimeInterval());
  m_cbUnderlyingInterval.SetCurSel(config->GetUnderlyingDeatafeedDisplayTimeInterval());
  const CString media = MediaFolder();
  for (int i = 0; i < kSoundEventCount; ++i) {
    const auto event = static_cast<SoundEvent>(i);
    CString path = (config->*kRows[i].path)();
    if (event == kEventAlertSound) {
      if (!path.IsEmpty() && path.Find(u'\\') < 0) path = media + path;
    } else if (path.IsEmpty()) {
      path = media + kRows[i].default_file;
    } else if (path.Find(u'\\') < 0) {
      path = media + path;
    }
    PathOf(event) = path;
    ShowSoundChoice(event, path);
  }
}

void CGeneralPropertyPage::ShowSoundChoice(SoundEvent event, const CString& path) {
  CComboBox& combo = ComboOf(event);
  const CString name = FileNameOf(path);
  int index = -1;
  if (name.IsEmpty()) {
    index = combo.FindStringExact(-1, kNoSoundChoice);
    if (index < 0) index = combo.AddString(kNoSoundChoice);
  } else if (event == kEventAlertSound) {
    // The event alert's list offers no files.
  } else if (name == kRows[event].default_file) {
    index = combo.FindStringExact(-1, kDefaultChoice);
  } else {
    index = combo.FindStringExact(-1, name);
    if (index < 0) index = combo.AddString(name);
  }
  combo.SetCurSel(index);
}

HBRUSH CGeneralPropertyPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH brush = CPropertyPage::OnCtlColor(pDC, pWnd, nCtlColor);
  if (pWnd == nullptr) return brush;
  const UINT id = static_cast<UINT>(pWnd->GetDlgCtrlID());
  for (int i = 0; i < kListedRows; ++i) {
    if (kRows[i].label == 0 || kRows[i].label != id) continue;
    pDC->SetTextColor(kRows[i].text);
    pDC->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(m_brLabels[i].GetSafeHandle());
  }
  return brush;
}

void CGeneralPropertyPage::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kPreviewTimer) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    static constexpr const char* kDateFormats[] = {"%Y-%m-%d", "%d-%m-%Y", "%m-%d-%Y"};
    static constexpr const char* kTimeFormats[] = {"%H:%M:%S", "%I:%M:%S"};
    char text[32] = {};
    const int date = m_cbDateFormat.GetCurSel();
    if (date >= 0 && date < static_cast<int>(std::size(kDateFormats)))
      std::strftime(text, sizeof(text), kDateFormats[date], &local);
    m_stDatePreview.SetWindowText(CString(text));
    text[0] = '\0';
    const int time = m_cbTimeFormat.GetCurSel();
    if (time >= 0 && time < static_cast<int>(std::size(kTimeFormats)))
      std::strftime(text, sizeof(text), kTimeFormats[time], &local);
    m_stTimePreview.SetWindowText(CString(text));
  }
  CPropertyPage::OnTimer(nIDEvent);
}

void CGeneralPropertyPage::OnLanguageClicked() { RelabelControls(); }

BOOL CGeneralPropertyPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  for (int i = 0; i < kSoundEventCount; ++i) {
    const auto event = static_cast<SoundEvent>(i);
    if (code == BN_CLICKED && id == kRows[i].browse) {
      OnBrowseSound(event);
      return TRUE;
    }
    if (code == BN_CLICKED && id == kRows[i].play) {
      OnPlaySound(event);
      return TRUE;
    }
    if (code == CBN_SELCHANGE && id == kRows[i].combo && event != kEventAlertSound) {
      OnSoundChoice(event);
      return TRUE;
    }
  }
  return CPropertyPage::OnCommand(wParam, lParam);
}

void CGeneralPropertyPage::OnPlaySound(SoundEvent event) {
  ::PlaySoundW(PathOf(event).GetString(), nullptr, SND_FILENAME | SND_ASYNC);
}

void CGeneralPropertyPage::OnSoundChoice(SoundEvent event) {
  CComboBox& combo = ComboOf(event);
  const int index = combo.GetCurSel();
  if (index < 0) return;
  CString text;
  combo.GetLBText(index, text);
  PathOf(event) = MediaFolder() + (text == kDefaultChoice ? CString(kRows[event].default_file) : text);
}

void CGeneralPropertyPage::OnBrowseSound(SoundEvent event) {
  const CString media = MediaFolder();
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_EXPLORER | OFN_HIDEREADONLY,
                     u"audio(*.wav)|*.wav|audio(*.mp3)|*.mp3||", this);
  dialog.m_ofn.lpstrInitialDir = media.GetString();
  const CString chosen = dialog.DoModal() == IDOK ? dialog.GetPathName() : CString();
  const CString name = FileNameOf(chosen);
  const CString target = media + name;
  if (!name.IsEmpty() && ::GetFileAttributesW(target.GetString()) != INVALID_FILE_ATTRIBUTES &&
      chosen.CompareNoCase(target) != 0) {
    CString question;
    question.Format(CLangTextReload::LoadText(kSameNameQuestion).GetString(), name.GetString());
    const CString caption = CLangTextReload::LoadText(kSameNameCaption);
    if (TrvMessageBox(this, caption, question, nullptr, CSize(0, 0), kTrvMessageBoxConfirm, TRUE) != IDOK) return;
  }
  // Never over a file of that name; a failed copy leaves the chosen file in use.
  if (!name.IsEmpty()) ::CopyFileW(chosen.GetString(), target.GetString(), TRUE);
  PathOf(event) = chosen;
  ShowSoundChoice(event, chosen);
}

void CGeneralPropertyPage::ApplyChanges() {
  UpdateData(TRUE);
  CConfigData* config = CConfigData::GetInstance();
  config->SetLangue(m_nLanguage);
  config->SetEnablePriceSubMenuPopup(m_nPriceSubMenu);
  config->SetOrderConfimationDlgDefaultOption(m_nConfirmDefault);
  for (int i = 0; i < kSoundEventCount; ++i) {
    (config->*kRows[i].set_enabled)(m_chkSound[i].GetCheck() == BST_CHECKED ? 1 : 0);
  }
  config->SetDateFormat(m_cbDateFormat.GetCurSel());
  config->SetTimeFormat(m_cbTimeFormat.GetCurSel());
  config->SetEventAlertDisplayTimeInterval(m_cbEventInterval.GetCurSel());
  config->SetUnderlyingDatafeedDisplayTimeInterval(m_cbUnderlyingInterval.GetCurSel());
  const CString media = MediaFolder();
  for (int i = 0; i < kSoundEventCount; ++i) {
    CString& path = PathOf(static_cast<SoundEvent>(i));
    // A file of the media folder is kept by its name alone.
    if (path.Left(media.GetLength()).CompareNoCase(media) == 0) path = FileNameOf(path);
    (config->*kRows[i].set_path)(path);
  }
  config->SavePreferenceInfo();
  const int language = config->GetLangue() == 1 || config->GetLangue() == 2 ? config->GetLangue() : 0;
  CResMgr::GetInstance()->SwitchLang(language);
  if (CWnd* main = CCommData::GetInstance()->GetMainWnd()) {
    ::PostMessageW(main->GetSafeHwnd(), WM_LANGUAGE_CHANGED, static_cast<WPARAM>(language), 0);
  }
  if (m_pOptionSheet != nullptr && m_pOptionSheet->GetSafeHwnd() != nullptr) {
    ::PostMessageW(m_pOptionSheet->GetSafeHwnd(), WM_LANGUAGE_CHANGED, static_cast<WPARAM>(language), 0);
  }
}

void CGeneralPropertyPage::RestoreDefaults() {
  m_nLanguage = 0;
  m_nPriceSubMenu = 0;
  CheckRadioButton(kLanguageRadios[0], kLanguageRadios[2], kLanguageRadios[0]);
  CheckRadioButton(kPriceSubMenuRadio, 30337, kPriceSubMenuRadio);
  m_cbDateFormat.SetCurSel(0);
  m_cbTimeFormat.SetCurSel(0);
  const CString media = MediaFolder();
  for (int i = 0; i < kListedRows; ++i) {
    m_chkSound[i].SetCheck(BST_CHECKED);
    m_cbSound[i].SelectString(-1, kDefaultChoice);
    PathOf(static_cast<SoundEvent>(i)) = media + kRows[i].default_file;
  }
  m_chkSound[kEventAlertSound].SetCheck(BST_CHECKED);
  m_cbEventInterval.SetCurSel(0);
  m_cbUnderlyingInterval.SetCurSel(0);
}

void CGeneralPropertyPage::RelabelControls() {
  if (GetSafeHwnd() == nullptr) return;
  CLangTextReload reload;
  // The previews show the date and the time, not texts of their own.
  reload.AddExceptID(kDatePreview);
  reload.AddExceptID(kTimePreview);
  reload.Reload(this);
}
