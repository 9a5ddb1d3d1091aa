// The chart control: a child window that holds indicators by their English names and draws
// their names as labels, in its language (0 English, 1 traditional, 2 simplified Chinese).
// The texts of each language come from the library that owns the tables, through the hooks
// it installs once (SetLanguageHooks); without them every text stays English.
//
// CIndicatorDialog shows one indicator's parameter labels and the Apply, Cancel and Help
// buttons in the control's language, and builds the validation messages. On the UI thread.

#ifndef PLATFORM_KITS_STOCKCHART_INCLUDE_STOCKCHART_STOCK_CHART_X_H_
#define PLATFORM_KITS_STOCKCHART_INCLUDE_STOCKCHART_STOCK_CHART_X_H_

#include <memory>
#include <vector>

#include "mfc/afxwin.h"
#include "mfc/controls.h"

// What the owner of the language tables answers for the control.
struct ChartLanguageHooks {
  // The language the control stores, for the owner's process-wide holder.
  void (*storeLanguage)(short lang);
  // The current language's indicator name or parameter label of an English one.
  LPCWSTR (*indicatorName)(LPCWSTR english);
  LPCWSTR (*parameterLabel)(LPCWSTR english);
  // The text of button row 0 Apply, 1 Cancel, 2 Help.
  LPCWSTR (*buttonText)(int row);
  // The validation messages of the current language, or the English text given.
  CString (*periodError)(LPCWSTR english);
  CString (*longTermError)(LPCWSTR english);
};

class CStockChartX : public CWnd {
 public:
  CStockChartX() = default;
  using CWnd::Create;
  // A visible child window.
  BOOL Create(const RECT& rect, CWnd* parent, UINT id);

  // Null puts back the English texts.
  static void SetLanguageHooks(const ChartLanguageHooks* hooks);
  static const ChartLanguageHooks* GetLanguageHooks();

  short GetCurLang() const { return m_nCurLang; }
  // Stores the language here and with the hooks' owner, then repaints the whole control. A
  // language other than 0, 1 and 2 is stored as 0.
  void SetCurLang(short lang);

  void AddIndicator(LPCWSTR englishName);
  int GetIndicatorCount() const { return static_cast<int>(m_indicators.size()); }
  // The label drawn for indicator i.
  CString GetIndicatorLabel(int i) const;
  // The label rectangle of indicator i in client coordinates.
  CRect GetLabelRect(int i) const;

 protected:
  void OnPaint();
  BOOL OnEraseBkgnd(CDC* dc);
  DECLARE_MESSAGE_MAP()

 private:
  short m_nCurLang = 0;
  std::vector<CString> m_indicators;
};

class CIndicatorDialog : public CWnd {
 public:
  enum { kApplyId = 1, kCancelId = 2, kHelpId = 9 };
  using CWnd::Create;
  // A pop-up owned by the chart showing the indicator's parameter labels.
  BOOL Create(CStockChartX& chart, LPCWSTR indicator, const std::vector<CString>& parameters);

  CString GetCaption() const;
  CString GetParameterLabel(int i) const;
  CString GetButtonLabel(int id) const;
  // "Invalid Periods for indicator " (or the long-term message) in the dialog's language,
  // followed by the indicator's name.
  CString GetPeriodErrorMessage() const;
  CString GetLongTermErrorMessage() const;

 protected:
  void PostNcDestroy() override {}

 private:
  CString m_strIndicator;
  std::vector<std::unique_ptr<CStatic>> m_labels;
  CButton m_apply;
  CButton m_cancel;
  CButton m_help;
};

#endif  // PLATFORM_KITS_STOCKCHART_INCLUDE_STOCKCHART_STOCK_CHART_X_H_
