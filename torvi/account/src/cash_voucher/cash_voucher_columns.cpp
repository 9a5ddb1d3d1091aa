/*
 * Turns a table of column setups into list columns, choosing the cell trait, header filter and
 * sorter by each column's kind, and puts the language's texts on headings and child controls.
 * InsertCashVoucherColumns has to run before SetCashVoucherHeadings, which only renames columns
 * that are already there. The traits, filters and sorters come from factories and are handed to
 * the list on insertion.
 */
#include "cash_voucher/cash_voucher_columns.h"

#include <string>

#include "account/account_document.h"
#include "account/cash_voucher/cash_voucher_cells.h"
#include "mfc/wnd.h"
#include "module/account_strings.h"
#include "ui/grid/filters/grid_date_time_ex_filter.h"
#include "ui/grid/filters/grid_header_ctrl_trait_date_filters.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/multi_grid_list_ctrl_manager_profile.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"
#include "win32/window.h"

namespace account {

LOGFONTW CashVoucherHeavyFont() {
  LOGFONTW font{};
  font.lfHeight = 14;
  font.lfWeight = 900;
  // Six characters are the five letters and the terminating zero.
  std::char_traits<char16_t>::copy(font.lfFaceName, u"Arial", 6);
  return font;
}

CGridColumnTrait* CashVoucherStatusCell(const boost::shared_ptr<CGridColumnRowColorStrategy>& status) {
  auto* cell = CGridColumnTraitStrategyRowColor<CGridColumnTraitText>::CreateInstance(status);
  LOGFONTW font = CashVoucherHeavyFont();
  cell->SetFont(&font);
  return cell;
}

void SetupCashVoucherColumnProfile(CMultipurposeGridListCtrl& list, const char16_t* name) {
  auto* profile = new CMultiGridListCtrlManagerProfile(CString(name));
  profile->AddColumnProfile(CString(u"Default"));
  profile->AddColumnProfile(CString(u"Special"));
  list.SetupColumnConfig(profile);
}

CGridColumnTrait* CashVoucherAmountCell(COLORREF back) {
  auto* trait = CGridColumnTrait3DStringCell<CGridColumnTraitPressed3DCell>::CreateInstance();
  trait->SetRowColor(RGB(0, 0, 0), back);
  return trait;
}

// `setups` must hold at least `count` entries. The index column - 1 serves both as table position
// and as sub-item: setups[0] becomes column 1 over sub-item 0. Whatever a kind does not choose
// stays null, so a plain column passes three nulls.
void InsertCashVoucherColumns(CMultipurposeGridListCtrl& list, const CashVoucherColumnSetup* setups, int count,
                              const boost::shared_ptr<CGridColumnRowColorStrategy>& status) {
  for (int column = 1; column <= count; ++column) {
    const CashVoucherColumnSetup& setup = setups[column - 1];
    CGridColumnTrait* trait = nullptr;
    CGridHeaderCtrlTrait* header = nullptr;
    CGridSorter* sorter = nullptr;
    switch (setup.kind) {
      case CashVoucherColumnKind::kStatus:
        trait = CashVoucherStatusCell(status);
        header = CGridHeaderCtrlTraitTypeFilter::CreateInstance();
        break;
      case CashVoucherColumnKind::kWithdrawal:
        trait = CashVoucherAmountCell(RGB(255, 192, 203));
        // Sorted as a price because text order would put "1000.00" before "900.00".
        sorter = CGridSorterPrice::CreateInstance();
        break;
      case CashVoucherColumnKind::kDeposit:
        trait = CashVoucherAmountCell(RGB(153, 204, 255));
        sorter = CGridSorterPrice::CreateInstance();
        break;
      case CashVoucherColumnKind::kDate:
        header = CashVoucherDateFilter(&CCashVoucherItem::GetVoucherDate, false);
        break;
      case CashVoucherColumnKind::kPickFilter:
        header = CGridHeaderCtrlTraitTypeFilter::CreateInstance();
        break;
      case CashVoucherColumnKind::kApprovedAt:
        header = CashVoucherDateFilter(&CCashVoucherItem::GetApprovalDateTime, true);
        break;
      case CashVoucherColumnKind::kPlain:
        break;
    }
    list.InsertColumnTrait(column, setup.heading, setup.format, setup.width, column - 1, trait, header, sorter);
  }
}

CGridHeaderCtrlTrait* CashVoucherDateFilter(const COleDateTime& (CCashVoucherItem::*getter)() const, bool with_time) {
  // The getter is a member pointer, so one creator serves any date of the voucher. The lambda
  // returns the date by value, and a row without a voucher gives a default COleDateTime instead of
  // a null access.
  auto* creator = new CGridHeaderTraitDateTimeExTaskCreator<CCashVoucherItem>(
      [getter](boost::shared_ptr<CCashVoucherItem> voucher) {
        return voucher ? ((*voucher).*getter)() : COleDateTime();
      });
  if (with_time) return CGridHeaderCtrlTraitDateTimeFilter::CreateInstance(creator);
  return CGridHeaderCtrlTraitDateFilter::CreateInstance(creator);
}

// Tokenize skips runs of separators, so "||" cannot carry an empty heading; a single blank does,
// and is emptied here. With "Date| |No" and five columns, columns 1 to 3 become "Date", empty and
// "No". The fourth call finds nothing and sets position to -1, so column 4 is emptied, the walk
// ends and column 5 keeps its heading. Empty `headings` change nothing.
void SetCashVoucherHeadings(CGridListCtrlEx& list, const CString& headings, int columns) {
  if (headings.IsEmpty()) return;
  int position = 0;
  for (int column = 1; column <= columns; ++column) {
    CString token = headings.Tokenize(u"|", position);
    if (token == u" ") token.Empty();
    list.SetColumnHeading(column, token);
    if (position < 0) break;
  }
}

void TranslateCashVoucherControls(CWnd& window) {
  static constexpr const char16_t* kTranslated[] = {u"STATIC", u"DIALOG", u"BUTTON"};
  // Only direct children are walked, not the controls inside them.
  for (CWnd* child = window.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    WCHAR name[64] = {};
    ::GetClassNameW(child->GetSafeHwnd(), name, 64);
    for (const char16_t* wanted : kTranslated) {
      // Case is ignored because Windows registers its own classes as "Static" and "Button".
      if (CString(name).CompareNoCase(wanted) != 0) continue;
      const CString text = LoadAccountString(static_cast<UINT>(child->GetDlgCtrlID()));
      if (!text.IsEmpty()) child->SetWindowText(text.GetString());
    }
  }
}

CClientCashVoucherCmd* ClientCashVoucherCmdOf(CDocument* document) {
  // dynamic_cast gives null for a null pointer as well as for another document type, so one test
  // covers both.
  auto* account_document = dynamic_cast<CAccountDocument*>(document);
  return account_document != nullptr ? account_document->GetClientCashVoucherCmd() : nullptr;
}

}  // namespace account
