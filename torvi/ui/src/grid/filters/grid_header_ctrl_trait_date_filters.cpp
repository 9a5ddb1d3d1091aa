/*
 * Lets the user narrow a date, time or date-time column between two bounds in a popup opened at
 * the mouse. A trait builds the popup and its dialog on first use and later reuses them. The
 * dialog asks the task creator for the column's smallest and largest values, shows them in its
 * pickers and sends each changed bound back to the creator. The shared dialog base runs this flow
 * and leaves the handling of the pickers to the derived dialogs. The trait reads its filtered
 * state from the live dialog.
 */
#include "ui/grid/filters/grid_header_ctrl_trait_date_filters.h"

#include <boost/weak_ptr.hpp>

#include "config_store/config_data.h"
#include "grid/filters/filter_dialog_support.h"
#include "mfc/data_exchange.h"
#include "ui/grid/filters/hdf_popup_frame.h"
#include "ui/grid/grid_filter.h"
#include "ui/grid/grid_header_ctrl.h"
#include "ui/grid/grid_sorter.h"
#include "ui/resource_ids.h"
#include "win32/cursor.h"

using namespace widget_ids;

namespace {

bool IsValidDate(const COleDateTime& value) { return value.GetStatus() == COleDateTime::valid; }

bool ReadPicker(const CDateTimeCtrl& picker, COleDateTime& value) {
  return ::IsWindow(picker.m_hWnd) && picker.GetTime(value) != FALSE;
}

// The bound texts of a language: 0 English, 1 traditional and 2 simplified Chinese.
struct BoundTexts {
  const char16_t* after;
  const char16_t* before;
};
// Row order follows the language number. These texts carry anchor markup for the SysLink controls;
// the group texts below go without it.
constexpr BoundTexts kLinkTexts[] = {{u"<a>After</a>", u"<a>Before</a>"},
                                     {u"<a>\u4e4b\u5f8c</a>", u"<a>\u4e4b\u524d</a>"},
                                     {u"<a>\u4e4b\u540e</a>", u"<a>\u4e4b\u524d</a>"}};
constexpr BoundTexts kGroupTexts[] = {
    {u"After", u"Befor"}, {u"\u5411\u5f8c", u"\u5411\u524d"}, {u"\u5411\u540e", u"\u5411\u524d"}};

// A language outside the table gives null, and SetLanguageTexts then leaves the texts as they are.
const BoundTexts* TextsOf(const BoundTexts (&texts)[3], int language) {
  return language >= 0 && language < 3 ? &texts[language] : nullptr;
}

}  // namespace

// --- CGridDateRangeFilterDlg ------------------------------------------------------------

CGridDateRangeFilterDlg::CGridDateRangeFilterDlg(UINT nTemplateId, CGridHeaderCtrl* pHeader,
                                                 CGridHeaderTraitDateTimeTaskCreator* pTaskCreator, int nCol)
    : CDialog(nTemplateId, nullptr),
      m_pHeader(pHeader),
      m_pTaskCreator(pTaskCreator),
      m_nCol(nCol),
      m_pAlive(new int(0)) {}

// The base call runs DoDataExchange, which binds the pickers, so it must come before PrepareBounds
// and before any range the creator delivers.
BOOL CGridDateRangeFilterDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  PrepareBounds();
  if (m_pTaskCreator == nullptr) return TRUE;
  // The answer may arrive after the dialog is gone. The callback holds only a weak reference to
  // m_pAlive, which dies with the dialog, so an expired one keeps it from touching this; the value
  // of the int is not used.
  const boost::weak_ptr<int> alive = m_pAlive;
  m_pTaskCreator->RequestMaxMinDateTime(grid_filters::GridOf(*m_pHeader), m_nCol,
                                        [this, alive](const COleDateTime& minimum, const COleDateTime& maximum) {
                                          if (!alive.expired()) OnRange(minimum, maximum);
                                        });
  return TRUE;
}

void CGridDateRangeFilterDlg::OnRange(const COleDateTime& minimum, const COleDateTime& maximum) {
  // If either end is invalid the whole answer is ignored, and the pickers keep what they show.
  if (!IsValidDate(minimum) || !IsValidDate(maximum)) return;
  m_Min = minimum;
  m_Max = maximum;
  ShowRange();
}

// One moved bound is enough: with a range of 1 to 31 March, an after bound of 3 March counts as
// narrowed even if the before bound is still 31 March. Both bounds must be readable, otherwise the
// answer is false.
bool CGridDateRangeFilterDlg::IsNarrowed() const {
  COleDateTime after;
  COleDateTime before;
  if (!GetAfterDateTime(after) || !GetBeforeDateTime(before)) return false;
  return (IsValidDate(after) && IsValidDate(m_Min) && after > m_Min) ||
         (IsValidDate(before) && IsValidDate(m_Max) && before < m_Max);
}

// Reads the bound from the pickers on each call, so the creator gets what the user sees; an
// unreadable bound is not sent.
void CGridDateRangeFilterDlg::ReportAfter() {
  COleDateTime after;
  if (m_pTaskCreator == nullptr || !GetAfterDateTime(after)) return;
  m_pTaskCreator->AfterDateTimeChange(grid_filters::GridOf(*m_pHeader), m_nCol, after);
}

void CGridDateRangeFilterDlg::ReportBefore() {
  COleDateTime before;
  if (m_pTaskCreator == nullptr || !GetBeforeDateTime(before)) return;
  m_pTaskCreator->BeforeDateTimeChange(grid_filters::GridOf(*m_pHeader), m_nCol, before);
}

// Serves several notices, since it does not look at the notice itself: a changed picker and, in
// the time dialog, a picker losing focus.
void CGridDateRangeFilterDlg::OnAfterChange(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  ReportAfter();
}

void CGridDateRangeFilterDlg::OnBeforeChange(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  ReportBefore();
}

// Goes back to the column's minimum and reports it by reading the pickers again, so the creator
// receives the value as the controls hold it.
void CGridDateRangeFilterDlg::ResetAfter() {
  SetAfterPickers(m_Min);
  ReportAfter();
}

void CGridDateRangeFilterDlg::ResetBefore() {
  SetBeforePickers(m_Max);
  ReportBefore();
}

// --- CGridHeaderCtrlDateFilterDlg -------------------------------------------------------

BEGIN_MESSAGE_MAP(CGridHeaderCtrlDateFilterDlg, CDialog)
  ON_NOTIFY(DTN_DATETIMECHANGE, kFilterAfterPicker, &CGridHeaderCtrlDateFilterDlg::OnAfterChange)
  ON_NOTIFY(DTN_DATETIMECHANGE, kFilterBeforePicker, &CGridHeaderCtrlDateFilterDlg::OnBeforeChange)
  ON_NOTIFY(NM_CLICK, kFilterAfterLink, &CGridHeaderCtrlDateFilterDlg::OnAfterLink)
  ON_NOTIFY(NM_CLICK, kFilterBeforeLink, &CGridHeaderCtrlDateFilterDlg::OnBeforeLink)
END_MESSAGE_MAP()

CGridHeaderCtrlDateFilterDlg::CGridHeaderCtrlDateFilterDlg(CGridHeaderCtrl* pHeader,
                                                           CGridHeaderTraitDateTimeTaskCreator* pTaskCreator, int nCol)
    : CGridDateRangeFilterDlg(kDateFilterDialog, pHeader, pTaskCreator, nCol) {}

// For derived dialogs with their own template, which must hold the four control IDs that
// DoDataExchange binds.
CGridHeaderCtrlDateFilterDlg::CGridHeaderCtrlDateFilterDlg(UINT nTemplateId, CGridHeaderCtrl* pHeader,
                                                           CGridHeaderTraitDateTimeTaskCreator* pTaskCreator, int nCol)
    : CGridDateRangeFilterDlg(nTemplateId, pHeader, pTaskCreator, nCol) {}

void CGridHeaderCtrlDateFilterDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kFilterAfterPicker, m_After);
  DDX_Control(pDX, kFilterBeforePicker, m_Before);
  DDX_Control(pDX, kFilterAfterLink, m_AfterLink);
  DDX_Control(pDX, kFilterBeforeLink, m_BeforeLink);
}

bool CGridHeaderCtrlDateFilterDlg::GetAfterDateTime(COleDateTime& value) const { return ReadPicker(m_After, value); }

bool CGridHeaderCtrlDateFilterDlg::GetBeforeDateTime(COleDateTime& value) const { return ReadPicker(m_Before, value); }

void CGridHeaderCtrlDateFilterDlg::SetLanguageTexts(int language) {
  const BoundTexts* texts = TextsOf(kLinkTexts, language);
  if (texts == nullptr) return;
  m_AfterLink.SetWindowText(texts->after);
  m_BeforeLink.SetWindowText(texts->before);
}

void CGridHeaderCtrlDateFilterDlg::SetAfterPickers(const COleDateTime& value) { m_After.SetTime(value); }

void CGridHeaderCtrlDateFilterDlg::SetBeforePickers(const COleDateTime& value) { m_Before.SetTime(value); }

// Each picker starts at its own end of the range, and both get the whole span as limits, so
// neither can be moved outside it.
void CGridHeaderCtrlDateFilterDlg::ShowRange() {
  m_After.SetTime(m_Min);
  m_Before.SetTime(m_Max);
  m_After.SetRange(&m_Min, &m_Max);
  m_Before.SetRange(&m_Min, &m_Max);
}

void CGridHeaderCtrlDateFilterDlg::OnAfterLink(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  ResetAfter();
}

void CGridHeaderCtrlDateFilterDlg::OnBeforeLink(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  ResetBefore();
}

// --- CGridHeaderCtrlTimeFilterDlg -------------------------------------------------------

BEGIN_MESSAGE_MAP(CGridHeaderCtrlTimeFilterDlg, CGridHeaderCtrlDateFilterDlg)
  ON_NOTIFY(NM_KILLFOCUS, kFilterAfterPicker, &CGridHeaderCtrlTimeFilterDlg::OnAfterChange)
  ON_NOTIFY(NM_KILLFOCUS, kFilterBeforePicker, &CGridHeaderCtrlTimeFilterDlg::OnBeforeChange)
END_MESSAGE_MAP()

CGridHeaderCtrlTimeFilterDlg::CGridHeaderCtrlTimeFilterDlg(CGridHeaderCtrl* pHeader,
                                                           CGridHeaderTraitDateTimeTaskCreator* pTaskCreator, int nCol)
    : CGridHeaderCtrlDateFilterDlg(kTimeFilterDialog, pHeader, pTaskCreator, nCol) {}

// 30 December 1899 is day zero of COleDateTime, so these bounds are pure times of day: 0 and 86399
// / 86400, about 0.99999. They cover the whole day until a valid range arrives.
void CGridHeaderCtrlTimeFilterDlg::PrepareBounds() {
  m_After.SetTime(COleDateTime(1899, 12, 30, 0, 0, 0));
  m_Before.SetTime(COleDateTime(1899, 12, 30, 23, 59, 59));
}

// Sets no limits, unlike the date dialog, so both pickers can take any time of day.
void CGridHeaderCtrlTimeFilterDlg::ShowRange() {
  m_After.SetTime(m_Min);
  m_Before.SetTime(m_Max);
}

// --- CGridHeaderCtrlDateTimeFilterDlg ---------------------------------------------------

BEGIN_MESSAGE_MAP(CGridHeaderCtrlDateTimeFilterDlg, CDialog)
  ON_NOTIFY(DTN_DATETIMECHANGE, kFilterAfterDatePicker, &CGridHeaderCtrlDateTimeFilterDlg::OnAfterChange)
  ON_NOTIFY(DTN_DATETIMECHANGE, kFilterAfterTimePicker, &CGridHeaderCtrlDateTimeFilterDlg::OnAfterChange)
  ON_NOTIFY(DTN_DATETIMECHANGE, kFilterBeforeDatePicker, &CGridHeaderCtrlDateTimeFilterDlg::OnBeforeChange)
  ON_NOTIFY(DTN_DATETIMECHANGE, kFilterBeforeTimePicker, &CGridHeaderCtrlDateTimeFilterDlg::OnBeforeChange)
  ON_BN_CLICKED(kFilterAfterGroup, &CGridHeaderCtrlDateTimeFilterDlg::OnAfterGroup)
  ON_BN_CLICKED(kFilterBeforeGroup, &CGridHeaderCtrlDateTimeFilterDlg::OnBeforeGroup)
END_MESSAGE_MAP()

CGridHeaderCtrlDateTimeFilterDlg::CGridHeaderCtrlDateTimeFilterDlg(CGridHeaderCtrl* pHeader,
                                                                   CGridHeaderTraitDateTimeTaskCreator* pTaskCreator,
                                                                   int nCol)
    : CGridDateRangeFilterDlg(kDateTimeFilterDialog, pHeader, pTaskCreator, nCol) {}

void CGridHeaderCtrlDateTimeFilterDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kFilterAfterGroup, m_AfterGroup);
  DDX_Control(pDX, kFilterBeforeGroup, m_BeforeGroup);
  DDX_Control(pDX, kFilterAfterDatePicker, m_AfterDate);
  DDX_Control(pDX, kFilterAfterTimePicker, m_AfterTime);
  DDX_Control(pDX, kFilterBeforeDatePicker, m_BeforeDate);
  DDX_Control(pDX, kFilterBeforeTimePicker, m_BeforeTime);
}

// Joins the day of one picker with the clock of the other: 5 March 2024 and 14:30:00 give the
// parts 2024, 3, 5, 14, 30, 0. The clock held by the date picker and the day held by the time
// picker are ignored. On failure value is left untouched.
bool CGridHeaderCtrlDateTimeFilterDlg::Compose(const CDateTimeCtrl& date, const CDateTimeCtrl& time,
                                               COleDateTime& value) {
  if (!::IsWindow(date.m_hWnd) || !::IsWindow(time.m_hWnd)) return false;
  SYSTEMTIME day{};
  SYSTEMTIME clock{};
  const bool hasDay = date.GetTime(&day) == GDT_VALID;
  const bool hasClock = time.GetTime(&clock) == GDT_VALID;
  // A picker without a valid time fills its three parts with -1, which no valid date gives back,
  // so the bound fails as a whole instead of being half filled.
  const int parts[6] = {hasDay ? day.wYear : -1,     hasDay ? day.wMonth : -1,      hasDay ? day.wDay : -1,
                        hasClock ? clock.wHour : -1, hasClock ? clock.wMinute : -1, hasClock ? clock.wSecond : -1};
  COleDateTime composed;
  if (composed.SetDateTime(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]) != 0) {
    return false;
  }
  const int back[6] = {composed.GetYear(), composed.GetMonth(),  composed.GetDay(),
                       composed.GetHour(), composed.GetMinute(), composed.GetSecond()};
  // Only a date that gives back all six parts unchanged is accepted, so a value adjusted or
  // rounded on the way is refused.
  for (int i = 0; i < 6; ++i) {
    if (back[i] != parts[i]) return false;
  }
  value = composed;
  return true;
}

bool CGridHeaderCtrlDateTimeFilterDlg::GetAfterDateTime(COleDateTime& value) const {
  return Compose(m_AfterDate, m_AfterTime, value);
}

bool CGridHeaderCtrlDateTimeFilterDlg::GetBeforeDateTime(COleDateTime& value) const {
  return Compose(m_BeforeDate, m_BeforeTime, value);
}

void CGridHeaderCtrlDateTimeFilterDlg::SetLanguageTexts(int language) {
  const BoundTexts* texts = TextsOf(kGroupTexts, language);
  if (texts == nullptr) return;
  m_AfterGroup.SetWindowText(texts->after);
  m_AfterGroup.SetLinkText(texts->after);
  m_BeforeGroup.SetWindowText(texts->before);
  m_BeforeGroup.SetLinkText(texts->before);
}

// Both pickers get the full value; Compose later reads only its own half from each.
void CGridHeaderCtrlDateTimeFilterDlg::SetAfterPickers(const COleDateTime& value) {
  m_AfterDate.SetTime(value);
  m_AfterTime.SetTime(value);
}

void CGridHeaderCtrlDateTimeFilterDlg::SetBeforePickers(const COleDateTime& value) {
  m_BeforeDate.SetTime(value);
  m_BeforeTime.SetTime(value);
}

void CGridHeaderCtrlDateTimeFilterDlg::ShowRange() {
  SetAfterPickers(m_Min);
  SetBeforePickers(m_Max);
  // Only the day pickers are limited; the clocks keep their full range of times.
  m_AfterDate.SetRange(&m_Min, &m_Max);
  m_BeforeDate.SetRange(&m_Min, &m_Max);
}

// A click on the group plays the part that the link has in the date dialog.
void CGridHeaderCtrlDateTimeFilterDlg::OnAfterGroup() { ResetAfter(); }

void CGridHeaderCtrlDateTimeFilterDlg::OnBeforeGroup() { ResetBefore(); }

// --- The traits -------------------------------------------------------------------------

CGridHeaderCtrlTraitDateRangeFilter::CGridHeaderCtrlTraitDateRangeFilter(
    CGridHeaderTraitDateTimeTaskCreator* pTaskCreator, UINT nTemplateId, DialogFactory makeDialog)
    : m_pTaskCreator(pTaskCreator), m_nTemplateId(nTemplateId), m_MakeDialog(makeDialog) {}

CGridHeaderCtrlTraitDateRangeFilter::~CGridHeaderCtrlTraitDateRangeFilter() {
  // Before the dialog factory declared after it.
  m_pTaskCreator.reset();
}

// The cast holds because the popup gets its dialog only from m_MakeDialog, which returns this
// type.
CGridDateRangeFilterDlg* CGridHeaderCtrlTraitDateRangeFilter::GetDialog() const {
  return static_cast<CGridDateRangeFilterDlg*>(m_Popup.Dialog());
}

// Returns null when the windows could not be made or are gone. The dialog keeps the column number
// it was built with, since later calls reuse it; only the language texts and the position are
// renewed.
CWnd* CGridHeaderCtrlTraitDateRangeFilter::OnEditBegin(CGridHeaderCtrl& header, int nCol) {
  CPoint mouse;
  // Read before the popup is built, so it opens where the mouse was even if building takes time.
  GetCursorPos(&mouse);
  if (!m_Popup.IsBuilt()) {
    m_Popup.Build(header, m_MakeDialog(header, m_pTaskCreator.get(), nCol), m_nTemplateId);
  }
  CGridDateRangeFilterDlg* dialog = GetDialog();
  if (!m_Popup.WindowsExist() || dialog == nullptr) return nullptr;
  dialog->SetLanguageTexts(CConfigData::GetInstance()->GetLangue());
  return m_Popup.MoveTo(mouse);
}

// The creator may fill the pointer with a filter of its own; if it stays empty, the base class
// supplies one.
boost::shared_ptr<CGridFilter> CGridHeaderCtrlTraitDateRangeFilter::CreateFilter() const {
  boost::shared_ptr<CGridFilter> filter;
  if (m_pTaskCreator != nullptr) m_pTaskCreator->CreateFilter(filter);
  return filter ? filter : CGridHeaderCtrlTraitFilter::CreateFilter();
}

boost::shared_ptr<CGridSorter> CGridHeaderCtrlTraitDateRangeFilter::CreateSorter() const {
  boost::shared_ptr<CGridSorter> sorter;
  if (m_pTaskCreator != nullptr) m_pTaskCreator->CreateSorter(sorter);
  return sorter ? sorter : CGridHeaderCtrlTraitFilter::CreateSorter();
}

// A column whose popup was never opened has no dialog and counts as unfiltered.
BOOL CGridHeaderCtrlTraitDateRangeFilter::IsFiltered() const {
  const CGridDateRangeFilterDlg* dialog = GetDialog();
  return m_Popup.WindowsExist() && dialog != nullptr && dialog->IsNarrowed() ? TRUE : FALSE;
}

// The chosen bounds go away with the dialog, so IsFiltered is false until a popup is built again
// and narrowed.
void CGridHeaderCtrlTraitDateRangeFilter::OnResetListCtrl() {
  if (m_Popup.Popup() != nullptr) m_Popup.Reset();
}

namespace {

// Gives each dialog class a plain function that fits DialogFactory, since the address of a
// constructor cannot be taken. The caller owns the result until it passes it to Build.
template <class Dialog>
CGridDateRangeFilterDlg* MakeRangeDialog(CGridHeaderCtrl& header, CGridHeaderTraitDateTimeTaskCreator* pTaskCreator,
                                         int nCol) {
  return new Dialog(&header, pTaskCreator, nCol);
}

}  // namespace

// The template ID must be the one the dialog class passes to its own base, since Build creates the
// window from the ID given here.
CGridHeaderCtrlTraitDateFilter::CGridHeaderCtrlTraitDateFilter(CGridHeaderTraitDateTimeTaskCreator* pTaskCreator)
    : CGridHeaderCtrlTraitDateRangeFilter(pTaskCreator, kDateFilterDialog,
                                          &MakeRangeDialog<CGridHeaderCtrlDateFilterDlg>) {}

CGridHeaderCtrlTraitTimeFilter::CGridHeaderCtrlTraitTimeFilter(CGridHeaderTraitDateTimeTaskCreator* pTaskCreator)
    : CGridHeaderCtrlTraitDateRangeFilter(pTaskCreator, kTimeFilterDialog,
                                          &MakeRangeDialog<CGridHeaderCtrlTimeFilterDlg>) {}

// Needs the template with four pickers, because its dialog binds a date and a time picker for each
// bound.
CGridHeaderCtrlTraitDateTimeFilter::CGridHeaderCtrlTraitDateTimeFilter(
    CGridHeaderTraitDateTimeTaskCreator* pTaskCreator)
    : CGridHeaderCtrlTraitDateRangeFilter(pTaskCreator, kDateTimeFilterDialog,
                                          &MakeRangeDialog<CGridHeaderCtrlDateTimeFilterDlg>) {}
