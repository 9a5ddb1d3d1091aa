#include "torvi/options/display_property_page.h"

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "torvi/torvi_messages.h"
#include "ui/panes/lang_text_reload.h"
#include "win32/message_queue.h"

namespace {

constexpr UINT kSkinPreviewNormal = 30435;
constexpr UINT kSkinPreviewMdi = 30436;
constexpr UINT kSkinBitmapNormal = 30210;
constexpr UINT kSkinBitmapMdi = 30207;
constexpr UINT kShowStyleRadio = 44365;
constexpr UINT kTPlusRadio = 44411;
constexpr UINT kConfirmRadio = 44413;
constexpr UINT kColFilterRadio = 44421;
constexpr UINT kUserTypeRadio = 44482;
constexpr int kFontSizes = 20;
constexpr int kDefaultFontSize = 9;  // "100%"
// The rows hidden at opening, and the two rows that move up into the T+1 row's place.
constexpr UINT kHiddenRows[] = {44415, 44411, 44412, 44483, 44482, 44484};
constexpr UINT kRaisedRows[] = {44416, 44413, 44414, 44420, 44421, 44422};
constexpr int kRaisePixels = 15;

const char16_t* SkinName(int language) {
  switch (language) {
    case 1:
      return u"標準";
    case 2:
      return u"标准";
    default:
      return u"Standard";
  }
}

}  // namespace

IMPLEMENT_DYNAMIC(CDisplayPropertyPage, CPropertyPage)

CDisplayPropertyPage::CDisplayPropertyPage() : CPropertyPage(kTemplateId) {}

CDisplayPropertyPage::~CDisplayPropertyPage() = default;

int CDisplayPropertyPage::PointSizeOf(const CString& percentage) {
  CString digits = percentage;
  digits.Remove(u'%');
  int value = 0;
  for (int i = 0; i < digits.GetLength() && digits[i] >= u'0' && digits[i] <= u'9' && value < 100000; ++i) {
    value = value * 10 + (digits[i] - u'0');
  }
  return value * 85 / 100;
}

void CDisplayPropertyPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, kFontSizeCombo, m_cbFontSize);
  DDX_Control(pDX, kSkinCombo, m_cbSkin);
  DDX_Control(pDX, kPreview, m_stPreview);
  DDX_Radio(pDX, kShowStyleRadio, m_nShowStyle);
  DDX_Radio(pDX, kTPlusRadio, m_nCheckTPlus);
  DDX_Radio(pDX, kConfirmRadio, m_nCheckConfirm);
  DDX_Radio(pDX, kColFilterRadio, m_nColFilter);
  DDX_Radio(pDX, kUserTypeRadio, m_nUserType);
}

BOOL CDisplayPropertyPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  CConfigData* config = CConfigData::GetInstance();
  for (int i = 1; i <= kFontSizes; ++i) {
    CString text;
    text.Format(u"%d%%", i * 10);
    m_cbFontSize.AddString(text);
  }
  // An index outside the list leaves it without a choice.
  m_nAppliedFontSize = config->GetFontSize() >= 0 && config->GetFontSize() < kFontSizes ? config->GetFontSize() : -1;
  m_cbFontSize.SetCurSel(m_nAppliedFontSize);
  m_cbSkin.SetCurSel(m_cbSkin.AddString(SkinName(config->GetLangue())));
  const struct {
    UINT control, bitmap;
    CBitmap* picture;
  } previews[] = {{kSkinPreviewNormal, kSkinBitmapNormal, &m_bmpSkinNormal},
                  {kSkinPreviewMdi, kSkinBitmapMdi, &m_bmpSkinMdi}};
  for (const auto& preview : previews) {
    auto* shown = static_cast<CStatic*>(GetDlgItem(preview.control));
    if (shown == nullptr || !preview.picture->LoadBitmap(preview.bitmap)) continue;
    shown->ModifyStyle(SS_TYPEMASK, SS_BITMAP | SS_CENTERIMAGE);
    shown->SetBitmap(static_cast<HBITMAP>(preview.picture->GetSafeHandle()));
  }
  if (config->LoadPreferenceInfo()) {
    m_nShowStyle = config->IsMDIEnable() ? 1 : 0;
    m_nCheckTPlus = config->EnableTPlusByDefault() ? 0 : 1;
    m_nCheckConfirm = config->IsCheckConfirm() ? 1 : 0;
    m_nColFilter = config->IsColFilter() ? 1 : 0;
    m_nUserType = config->EnableUserTypeForEnterStockOptionOrder() ? 0 : 1;
  }
  UpdateData(FALSE);
  for (UINT id : kHiddenRows) {
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
  }
  for (UINT id : kRaisedRows) {
    CWnd* control = GetDlgItem(id);
    if (control == nullptr) continue;
    CRect rect;
    control->GetWindowRect(&rect);
    ScreenToClient(&rect);
    control->SetWindowPos(nullptr, rect.left, rect.top - kRaisePixels, 0, 0,
                          SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  RelabelControls();
  return TRUE;
}

void CDisplayPropertyPage::ApplyChanges() {
  UpdateData(TRUE);
  CConfigData* config = CConfigData::GetInstance();
  const int size = m_cbFontSize.GetCurSel();
  m_bFontSizeChosen = size >= 0 && size != m_nAppliedFontSize;
  if (m_bFontSizeChosen) {
    CString text;
    m_cbFontSize.GetLBText(size, text);
    config->SetFontSize(size);
    config->SetFontSizeString(text);
    m_nAppliedFontSize = size;
  }
  if (m_cbSkin.GetCurSel() >= 0) config->SetSkinType(m_cbSkin.GetCurSel());
  config->SetUIStyle(m_nShowStyle);
  config->SetEnableTPlusByDefault(m_nCheckTPlus);
  config->SetCheckConfirm(m_nCheckConfirm);
  config->SetColFilter(m_nColFilter);
  config->EnableUserTypeForEnterStockOptionOrder(m_nUserType == 0);
  config->SavePreferenceInfo();
}

void CDisplayPropertyPage::ApplyFontPreview() {
  const int size = m_cbFontSize.GetCurSel();
  // Without a newly chosen size the panes keep their font: a size of 0 would draw them in a
  // font of no height, and the entry shown may not be the size they draw at.
  if (size < 0 || !m_bFontSizeChosen) return;
  m_bFontSizeChosen = false;
  CString text;
  m_cbFontSize.GetLBText(size, text);
  const int tenths = PointSizeOf(text);
  m_fontPreview.DeleteObject();
  m_fontPreview.CreatePointFont(tenths, u"Arial");
  m_stPreview.SetFont(&m_fontPreview);
  m_stPreview.Invalidate();
  if (CWnd* main = CCommData::GetInstance()->GetMainWnd()) {
    ::PostMessageW(main->GetSafeHwnd(), WM_FONT_CHANGED, static_cast<WPARAM>(tenths), 0);
  }
}

void CDisplayPropertyPage::RestoreDefaults() {
  m_cbFontSize.SetCurSel(kDefaultFontSize);
  m_nShowStyle = 0;
  m_nCheckTPlus = 1;
  m_nCheckConfirm = 0;
  m_nColFilter = 0;
  m_nUserType = 0;
  UpdateData(FALSE);
}

void CDisplayPropertyPage::RelabelControls() {
  if (GetSafeHwnd() == nullptr) return;
  CLangTextReload reload;
  // The preview shows its sample in the chosen size.
  reload.AddExceptID(kPreview);
  reload.Reload(this);
}
