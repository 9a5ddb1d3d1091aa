// CTodayOrderDetails: the modal dialog of everything the server keeps about one order. Two
// one-row lists of the order itself at the top, then the amendment, market-making, fill and
// split records, each under a coloured band with a toggle that opens or closes its section
// (one toggle serves the fills and the splits, which sit side by side). A credit section
// exists but stays hidden.
//
// It asks for the order (SIMPLE_ORDER_DETAIL_LIST), looks up the symbol's price format,
// fills the order's lists, then asks for the fills, the amendments, the market-making record
// (a market-making order, when the user's market-making records are on) and the credit
// decisions. Every request carries the order number in a 20-character field: a longer
// number would name another order once cut, so nothing is asked and the dialog stays empty.
// It registers no push: what it shows is what the server held when it opened.
//
// Reply handlers run on the API thread and only copy rows; the closures they hand back fill
// the lists on the UI thread. The order's lists are filled on the UI thread before any
// record request goes. OK and Cancel close through the safe-close chain, so no reply
// reaches a closed dialog.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_ORDER_DETAILS_TODAY_ORDER_DETAILS_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_ORDER_DETAILS_TODAY_ORDER_DETAILS_H_

#include <memory>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "account/client_info/credit_reasons_edit.h"
#include "account/order_details/order_detail_records.h"
#include "account/order_details/order_details_list.h"
#include "buttonst/button_st.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"

class CAPITrait;

class CTodayOrderDetails : public CDialog {
  DECLARE_DYNAMIC(CTodayOrderDetails)

 public:
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;

  static constexpr UINT kTemplate = 1040;
  static constexpr UINT kCloseMessage = WM_USER + 0x12A;
  // The lists.
  static constexpr UINT kOrderList = 1043;
  static constexpr UINT kOrderList2 = 1059;
  static constexpr UINT kAmendList = 1042;
  static constexpr UINT kMMList = 1676;
  static constexpr UINT kFillList = 1041;
  static constexpr UINT kSplitList = 1047;
  static constexpr UINT kCreditList = 1049;
  static constexpr UINT kCreditReason = 1221;
  // The toggles and the bands.
  static constexpr UINT kAmendToggle = 1375;
  static constexpr UINT kMMToggle = 1677;
  static constexpr UINT kFillToggle = 1379;
  static constexpr UINT kCreditToggle = 1377;
  static constexpr UINT kAmendBand = 1045;
  static constexpr UINT kMMBand = 1675;
  static constexpr UINT kFillBand = 1044;
  static constexpr UINT kSplitBand = 1048;
  static constexpr UINT kCreditBand = 1051;
  static constexpr UINT kCreditBand2 = 1053;
  // The display codes of a part-filled working order and of a fill at several prices.
  static constexpr int kPartFilledCode = 106;
  static constexpr int kSeveralPricesCode = 107;
  // The longest order number a request carries.
  static constexpr int kOrderNoLimit = 20;

  explicit CTodayOrderDetails(CWnd* parent);
  ~CTodayOrderDetails() override;

  void SetOrderNumber(const CString& order_no) { m_strOrderNo = order_no; }
  void SetHistoryFlag(int history) { m_nHistory = history; }
  void SetResourceInstance(HINSTANCE instance) { m_hResInst = instance; }
  void SetAccountText(const CString& account) { m_strAccount = account; }
  void SetSeveralFillPrices(bool several) { m_bSeveralFillPrices = several; }

  // API thread. Error answers of the order, fills, amendments and credit throw
  // CAPIException; one of the market-making record is dropped.
  void OnOrderDetailRsp(const Handle& handle, Closure* closure);
  void OnExecutionListRsp(const Handle& handle, Closure* closure);
  void OnAmendmentListRsp(const Handle& handle, Closure* closure);
  void OnMMListRsp(const Handle& handle, Closure* closure);
  void OnCreditListRsp(const Handle& handle, Closure* closure);
  // The symbol look-up's answer: fills the order's lists on the UI thread, then asks for
  // the records. False, and nothing more, without a symbol.
  bool OnSymbolDetailReady(void* symbol_detail, const std::shared_ptr<const ApiOrderDetailData>& record);

  // UI thread.
  void FillOrderInfo(const ApiOrderDetailData& record);
  void ShowFills(const std::vector<ApiOrderListData>& rows);
  void ShowAmendments(const std::vector<ApiOrderAmendData>& rows);
  void ShowMMRecord(const TagApiOrderMMData& record);
  void ShowCreditRecords(const std::vector<ApiCreditOrderData>& rows);

  // The cells' callbacks.
  int GetSideColorIndex(int row, int column, double& value);
  static int GetStatusCellValue(int row, int column, double& value, void* owner);
  int GetFillSideColorIndex(int row, int column, double& value);

  // The texts of the amendment and credit names, and of a credit row's cells.
  static CString AmendNameText(int index, int language);
  CString CreditStatusText(const ApiCreditOrderData& row, int language) const;
  CString CreditActionText(const ApiCreditOrderData& row, int language) const;
  // The conditions of a trigger order by its trigger type; empty for another type.
  CString ConditionsText(const ApiOrderDetailData& record) const;

  // What the dialog shows.
  COrderDetailsList& List(UINT id);
  int GetStatusCode() const { return m_nStatusCode; }
  bool HasSeveralFillPrices() const { return m_bSeveralFillPrices; }
  bool IsMMEnabled() const { return m_bMMEnabled; }
  int GetPriceDecimals() const { return m_nDecimals; }
  int GetFractionBase() const { return m_nFractionBase; }
  // Posts the close message (wParam `ok`), which ends the modal loop.
  void PostClose(int ok);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  BOOL OnEraseBkgnd(CDC* dc);
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT type);
  void OnSize(UINT type, int cx, int cy);
  LRESULT OnCloseMessage(WPARAM ok, LPARAM);
  void OnAmendToggle();
  void OnCreditToggle();
  void OnFillToggle();
  void OnMMToggle();

  DECLARE_MESSAGE_MAP()

 private:
  void InitListColumns();
  void InitCreditListColumns();
  void InitRecordListColumns();
  void LoadLanguageTexts();
  void SetColumnHeadings();
  void LayoutSections(int cx, int cy);
  void SetSectionHeights();
  void GrowBy(int pixels);
  void ShowControl(UINT id, bool show);
  void PostCloseThroughChain(int ok);
  void RequestRecords();
  template <class HandleType>
  void SendRecordRequest(void (CTodayOrderDetails::*handler)(const Handle&, Closure*));
  CString PriceText(double value, bool show_zero) const;
  CString PairText(const CString& first, const CString& second) const;

  COrderDetailsList m_OrderList, m_OrderList2, m_AmendList, m_MMList, m_FillList, m_SplitList, m_CreditList;
  CCreditReasonsEdit m_CreditReason;
  CButtonST m_AmendToggle, m_MMToggle, m_FillToggle, m_CreditToggle;
  CFont m_LabelFont;

  CString m_strOrderNo;
  CString m_strAccount;
  HINSTANCE m_hResInst = nullptr;
  int m_nStatusCode = -1;
  int m_nSideIndex = -1;
  int m_nDecimals = 2;
  int m_nFractionBase = 0;
  int m_nHistory = 0;
  int m_nTriggerOrder = 0;
  int m_nQueuedTrigger = 0;
  int m_nMMOrder = 0;
  bool m_bMMEnabled = false;
  int m_nAmendOpen = 0;
  int m_nCreditOpen = 0;
  int m_nFillOpen = 1;
  int m_nMMOpen = 0;
  bool m_bSeveralFillPrices = false;
  bool m_bClosing = false;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_ORDER_DETAILS_TODAY_ORDER_DETAILS_H_
