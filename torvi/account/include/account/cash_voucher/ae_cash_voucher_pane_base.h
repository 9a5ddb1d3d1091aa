// CAeCashVoucherPaneBase: what the AE's cash voucher tabs (approval, history and export)
// have in common. The pane is made from its dialog template with the popup caption frame;
// its list, subclassed from the template's list control, fills the pane as it is sized and
// shows the pane's grid mode; the language sets the controls' texts, the list's headings
// and the pane's title; WM_PANE_SETFONT (and SetFont) give the list's font its size. Each
// tab keeps its columns, requests and own controls.
//
// The pane owns its grid mode; the list only shows it. The tab pane owns the panes and hands
// their visitors to the safe close before they go. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_AE_CASH_VOUCHER_PANE_BASE_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_AE_CASH_VOUCHER_PANE_BASE_H_

#include <memory>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "account/cash_voucher/cash_voucher_item.h"
#include "mfc/docking/pane_dialog.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"

class CCashVoucherGridMode;

class CAeCashVoucherPaneBase : public CPaneDialog {
  DECLARE_DYNAMIC(CAeCashVoucherPaneBase)

 public:
  using Voucher = boost::shared_ptr<CCashVoucherItem>;

  // What tells the tabs apart here: the dialog template, the list's control id, the texts of
  // the title and of the headings, and the number of headed columns.
  struct Layout {
    UINT dialog_template;
    UINT list_control;
    UINT title_text;
    UINT headings_text;
    int headed_columns;
  };

  explicit CAeCashVoucherPaneBase(const Layout& layout);
  ~CAeCashVoucherPaneBase() override;

  BOOL Create(LPCWSTR title, CWnd* parent, UINT style, UINT id);
  using CPaneDialog::Create;

  void SetLang(int lang);
  void SetFont(int size);
  using CPaneDialog::SetFont;
  void OnCustomerSettingChange();

  // The shown row's voucher; empty outside the shown rows.
  Voucher GetCashVoucherAt(int row) const;

  CMultipurposeGridListCtrl& GetListForTesting() { return m_wndList; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  LRESULT OnSetFontSize(WPARAM wParam, LPARAM lParam);
  // The list shows the grid mode, sorts on several columns, and takes its cells' texts from
  // `text`; its cells get their margin.
  void ShowGridMode(boost::function<CString(Voucher voucher, int column)> text);
  // The headings of the language.
  void DoSetLang();
  // The list's font at the configured size, its columns fitted to their texts.
  void ApplyConfiguredFont();

  DECLARE_MESSAGE_MAP()

  CMultipurposeGridListCtrl m_wndList;
  // Declared after the list, so that it goes first, as the list only points at it.
  const std::unique_ptr<CCashVoucherGridMode> m_pGridMode;

 private:
  const Layout m_Layout;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_AE_CASH_VOUCHER_PANE_BASE_H_
