// ClientInstrumentVoucherView: the client's own instrument vouchers in the account window,
// under the stock holdings: REQUEST lists the vouchers of the document's account between the
// two picked days (at most seven days back), the account's voucher pushes keep the rows
// current (a listed voucher changes, a new one is added), and the row menu cancels a pending
// voucher (the row changes when its push comes).
//
// Made by its run-time class as a view of the account's document; the document gathers its
// visitors (the model and the list) for the safe close. UI thread; the rows are changed on
// the GRID thread by clones.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_INSTRUMENT_VOUCHER_CLIENT_INSTRUMENT_VOUCHER_VIEW_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_INSTRUMENT_VOUCHER_CLIENT_INSTRUMENT_VOUCHER_VIEW_H_

#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "account/account_view_roles.h"
#include "account/instrument_voucher/instrument_voucher.h"
#include "mfc/common_controls.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/panes/base_views.h"

class InstrumentVoucherApprovalMode;
template <class Contain>
class CVoucherGridMode;

class ClientInstrumentVoucherView : public CBaseFormView, public IVisitorOwnerView {
  DECLARE_DYNCREATE(ClientInstrumentVoucherView)

 public:
  using Voucher = boost::shared_ptr<InstrumentVoucher>;
  enum : UINT {
    kTemplate = 11599,
    kList = 11189,
    kFromPicker = 1213,
    kToPicker = 1215,
    kRequestButton = 1218,
    kCancelCommand = 11190,
  };

  ClientInstrumentVoucherView();
  ~ClientInstrumentVoucherView() override;

  void OnInitialUpdate() override;
  void InitRegAndReq() override;
  void UnRegAndReq() override;
  void SetLang(int lang) override;
  void GetVistors(std::vector<void*>& visitors) override;

  void GetValueAtText(const Voucher& voucher, int column, CString& text) const;
  Voucher GetVoucherAt(int row) const;
  // The first selected row's voucher, or an empty pointer.
  Voucher GetSelectedVoucher() const;
  void OnVoucherListData(boost::shared_ptr<InstruemtVoucherContain> vouchers);
  void OnVoucherPush(Voucher voucher);
  // The row menu: the cancel item, only for a pending voucher.
  void BuildMenu(CMenu& menu) const;

  CMultipurposeGridListCtrl& GetListForTesting() { return m_wndList; }
  CDateTimeCtrl& GetFromPickerForTesting() { return m_FromPicker; }
  CDateTimeCtrl& GetToPickerForTesting() { return m_ToPicker; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSize(UINT nType, int cx, int cy);
  void OnBnClickedRequest();
  void OnNMRClickList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnCancelVoucher();

  DECLARE_MESSAGE_MAP()

 private:
  using GridMode = CVoucherGridMode<InstruemtVoucherContain>;

  void InitListCtrl();
  void DoSetLang();
  void LimitPickers();
  std::string CurrentAccount() const;

  CMultipurposeGridListCtrl m_wndList;
  // Shared so that the GRID thread, which may be in one of its tasks when the window goes,
  // frees it after that task.
  boost::shared_ptr<GridMode> m_pGridMode;
  std::unique_ptr<InstrumentVoucherApprovalMode> m_pMode;
  CDateTimeCtrl m_FromPicker;
  CDateTimeCtrl m_ToPicker;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_INSTRUMENT_VOUCHER_CLIENT_INSTRUMENT_VOUCHER_VIEW_H_
