// The date, time and date-time filter columns. Each popup holds an after and a before bound
// (two date pickers, two time pickers, or a date and a time picker for each), which open
// on the range of the column's values as the column's filter knows it; each bound the user
// moves goes to the filter through the trait's task creator, and a click on a bound's link
// puts it back to the edge of the range. The column shows as filtered while a bound lies
// inside the range. The dialogs never touch rows or the filter themselves.
//
//   CGridHeaderCtrlTraitDateFilter      dialog 9016, the pickers limited to the range
//   CGridHeaderCtrlTraitTimeFilter      dialog 9009, 00:00:00 and 23:59:59 until the range
//                                       arrives; a bound also goes when its picker is left
//   CGridHeaderCtrlTraitDateTimeFilter  dialog 9013, the bounds in two linked group boxes
//
// OnResetListCtrl drops the popup's dialog: the next click builds them anew. Each trait owns
// its task creator. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_HEADER_CTRL_TRAIT_DATE_FILTERS_H_
#define TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_HEADER_CTRL_TRAIT_DATE_FILTERS_H_

#include <memory>

#include <boost/shared_ptr.hpp>

#include "mfc/common_controls.h"
#include "mfc/dialog.h"
#include "ui/grid/filters/grid_filter_popup.h"
#include "ui/grid/filters/grid_header_ctrl_trait_filter.h"
#include "ui/grid/filters/grid_header_trait_date_time_task_creator.h"
#include "ui/widgets/sys_link_group_box.h"

// What the three dialogs share: the range, the requests and the reports of the bounds.
class CGridDateRangeFilterDlg : public CDialog {
 public:
  CGridDateRangeFilterDlg(UINT nTemplateId, CGridHeaderCtrl* pHeader, CGridHeaderTraitDateTimeTaskCreator* pTaskCreator,
                          int nCol);

  // The bounds the pickers hold; false when a picker cannot be read.
  virtual bool GetAfterDateTime(COleDateTime& value) const = 0;
  virtual bool GetBeforeDateTime(COleDateTime& value) const = 0;
  // The texts of the user's language (CConfigData::GetLangue: 0, 1 or 2).
  virtual void SetLanguageTexts(int language) = 0;
  // A bound lies inside the stored range.
  bool IsNarrowed() const;
  const COleDateTime& GetMinDateTime() const { return m_Min; }
  const COleDateTime& GetMaxDateTime() const { return m_Max; }

 protected:
  BOOL OnInitDialog() override;
  // The pickers' values before the range arrives.
  virtual void PrepareBounds() {}
  // The range arrived: the pickers show it.
  virtual void ShowRange() = 0;
  virtual void SetAfterPickers(const COleDateTime& value) = 0;
  virtual void SetBeforePickers(const COleDateTime& value) = 0;
  void ReportAfter();
  void ReportBefore();
  void ResetAfter();
  void ResetBefore();
  // A picker of a bound changed.
  void OnAfterChange(NMHDR* pNMHDR, LRESULT* pResult);
  void OnBeforeChange(NMHDR* pNMHDR, LRESULT* pResult);

  CGridHeaderCtrl* m_pHeader;
  CGridHeaderTraitDateTimeTaskCreator* m_pTaskCreator;
  int m_nCol;
  COleDateTime m_Min;
  COleDateTime m_Max;

 private:
  void OnRange(const COleDateTime& minimum, const COleDateTime& maximum);

  // Lives as long as the dialog: a range that arrives after it went is dropped.
  boost::shared_ptr<int> m_pAlive;
};

class CGridHeaderCtrlDateFilterDlg : public CGridDateRangeFilterDlg {
 public:
  CGridHeaderCtrlDateFilterDlg(CGridHeaderCtrl* pHeader, CGridHeaderTraitDateTimeTaskCreator* pTaskCreator, int nCol);

  bool GetAfterDateTime(COleDateTime& value) const override;
  bool GetBeforeDateTime(COleDateTime& value) const override;
  void SetLanguageTexts(int language) override;
  CDateTimeCtrl& GetAfterPicker() { return m_After; }
  CDateTimeCtrl& GetBeforePicker() { return m_Before; }

 protected:
  CGridHeaderCtrlDateFilterDlg(UINT nTemplateId, CGridHeaderCtrl* pHeader,
                               CGridHeaderTraitDateTimeTaskCreator* pTaskCreator, int nCol);
  void DoDataExchange(CDataExchange* pDX) override;
  void ShowRange() override;
  void SetAfterPickers(const COleDateTime& value) override;
  void SetBeforePickers(const COleDateTime& value) override;
  void OnAfterLink(NMHDR* pNMHDR, LRESULT* pResult);
  void OnBeforeLink(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

  CDateTimeCtrl m_After;
  CDateTimeCtrl m_Before;
  CLinkCtrl m_AfterLink;
  CLinkCtrl m_BeforeLink;
};

class CGridHeaderCtrlTimeFilterDlg : public CGridHeaderCtrlDateFilterDlg {
 public:
  CGridHeaderCtrlTimeFilterDlg(CGridHeaderCtrl* pHeader, CGridHeaderTraitDateTimeTaskCreator* pTaskCreator, int nCol);

 protected:
  void PrepareBounds() override;
  void ShowRange() override;
  DECLARE_MESSAGE_MAP()
};

class CGridHeaderCtrlDateTimeFilterDlg : public CGridDateRangeFilterDlg {
 public:
  CGridHeaderCtrlDateTimeFilterDlg(CGridHeaderCtrl* pHeader, CGridHeaderTraitDateTimeTaskCreator* pTaskCreator,
                                   int nCol);

  // The date of the date picker with the time of the time picker.
  bool GetAfterDateTime(COleDateTime& value) const override;
  bool GetBeforeDateTime(COleDateTime& value) const override;
  void SetLanguageTexts(int language) override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void ShowRange() override;
  void SetAfterPickers(const COleDateTime& value) override;
  void SetBeforePickers(const COleDateTime& value) override;
  void OnAfterGroup();
  void OnBeforeGroup();
  DECLARE_MESSAGE_MAP()

 private:
  static bool Compose(const CDateTimeCtrl& date, const CDateTimeCtrl& time, COleDateTime& value);

  CSysLinkGroupBox m_AfterGroup;
  CSysLinkGroupBox m_BeforeGroup;
  CDateTimeCtrl m_AfterDate;
  CDateTimeCtrl m_AfterTime;
  CDateTimeCtrl m_BeforeDate;
  CDateTimeCtrl m_BeforeTime;
};

// What the three traits share: the popup, the creator and their use. Each trait names its
// dialog's template and how to make the dialog.
class CGridHeaderCtrlTraitDateRangeFilter : public CGridHeaderCtrlTraitFilter {
 public:
  using DialogFactory = CGridDateRangeFilterDlg* (*)(CGridHeaderCtrl&, CGridHeaderTraitDateTimeTaskCreator*, int);

  // Takes the creator.
  CGridHeaderCtrlTraitDateRangeFilter(CGridHeaderTraitDateTimeTaskCreator* pTaskCreator, UINT nTemplateId,
                                      DialogFactory makeDialog);
  ~CGridHeaderCtrlTraitDateRangeFilter() override;

  CWnd* OnEditBegin(CGridHeaderCtrl& header, int nCol) override;
  boost::shared_ptr<CGridFilter> CreateFilter() const override;
  boost::shared_ptr<CGridSorter> CreateSorter() const override;
  BOOL IsFiltered() const override;
  void OnResetListCtrl() override;

  CGridDateRangeFilterDlg* GetDialog() const;

 private:
  CGridFilterPopup m_Popup;
  std::unique_ptr<CGridHeaderTraitDateTimeTaskCreator> m_pTaskCreator;
  UINT m_nTemplateId;
  DialogFactory m_MakeDialog;
};

class CGridHeaderCtrlTraitDateFilter : public CGridHeaderCtrlTraitDateRangeFilter {
 public:
  explicit CGridHeaderCtrlTraitDateFilter(CGridHeaderTraitDateTimeTaskCreator* pTaskCreator);

  static CGridHeaderCtrlTraitDateFilter* CreateInstance(CGridHeaderTraitDateTimeTaskCreator* pTaskCreator) {
    return new CGridHeaderCtrlTraitDateFilter(pTaskCreator);
  }
  // Kept for the panes that give one; nothing reads it.
  void SetMask(const CString& mask) { m_strMask = mask; }

 private:
  CString m_strMask;
};

class CGridHeaderCtrlTraitTimeFilter : public CGridHeaderCtrlTraitDateRangeFilter {
 public:
  explicit CGridHeaderCtrlTraitTimeFilter(CGridHeaderTraitDateTimeTaskCreator* pTaskCreator);

  static CGridHeaderCtrlTraitTimeFilter* CreateInstance(CGridHeaderTraitDateTimeTaskCreator* pTaskCreator) {
    return new CGridHeaderCtrlTraitTimeFilter(pTaskCreator);
  }
};

class CGridHeaderCtrlTraitDateTimeFilter : public CGridHeaderCtrlTraitDateRangeFilter {
 public:
  explicit CGridHeaderCtrlTraitDateTimeFilter(CGridHeaderTraitDateTimeTaskCreator* pTaskCreator);

  static CGridHeaderCtrlTraitDateTimeFilter* CreateInstance(CGridHeaderTraitDateTimeTaskCreator* pTaskCreator) {
    return new CGridHeaderCtrlTraitDateTimeFilter(pTaskCreator);
  }
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_FILTERS_GRID_HEADER_CTRL_TRAIT_DATE_FILTERS_H_
