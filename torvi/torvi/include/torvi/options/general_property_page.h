// CGeneralPropertyPage: the options sheet's first page. The user-interface language, the
// date and time formats, the price selection sub-menu, the order confirmation's default
// answer, the sounds of the order events and price alerts (each with its switch, a choice
// of file, a play button and a file browser; a file taken from elsewhere is copied into
// the media folder) and the display intervals of event alerts and of the underlying bar.
// Reads the settings store when it opens; Apply stores and saves the preferences, switches
// the language and tells the main frame and the sheet. On the UI thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_OPTIONS_GENERAL_PROPERTY_PAGE_H_
#define TORVI_TORVI_INCLUDE_TORVI_OPTIONS_GENERAL_PROPERTY_PAGE_H_

#include "mfc/controls.h"
#include "mfc/gdi_objects.h"
#include "mfc/property_sheet.h"

class COptionPropertySheet;

class CGeneralPropertyPage : public CPropertyPage {
  DECLARE_DYNAMIC(CGeneralPropertyPage)

 public:
  // The sound rows, top to bottom.
  enum SoundEvent {
    kFilledSound,
    kQueueSound,
    kCancelledSound,
    kCreditNewSound,
    kRejectSound,
    kAmendSound,
    kPriceAlertSound,
    kEventAlertSound,
    kSoundEventCount,
  };
  static constexpr UINT kTemplateId = 30179;

  CGeneralPropertyPage();
  ~CGeneralPropertyPage() override;

  // The sheet that hears of a language change after Apply.
  void SetSheet(COptionPropertySheet* sheet) { m_pOptionSheet = sheet; }

  // Stores the page's values, saves the preferences, switches the resource language and
  // posts WM_LANGUAGE_CHANGED to the main frame and the sheet.
  void ApplyChanges();
  // The default values into the controls; nothing is stored.
  void RestoreDefaults();
  // The controls' texts in the language the resource manager serves.
  void RelabelControls();

  // The event's current sound file: a full path, or one inside the media folder.
  const CString& GetSoundPath(SoundEvent event) const;
  // The media folder, ending in "\".
  static CString MediaFolder();

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnTimer(UINT_PTR nIDEvent);
  void OnLanguageClicked();
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  DECLARE_MESSAGE_MAP()

 private:
  void LoadFromStore();
  // Selects the choice that stands for `path` in the event's list (adding it when needed).
  void ShowSoundChoice(SoundEvent event, const CString& path);
  void OnBrowseSound(SoundEvent event);
  void OnPlaySound(SoundEvent event);
  void OnSoundChoice(SoundEvent event);
  CString& PathOf(SoundEvent event);
  CComboBox& ComboOf(SoundEvent event) { return m_cbSound[event]; }

  CBrush m_brLabels[6];
  CString m_strFilledSound;
  CString m_strQueueSound;
  CString m_strCancelledSound;
  CString m_strEventAlertSound;
  CString m_strCreditNewSound;
  CString m_strRejectSound;
  CString m_strAmendSound;
  CString m_strPriceAlertSound;
  int m_nLanguage = 0;
  int m_nPriceSubMenu = 0;
  int m_nConfirmDefault = 0;
  CButton m_chkSound[kSoundEventCount];
  CComboBox m_cbSound[kSoundEventCount];
  CComboBox m_cbDateFormat;
  CComboBox m_cbTimeFormat;
  CComboBox m_cbEventInterval;
  CComboBox m_cbUnderlyingInterval;
  CStatic m_stDatePreview;
  CStatic m_stTimePreview;
  HICON m_hPlayIcon = nullptr;
  COptionPropertySheet* m_pOptionSheet = nullptr;
};

#endif  // TORVI_TORVI_INCLUDE_TORVI_OPTIONS_GENERAL_PROPERTY_PAGE_H_
