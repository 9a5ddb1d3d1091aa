// CEventInformationDlg: the small modeless pop-up (template 11594) that tells the user about
// order events as they happen. Each pop-up works in one mode (filled, trigger, rejected,
// error or market-maker) and keeps a first-in, first-out queue of that mode's records
// (order_event_records.h). It shows the oldest record as a table of labels and values; OK
// drops it and shows the next, and its caption tells how many more wait. Close hides the
// pop-up and drops every queued record. The whole pop-up drags like a caption.
//
// The records handed to the Add operations belong to the pop-up from then on. The pop-up
// deletes itself when its window is destroyed. The today-order tab makes one per mode for
// each account window; the order enquiry library makes its own through
// CreateEventInformationDlg. On the UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_EVENT_INFORMATION_DLG_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_EVENT_INFORMATION_DLG_H_

#include <deque>
#include <memory>

#include "buttonst/button_st.h"
#include "mfc/c_string.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "shared_controls/order_event_records.h"
#include "ui/grid/grid_list_ctrl_ex.h"

class CEventInformationDlg : public CDialog {
  DECLARE_DYNAMIC(CEventInformationDlg)

 public:
  enum Mode { kFilledMode, kTriggerMode, kRejectedMode, kErrorMode, kMarketMakerMode };

  explicit CEventInformationDlg(CWnd* parent = nullptr);
  ~CEventInformationDlg() override;

  // Creates the window, modeless and hidden, from template 11594.
  BOOL Create(CWnd* parent);
  using CDialog::Create;

  // Each sets its mode flag and builds the rows of the mode that results; none set is the
  // filled mode.
  void IsTrigger(bool on);
  void IsRejected(bool on);
  void IsError(bool on);
  void IsMarketMaker(bool on);
  Mode GetMode() const;

  // Appends the record to its queue and updates the OK caption; the shown record stays. A
  // null record is ignored.
  void AddFilledInfo(FilledInfo* info);
  void AddTriggerInfo(TriggerInfo* info);
  void AddRejectedInfo(RejectedInfo* info);
  void AddErrorInfo(ErrorInfo* info);
  void AddMarketMakerInfo(MarketMakerInfo* info);

  // Shows the mode's oldest record and the pop-up, without activating it; with the
  // preference that sends fills to the communication window instead, the pop-up stays
  // hidden. Nothing while the mode's queue is empty.
  void PopUpWnd();
  // Relabels in `lang` (0 English, 1 traditional, 2 simplified Chinese; another value is 0).
  void SetLang(int lang);
  // The shown price again, after the user switched between decimals and fractions.
  void UpdatePriceShowType();

  // The records queued in the current mode, the shown one included.
  int GetQueuedCount() const;
  int GetRowCount() const;
  CString GetRowLabel(int row) const;
  CString GetRowValue(int row) const;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void PostNcDestroy() override;

  void OnBnClickedEventNextOk();
  void OnBnClickedEventDetail();
  void OnBnClickedClose();
  void OnClose();
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  LRESULT OnNcHitTest(CPoint point);

  DECLARE_MESSAGE_MAP()

 private:
  void InitList();
  void FitToRows();
  void ShowHead();
  void ShowFilledOrder(const FilledInfo& info);
  void ShowTriggerOrder(const TriggerInfo& info);
  void ShowRejectedOrder(const RejectedInfo& info);
  void ShowErrorOrder(const ErrorInfo& info);
  void ShowMarketMakerOrder(const MarketMakerInfo& info);
  void ShowPriceRows(const CString& account, const CString& order_no, const CString& symbol, double price,
                     int ticks_per_point, int decimals, bool buy);
  void SetValue(int row, const CString& text);
  void ColourBySide(bool buy);
  void ReSetBtnText();
  void ClearData();
  // Removes the mode's head record; false when the queue was empty.
  bool PopHead();
  bool HeadBuy() const;
  bool HeadPrice(double& price, int& ticks_per_point, int& decimals) const;
  int HeadTriggerType() const;

  int m_nLang = 0;
  CButtonST m_btnClose;
  CGridListCtrlEx m_list;
  CFont m_fontTitle;
  bool m_bTrigger = false;
  bool m_bRejected = false;
  bool m_bError = false;
  bool m_bMarketMaker = false;
  // The template's width, before error mode widens the pop-up by half.
  int m_nBaseWidth = 0;

  std::deque<std::unique_ptr<FilledInfo>> m_filled;
  std::deque<std::unique_ptr<TriggerInfo>> m_trigger;
  std::deque<std::unique_ptr<RejectedInfo>> m_rejected;
  std::deque<std::unique_ptr<ErrorInfo>> m_error;
  std::deque<std::unique_ptr<MarketMakerInfo>> m_marketMaker;
};

// The pop-up made by the account library, modeless from template 11594 with `parent`; the
// caller keeps it until the program ends.
CEventInformationDlg* CreateEventInformationDlg(CWnd* parent);

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_EVENT_INFORMATION_DLG_H_
