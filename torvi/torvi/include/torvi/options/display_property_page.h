// CDisplayPropertyPage: the options sheet's third page. The user interface's font size as
// a percentage, the skin, docked panes or MDI child windows, and the order panes' defaults
// for the confirmation check and the column filter (the T+1 and user type rows are kept
// but hidden). Apply stores and saves the preferences; the font step then shows a newly
// chosen size in the preview and posts it to the main frame. On the UI thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_OPTIONS_DISPLAY_PROPERTY_PAGE_H_
#define TORVI_TORVI_INCLUDE_TORVI_OPTIONS_DISPLAY_PROPERTY_PAGE_H_

#include "mfc/controls.h"
#include "mfc/gdi_objects.h"
#include "mfc/property_sheet.h"

class CDisplayPropertyPage : public CPropertyPage {
  DECLARE_DYNAMIC(CDisplayPropertyPage)

 public:
  static constexpr UINT kTemplateId = 30184;
  static constexpr UINT kFontSizeCombo = 1163;
  static constexpr UINT kPreview = 1165;
  static constexpr UINT kSkinCombo = 30404;

  CDisplayPropertyPage();
  ~CDisplayPropertyPage() override;

  // Stores the page's values; the font size only when another entry than the one the page
  // opened with (or last applied) is chosen.
  void ApplyChanges();
  // After ApplyChanges stored a newly chosen size: shows it in the preview and posts
  // WM_FONT_CHANGED with it in tenths of a point. Otherwise nothing changes and nothing is
  // posted: the percentage the panes draw at need not be one of the entries (the first
  // start's "85%" is none, while the page shows its index's "100%"), so applying the entry
  // merely shown would change every pane's font though the person chose nothing.
  void ApplyFontPreview();
  void RestoreDefaults();
  void RelabelControls();

  // The point size in tenths for a percentage text such as "120%": 102.
  static int PointSizeOf(const CString& percentage);

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  CComboBox m_cbFontSize;
  CComboBox m_cbSkin;
  CStatic m_stPreview;
  CBitmap m_bmpSkinNormal;
  CBitmap m_bmpSkinMdi;
  CFont m_fontPreview;
  // The font-size entry the panes follow (-1: none), and whether the last Apply chose another.
  int m_nAppliedFontSize = -1;
  bool m_bFontSizeChosen = false;
  int m_nShowStyle = 0;
  int m_nCheckTPlus = 0;
  int m_nCheckConfirm = 0;
  int m_nColFilter = 0;
  int m_nUserType = 1;
};

#endif  // TORVI_TORVI_INCLUDE_TORVI_OPTIONS_DISPLAY_PROPERTY_PAGE_H_
