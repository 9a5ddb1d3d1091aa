// COptionPropertySheet: the modal "Preference" window of the main frame's commands 30533
// and 44488. Its pages, in tab order: General, Default values and Display. Apply runs each page that has a
// window (a page never shown keeps the stored values), then refreshes the main frame's
// preferences and posts WM_PREFERENCES_APPLIED; Default puts the shown pages back to their
// defaults without storing; Close ends the sheet without applying and Apply&Close applies
// first. Both end it with 30213; a Default values page that refuses its keys stores nothing
// of its own, and Apply&Close closes all the same. A language change relabels the open sheet. UI thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_OPTIONS_OPTION_PROPERTY_SHEET_H_
#define TORVI_TORVI_INCLUDE_TORVI_OPTIONS_OPTION_PROPERTY_SHEET_H_

#include "mfc/controls.h"
#include "mfc/gdi_objects.h"
#include "mfc/property_sheet.h"
#include "torvi/options/default_property_page.h"
#include "torvi/options/display_property_page.h"
#include "torvi/options/general_property_page.h"

class COptionPropertySheet : public CMFCPropertySheet {
  DECLARE_DYNAMIC(COptionPropertySheet)

 public:
  static constexpr UINT kDefaultButton = 30212;
  static constexpr UINT kCloseButton = 30213;
  static constexpr UINT kApplyCloseButton = 41014;
  static constexpr UINT kEndResult = 30213;

  explicit COptionPropertySheet(CWnd* pParentWnd);
  ~COptionPropertySheet() override;

  // Runs the sheet modally over `parent`, as the main frame's commands do.
  static void Open(CWnd* parent);

  CGeneralPropertyPage& GeneralPage() { return m_pageGeneral; }
  CDefaultPropertyPage& DefaultPage() { return m_pageDefault; }
  CDisplayPropertyPage& DisplayPage() { return m_pageDisplay; }

  BOOL OnInitDialog() override;

 protected:
  void OnSysCommand(UINT nID, LPARAM lParam);
  void OnCloseSheet();
  void OnApplyNowCommand();
  void OnRestoreDefaults();
  void OnApplyAndClose();
  LRESULT OnSetLanguage(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void RelabelSheet();
  void ApplyPages();

  CGeneralPropertyPage m_pageGeneral;
  CDefaultPropertyPage m_pageDefault;
  CDisplayPropertyPage m_pageDisplay;
  CButton m_btnDefault;
  CButton m_btnApplyClose;
  CButton m_btnClose;
  CFont m_fontSheetButtons;
};

#endif  // TORVI_TORVI_INCLUDE_TORVI_OPTIONS_OPTION_PROPERTY_SHEET_H_
