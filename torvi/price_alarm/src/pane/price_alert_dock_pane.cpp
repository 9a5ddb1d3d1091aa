// The price alert pane's windows: its creation, the two lists and their cell texts, the
// layout, the language and font, closing and the floating frame.
#include "price_alarm/price_alert_dock_pane.h"

#include <cfloat>
#include <cmath>
#include <memory>

#include <boost/make_shared.hpp>

#include "common_api/symbol_detail_from_db_provider.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "module/price_alarm_ids.h"
#include "module/price_alarm_module.h"
#include "order_ticket/price_text.h"
#include "pane/price_alert_columns.h"
#include "price_alarm/alert_price_message_box.h"
#include "price_alarm/price_alert_traits.h"
#include "torviapi/format_date_time_by_type.h"
#include "ui/grid/grid_column_manager_profile.h"
#include "ui/panes/pane_messages.h"
#include "win32/code_page.h"
#include "win32/listview.h"

using namespace price_alarm_ids;
using namespace price_alarm_columns;

namespace {

CString PriceCell(double value, int decimals) {
  return CString(FormatPriceText(value, decimals, false, false).c_str());
}

CString SymbolCell(const std::string& symbol) { return CString(win32::MultiByteToWide(symbol, CP_THREAD_ACP).c_str()); }

// A server's update time to the second: its compact digit form ("20261220090601") as
// "2026-12-20 09:06:01", a text already laid out as its first 19 characters.
CString UpdateTimeCell(const std::string& time) {
  // Only a non-empty text made of digits alone is compact. "2026-12-20 09:06:01.250" is not, and
  // is cut after the seconds; an empty time also takes that branch and stays empty.
  const bool compact = !time.empty() && time.find_first_not_of("0123456789") == std::string::npos;
  if (!compact) return SymbolCell(time.substr(0, 19));
  return FormatDateTimeByType(SymbolCell(time).GetString(), kDateTimeFull);
}

CString NumberCell(int number) {
  CString text;
  text.Format(u"%d", number);
  return text;
}

// The characters of a price cell (PriceCell) without making its text: the integer digits,
// a sign, and the point with its decimals; 0 for the empty cell of 0 or DBL_MAX.
int PriceChars(double value, int decimals) {
  // These values have an empty cell, so they must not widen the column.
  if (value == DBL_MAX || std::fabs(value) < 1e-7) return 0;
  // A negative value starts at 2, for the sign and the first digit.
  int chars = value < 0 ? 2 : 1;
  // Each division by 10 that still starts from 10 or more adds a digit: 1234.5 gives 4, and with 2
  // decimals 3 more, which makes the 7 characters of "1234.50". The bound of 400 ends the loop for
  // an infinite value, which no division makes smaller.
  for (double whole = std::fabs(value); whole >= 10 && chars < 400; whole /= 10) ++chars;
  return chars + (decimals > 0 ? decimals + 1 : 0);
}

// Copies `text` into the list's buffer of `size` characters, cut to fit with its end.
void PutCellText(NMLVDISPINFOW* info, const CString& text) {
  // The list may ask for something other than text, and a buffer of no size would not even hold
  // the closing zero written below.
  if ((info->item.mask & LVIF_TEXT) == 0 || info->item.pszText == nullptr || info->item.cchTextMax <= 0) return;
  int i = 0;
  // One place is kept for the closing zero: a buffer of 5 takes "1234" out of "12345".
  for (; i < text.GetLength() && i + 1 < info->item.cchTextMax; ++i) info->item.pszText[i] = text[i];
  info->item.pszText[i] = 0;
}

}  // namespace

IMPLEMENT_SERIAL(CPriceAlertDockPane, CRCPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CPriceAlertDockPane, CRCPaneDialog)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_CLOSE()
  ON_MESSAGE(WM_INITDIALOG, &CPriceAlertDockPane::HandleInitDialog)
  ON_NOTIFY(LVN_GETDISPINFOW, kUpList, &CPriceAlertDockPane::OnLvnGetdispinfoUpList)
  ON_NOTIFY(LVN_GETDISPINFOW, kDownList, &CPriceAlertDockPane::OnLvnGetdispinfoDownList)
  ON_NOTIFY(NM_RCLICK, kUpList, &CPriceAlertDockPane::OnNMRListUpClickList)
  ON_NOTIFY(NM_RCLICK, kDownList, &CPriceAlertDockPane::OnNMRListDownClickList)
  ON_COMMAND_RANGE(CPriceAlertCore::kStartCommand, CPriceAlertCore::kStopAllCommand,
                   &CPriceAlertDockPane::OnListUpMenuCommand)
  ON_COMMAND(CPriceAlertCore::kDeleteAllCommand, &CPriceAlertDockPane::OnListDownMenuItem)
  ON_BN_CLICKED(kDoneCheck, &CPriceAlertDockPane::OnBnClickedCheckDone)
  ON_BN_CLICKED(kCancelledCheck, &CPriceAlertDockPane::OnBnClickedCheckCancel)
  ON_BN_CLICKED(kDeletedCheck, &CPriceAlertDockPane::OnBnClickedCheckDelete)
  ON_PANE_LANG_MESSAGE()
  ON_PANE_FONT_MESSAGE()
END_MESSAGE_MAP()

CPriceAlertDockPane::CPriceAlertDockPane(CWnd* /*parent*/)
    : CPriceAlertCore(SymbolDetailFromDBProvider::CreateInstance()),
      m_OwnedCombos{std::make_unique<CPriceAlertCGridColumnTraitComboEx>(),
                    std::make_unique<CPriceAlertCGridColumnTraitComboEx>(),
                    std::make_unique<CPriceAlertCGridColumnTraitComboEx>()},
      m_pSideCombo(m_OwnedCombos[0].get()),
      m_pActionCombo(m_OwnedCombos[1].get()),
      m_pStatusCombo(m_OwnedCombos[2].get()) {
  // Gives the core the same three flags that the check boxes will show, so the filters and the
  // boxes agree before the first click.
  SetFilters(m_nDone != 0, m_nCancelled != 0, m_nDeleted != 0);
}

// The open boxes keep a plain pointer to this pane and call it when they are destroyed, so each
// listed one has to be told first. The combo traits are still owned here only if InitList never
// handed them over; after the hand-over the resets do nothing.
CPriceAlertDockPane::~CPriceAlertDockPane() {
  // The boxes outlive the pane until their OK.
  for (OpenPopup& popup : m_Popups) popup.first->PaneGone();
  // Those the up list never took, side first, before the lists.
  for (auto& combo : m_OwnedCombos) combo.reset();
}

UINT CPriceAlertDockPane::GetDlgTemplateID() const { return kPaneTemplate; }

// The pane also derives from CPriceAlertCore, so the address of its CRCPaneDialog part is fixed
// before the type is lost. Whoever gets the void pointer may turn it back into a CRCPaneDialog
// only.
void* CPriceAlertDockPane::Visitor() { return static_cast<CRCPaneDialog*>(this); }

void CPriceAlertDockPane::GetVistors(std::vector<void*>& visitors) { visitors.push_back(Visitor()); }

void CPriceAlertDockPane::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kUpList, m_UpList);
  DDX_Control(pDX, kDownList, m_DownList);
  DDX_Check(pDX, kDoneCheck, m_nDone);
  DDX_Check(pDX, kDeletedCheck, m_nDeleted);
  DDX_Check(pDX, kCancelledCheck, m_nCancelled);
}

int CPriceAlertDockPane::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // Has to live until the end of the method, so that it covers the creation done by the base
  // class.
  price_alarm::ScopedPriceAlarmResources resources;
  if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
  // A floating pane gets this frame, whose own WM_CLOSE asks about running alerts just as the
  // docked pane's does.
  SetMiniFrameRTC(RUNTIME_CLASS(CAlertPricePopupPaneCaptionFrameWnd));
  return 0;
}

// The order matters. UpdateData runs DoDataExchange, which binds the list controls; the columns
// can be added only then, and rows are requested once there are columns to show them. Language and
// font come last, because they rename and measure columns that must already exist.
LRESULT CPriceAlertDockPane::HandleInitDialog(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  UpdateData(FALSE);
  InitPriceAlertUpList();
  InitPriceAlertDownList();
  ReqDataForList();
  CConfigData* config = CConfigData::GetInstance();
  SetLang(config->GetLangue());
  SetFont(static_cast<int>(config->GetFontSizeString()));
  return 1;
}

// Builds one list's columns with their traits. Only the up list has cells that open a selector, an
// editor or a combo; apart from its button column, the down list is plain text. The headings given
// here stand until LoadHeadings replaces them from the language strings.
void CPriceAlertDockPane::InitList(CGridTorviList& list, bool up) {
  struct Setup {
    const char16_t* heading;
    int format;
  };
  static constexpr Setup kUp[kColumnCount] = {
      {u"", 0},
      {u"", LVCFMT_RIGHT},
      {u"No.", LVCFMT_CENTER},
      {u"SYMBOL", LVCFMT_CENTER},
      {u"Hight Value", LVCFMT_RIGHT},
      {u"Low Value", LVCFMT_RIGHT},
      {u"Side", LVCFMT_CENTER},
      {u"Current", LVCFMT_RIGHT},
      {u"Alert Action", LVCFMT_CENTER},
      {u"Status", LVCFMT_CENTER},
  };
  static constexpr Setup kDown[kColumnCount] = {
      {u"", 0},
      {u"", LVCFMT_CENTER},
      {u"No.", LVCFMT_CENTER},
      {u"Symbol", LVCFMT_CENTER},
      {u"Hight Value", LVCFMT_RIGHT},
      {u"Low Value", LVCFMT_RIGHT},
      {u"Side", LVCFMT_CENTER},
      {u"Alert Price", LVCFMT_RIGHT},
      {u"Action Time", LVCFMT_RIGHT},
      {u"Status", LVCFMT_CENTER},
  };
  list.SetCellMargin(1.2);
  list.InsertHiddenLabelColumn();
  // Starts at column 1, since the hidden label column has just taken index 0. The setup tables
  // still carry an entry for it, so that the column number can index them directly.
  for (int column = kButtonColumn; column < kColumnCount; ++column) {
    const Setup& setup = (up ? kUp : kDown)[column];
    CGridColumnTrait* trait = nullptr;
    if (column == kButtonColumn) {
      auto* button =
          new CPriceAlertGridColumnTraitAddDelButton(this, up ? CPriceAlertGridColumnTraitAddDelButton::kUpList
                                                              : CPriceAlertGridColumnTraitAddDelButton::kDownList);
      if (up) {
        // The lambdas capture the pane itself. The list that holds the trait is a member of the
        // pane, so they do not outlive it.
        button->Init([this](int row) { ClickPriceAlertUpListAddButton(row); },
                     [this](int row) { ClickPriceAlertUpListDelButton(row); });
      } else {
        button->Init([this](int row) { ClickPriceAlertDownListAddButton(row); },
                     [this](int row) { ClickPriceAlertDownListDelButton(row); });
      }
      trait = button;
    } else if (up && column == kSymbolColumn) {
      trait = new CPriceAlertGridColumnTraitSymbolButton(boost::make_shared<CGridColumnButtonCommandDelegate>(
          [this](CGridListCtrlEx& grid, int row) { HandleClickSymbolCell(grid, row); }));
    } else if (up && (column == kHighColumn || column == kLowColumn)) {
      auto* edit = new CPriceAlertCGridColumnTraitEdit(this);
      edit->SetLimitText(50);
      // Without this style typing would stop at the cell's edge, well before the 50 characters
      // allowed above.
      edit->SetStyle(edit->GetStyle() | ES_AUTOHSCROLL);
      if (column == kHighColumn) {
        edit->SetEditHandleFunc(
            [this](int row, const CString& text) { ChangePirceAlertListHightValueEdit(row, text); });
      } else {
        edit->SetEditHandleFunc([this](int row, const CString& text) { ChangePirceAlertListLowValueEdit(row, text); });
      }
      trait = edit;
    } else if (up && (column == kSideColumn || column == kActionColumn || column == kStatusColumn)) {
      CPriceAlertCGridColumnTraitComboEx* combo = column == kSideColumn     ? m_pSideCombo
                                                  : column == kActionColumn ? m_pActionCombo
                                                                            : m_pStatusCombo;
      // Makes the combo a pure choice: the user picks one of the items and can't type a text of
      // their own.
      combo->SetStyle((combo->GetStyle() & ~CBS_DROPDOWN) | CBS_DROPDOWNLIST);
      if (column == kSideColumn) {
        combo->SetEditHandleFunc([this](int row, int index) { ChangePriceAlertListSideComboEx(row, index); });
      } else if (column == kActionColumn) {
        combo->SetEditHandleFunc([this](int row, int index) { ChangePriceAlertListActionComboEx(row, index); });
      } else {
        combo->SetEditHandleFunc([this](int row, int index) { ChangePriceAlertListStatusComboEx(row, index); });
      }
      trait = combo;
    } else {
      trait = CGridColumnTraitText::CreateInstance();
    }
    list.InsertColumnTrait(column, setup.heading, setup.format, column <= kNoColumn ? 20 : 100, column, trait);
  }
  // Releasing instead of resetting avoids deleting the traits twice. It also means that the up
  // list may be set up only once, because a second run would insert the same three combos again.
  if (up) {
    // The list owns them now; the pane keeps its plain pointers to them.
    for (auto& combo : m_OwnedCombos) combo.release();
  }
  list.SetRowColor(RGB(225, 231, 232), RGB(183, 196, 198));
  list.FitAllColumns(TRUE);
  // Comes after the fit, so this width stands whatever the fit chose for the button column.
  list.SetColumnWidth(kButtonColumn, 25);
  // Each list has its own profile name, which keeps the column settings of the two apart.
  auto* profiles =
      new CGridColumnManagerProfile(up ? CString(u"list\\PriceAlertUpList") : CString(u"list\\PriceAlertDownList"));
  profiles->AddColumnProfile(u"Default");
  profiles->AddColumnProfile(u"Special");
  list.SetupColumnConfig(profiles);
}

void CPriceAlertDockPane::InitPriceAlertUpList() { InitList(m_UpList, true); }

void CPriceAlertDockPane::InitPriceAlertDownList() { InitList(m_DownList, false); }

// Cell texts ------------------------------------------------------------------------------

namespace {

// The texts both lists show alike: number, symbol, high, low, side and status.
bool SharedCell(const CToolAlertData& alert, int column, CString& text) {
  // The columns that differ between the lists, the current or alert price and the action or time,
  // reach the default branch. It returns false and leaves the text untouched, so the caller can
  // fill it in.
  const int decimals = alert.GetDecimals();
  switch (column) {
    case kNoColumn:
      text = NumberCell(alert.No);
      return true;
    case kSymbolColumn:
      text = SymbolCell(alert.Symbol);
      return true;
    case kHighColumn:
      text = PriceCell(alert.High, decimals);
      return true;
    case kLowColumn:
      text = PriceCell(alert.Low, decimals);
      return true;
    case kSideColumn:
      text = CPriceAlertCore::GetSideStr(alert.Side);
      return true;
    case kStatusColumn:
      text = CPriceAlertCore::GetStatusStr(alert.Status);
      return true;
    default:
      return false;
  }
}

}  // namespace

CString CPriceAlertDockPane::GetUpListText(int row, int column) const {
  const AlertRows& up = rows().up;
  CString text;
  // The control's item count is updated only when the rows are shown, so it can ask for a row that
  // has gone meanwhile. Such a row gives an empty text. The test for a negative row comes first,
  // as the cast would turn -1 into a huge index.
  if (row < 0 || static_cast<size_t>(row) >= up.size()) return text;
  const CToolAlertData& alert = up[row];
  if (SharedCell(alert, column, text)) return text;
  if (column == kCurrentColumn) return PriceCell(alert.Current, alert.GetDecimals());
  if (column == kActionColumn) return GetActionStr(alert.Action);
  return text;
}

// The column numbers are those of the up list, but two of them read other fields here: the price
// at which the alert fired and the time of its last update.
CString CPriceAlertDockPane::GetDownListText(int row, int column) const {
  const AlertRows& down = rows().down;
  CString text;
  if (row < 0 || static_cast<size_t>(row) >= down.size()) return text;
  const CToolAlertData& alert = down[row];
  if (SharedCell(alert, column, text)) return text;
  if (column == kCurrentColumn) return PriceCell(alert.AlertPrice, alert.GetDecimals());
  if (column == kActionColumn) return UpdateTimeCell(alert.UpdateDateTime);
  return text;
}

// The list is virtual: it stores no texts and asks for each cell as it draws. A changed row
// therefore needs only a repaint, not a new text.
void CPriceAlertDockPane::OnLvnGetdispinfoUpList(NMHDR* notify, LRESULT* result) {
  *result = 0;
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(notify);
  PutCellText(info, GetUpListText(info->item.iItem, info->item.iSubItem));
}

void CPriceAlertDockPane::OnLvnGetdispinfoDownList(NMHDR* notify, LRESULT* result) {
  *result = 0;
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(notify);
  PutCellText(info, GetDownListText(info->item.iItem, info->item.iSubItem));
}

// The core's hooks ------------------------------------------------------------------------

void CPriceAlertDockPane::ClearLists() {
  // The core can call its hooks before the dialog has bound the lists, so every use checks for a
  // window first.
  if (m_UpList.GetSafeHwnd() != nullptr) m_UpList.SetItemCountEx(0, LVSICF_NOINVALIDATEALL);
  if (m_DownList.GetSafeHwnd() != nullptr) m_DownList.SetItemCountEx(0, LVSICF_NOINVALIDATEALL);
}

// Brings the control in line with the core's rows. The edit trait sets m_nRefreshOnlyCurrent while
// an editor is open; in that state neither a fit nor a full repaint may run, since both would
// disturb the cell being edited.
void CPriceAlertDockPane::ShowUpRows() {
  if (m_UpList.GetSafeHwnd() == nullptr) return;
  const int count = static_cast<int>(rows().up.size());
  if (m_UpList.GetItemCount() != count) m_UpList.SetItemCountEx(count, LVSICF_NOINVALIDATEALL);
  if (m_nRefreshOnlyCurrent != 0) {
    // An editor is open: only the prices change under it.
    for (int row = 0; row < count; ++row) {
      CRect cell;
      if (m_UpList.GetSubItemRect(row, kCurrentColumn, LVIR_BOUNDS, cell)) m_UpList.InvalidateRect(&cell, FALSE);
    }
    UpdateWindow();
  } else {
    // A push changes only the prices: the columns are fitted again only when the rows were
    // rebuilt or the widest price takes another number of characters.
    const UpListShape shape = CurrentUpListShape();
    // With 2 decimals, a price going from 9.99 to 10.01 grows from 4 to 5 characters and causes a
    // fit. From 10.01 to 12.50 it stays at 5, and only the repaint below happens.
    if (!(shape == m_FittedUpList)) {
      m_UpList.FitAllColumns(FALSE);
      m_FittedUpList = shape;
    }
    m_UpList.Invalidate(FALSE);
  }
}

// Only the current price is measured row by row. A change in the other columns has to show up in
// the build counter or the row count, or the old widths remain.
CPriceAlertDockPane::UpListShape CPriceAlertDockPane::CurrentUpListShape() const {
  UpListShape shape;
  shape.builds = RowBuilds();
  shape.rows = static_cast<int>(rows().up.size());
  for (const CToolAlertData& row : rows().up) {
    const int chars = PriceChars(row.Current, row.GetDecimals());
    if (chars > shape.widest_price) shape.widest_price = chars;
  }
  return shape;
}

void CPriceAlertDockPane::ShowDownRows() {
  if (m_DownList.GetSafeHwnd() == nullptr) return;
  const int count = static_cast<int>(rows().down.size());
  if (m_DownList.GetItemCount() != count) m_DownList.SetItemCountEx(count, LVSICF_NOINVALIDATEALL);
  m_DownList.FitAllColumns(FALSE);
  m_DownList.Invalidate(FALSE);
}

// Called by the edit trait when an edit ends, to make up for the fit that ShowUpRows left out
// meanwhile. With neither list dirty there is nothing to fit.
void CPriceAlertDockPane::FitColumnwidth() {
  if (!IsUpListDirty() && !IsDownListDirty()) return;
  if (m_UpList.GetSafeHwnd() == nullptr || m_DownList.GetSafeHwnd() == nullptr) return;
  m_UpList.FitAllColumns(TRUE);
  m_DownList.FitAllColumns(TRUE);
}

// Returns 1 for each existing row, the new-alert row at the end included.
int CPriceAlertDockPane::VerityAlertUpListRow(int row) const {
  return row >= 0 && static_cast<size_t>(row) < rows().up.size() ? 1 : 0;
}

void CPriceAlertDockPane::OnBnClickedCheckDone() {
  // Reads all three check boxes at once, so it does not matter which of them was clicked.
  UpdateData(TRUE);
  SetFilters(m_nDone != 0, m_nCancelled != 0, m_nDeleted != 0);
  // The records are the same and only the filter changed, so the list is marked by hand before the
  // refresh.
  MarkDownListDirty();
  CPriceAlertCore::RefreshAlertDownList();
}

// Layout, language and font ---------------------------------------------------------------

void CPriceAlertDockPane::MoveControlPosition(UINT id, int top) {
  CWnd* control = GetDlgItem(id);
  if (control == nullptr) return;
  CRect rect;
  // The rectangle comes in screen coordinates, while MoveWindow expects those of the parent. Only
  // the top changes; left edge and size stay.
  control->GetWindowRect(&rect);
  ScreenToClient(&rect);
  control->MoveWindow(rect.left, top, rect.Width(), rect.Height());
}

void CPriceAlertDockPane::OnSize(UINT nType, int cx, int cy) {
  CRCPaneDialog::OnSize(nType, cx, cy);
  // Sizes also arrive while the pane is being created, before the lists are bound.
  if (m_UpList.GetSafeHwnd() == nullptr || m_DownList.GetSafeHwnd() == nullptr) return;
  // For a height of 400 the up list takes 0 to 195, the check boxes start at 205 and the label at
  // 208, and the down list fills 240 to 400.
  const int upHeight = cy / 2 - 5;
  m_UpList.MoveWindow(0, 0, cx, upHeight);
  MoveControlPosition(kStatusLabel, upHeight + 13);
  for (UINT id : {kCancelledCheck, kDeletedCheck, kDoneCheck}) MoveControlPosition(id, upHeight + 10);
  m_DownList.MoveWindow(0, cy / 2 + 40, cx, cy / 2 - 40);
}

// Runs again on each language change, so every map is emptied first or the old items would stay
// beside the new. The combos copy their map when an editor opens, so a new language shows at the
// next opening.
void CPriceAlertDockPane::LoadComboMaps() {
  using price_alarm::LoadAlarmString;
  m_pSideCombo->m_SideMap.RemoveAll();
  m_pSideCombo->m_SideMap.Add(0, LoadAlarmString(25029));
  m_pSideCombo->m_SideMap.Add(1, LoadAlarmString(25030));
  m_pSideCombo->m_SideMap.Add(2, LoadAlarmString(25031));
  m_pActionCombo->m_ActionMap.RemoveAll();
  // Action 0 stands for both single actions together, so its text joins the two with a comma.
  m_pActionCombo->m_ActionMap.Add(0, LoadAlarmString(25032) + CString(u",") + LoadAlarmString(25033));
  m_pActionCombo->m_ActionMap.Add(1, LoadAlarmString(25032));
  m_pActionCombo->m_ActionMap.Add(2, LoadAlarmString(25033));
  m_pStatusCombo->m_StatusMap.RemoveAll();
  m_pStatusCombo->m_StatusMap.Add(0, LoadAlarmString(25025));
  m_pStatusCombo->m_StatusMap.Add(1, LoadAlarmString(25034));
}

// Splits one string into headings, starting at column 2. "A|B|" names column 2 "A" and column 3
// "B", then blanks column 4 and stops. An empty string keeps the present headings.
void CPriceAlertDockPane::LoadHeadings(CGridTorviList& list, UINT id) {
  const CString headings = price_alarm::LoadAlarmString(id);
  if (headings.IsEmpty() || list.GetSafeHwnd() == nullptr) return;
  int column = kNoColumn;
  int start = 0;
  // The parts between the separators head columns 2, 3, ...; the empty part after the last
  // separator heads the next one, and ends the walk.
  while (column < kColumnCount) {
    const int end = headings.Find(u'|', start);
    const CString text = end < 0 ? headings.Mid(start) : headings.Mid(start, end - start);
    LVCOLUMNW heading{};
    // Only the text is marked as valid, so width and alignment of the column stay as they are.
    heading.mask = LVCF_TEXT;
    heading.pszText = const_cast<LPWSTR>(text.GetString());
    list.SetColumn(column, &heading);
    ++column;
    if (end < 0 || text.IsEmpty()) break;
    start = end + 1;
  }
}

// New headings and combo texts have other widths, so the fit comes after both. Open boxes are
// reloaded too, as they hold texts in the old language.
void CPriceAlertDockPane::SetLang(int language) {
  CRCPaneDialog::SetLang(language);
  LoadComboMaps();
  LoadHeadings(m_UpList, 25008);
  LoadHeadings(m_DownList, 25009);
  if (m_UpList.GetSafeHwnd() != nullptr) m_UpList.FitAllColumns(TRUE);
  if (m_DownList.GetSafeHwnd() != nullptr) m_DownList.FitAllColumns(TRUE);
  for (OpenPopup& popup : m_Popups) popup.first->ReloadLangText();
}

void CPriceAlertDockPane::SetFont(int size) {
  CRCPaneDialog::SetFont(size);
  for (CGridTorviList* list : {&m_UpList, &m_DownList}) {
    if (list->GetSafeHwnd() == nullptr) continue;
    // The font is changed before the fit, which has to measure the texts in the new size.
    list->CreateViewListFont(size);
    list->FitAllColumns(FALSE);
  }
}

// Closing ---------------------------------------------------------------------------------

int CPriceAlertDockPane::IsHaveRunningItem() {
  // A copy, because messages can be handled while the question is open and may change the pane's
  // own rows during the loop.
  const AlertRows rows = this->rows().up;
  // Leaves out the last row, which is the new-alert row and not a placed alert. Writing i + 1 <
  // size() also holds for an empty list, where size() - 1 would wrap around.
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    if (rows[i].Status != korvane_common::AlertStatusRunning) continue;
    if (AskUser(25035, 25036, CString(), false) == 1) return 1;
  }
  return 0;
}

void CPriceAlertDockPane::OnClose() {
  if (IsHaveRunningItem() == 0) CRCPaneDialog::OnClose();
}

IMPLEMENT_SERIAL(CAlertPricePopupPaneCaptionFrameWnd, CPopupPaneCaptionFrameWnd, VERSIONABLE_SCHEMA | 3)

DWORD CAlertPricePopupPaneCaptionFrameWnd::GetAddedStyle() const {
  return WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
}

// A floating pane is closed through its frame, so the question has to be asked here before the
// base class acts. Returning 0 swallows the message and the frame stays. A frame that holds
// another kind of pane gets a null cast and closes as usual.
LRESULT CAlertPricePopupPaneCaptionFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    auto* pane = DYNAMIC_DOWNCAST(CPriceAlertDockPane, GetPane());
    if (pane != nullptr && pane->IsHaveRunningItem() != 0) return 0;
  }
  return CPopupPaneCaptionFrameWnd::WindowProc(message, wParam, lParam);
}
