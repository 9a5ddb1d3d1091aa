// CCreateCoverBox: asks how much of a sold stock-option call to cover with stock the account
// holds. It asks the server for the shares free to cover (CLIENT_COVERCALL_QUERYAVAILABLE),
// holds the entry to those and to the position's quantity, and ends with OK and the chosen
// quantity; the caller sends the cover itself. It closes through the safe-close chain, so a
// reply still on its way never reaches a closed dialog. UI thread; the reply on the API
// thread hands its work back to the UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_CREATE_COVER_BOX_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_CREATE_COVER_BOX_H_

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"

#include <string>

class CAPITrait;

class CCreateCoverBox : public CDialog {
  DECLARE_DYNAMIC(CCreateCoverBox)

 public:
  static constexpr UINT kTemplate = 11585;
  static constexpr UINT kTitle = 11608;
  static constexpr UINT kAvailable = 11609;
  static constexpr UINT kQuantityLabel = 11610;
  static constexpr UINT kQuantityEdit = 11611;
  static constexpr UINT kSpin = 11612;
  static constexpr UINT kCancelButton = 11613;
  static constexpr UINT kApplyButton = 11614;
  static constexpr UINT kNetPosition = 11623;
  static constexpr UINT kRefusedText = 11621;
  static constexpr UINT kRefusedTitle = 11624;
  static constexpr UINT kCloseMessage = WM_USER + 1000;

  CCreateCoverBox(CWnd* parent, int topmost);
  ~CCreateCoverBox() override;

  void SetTitle(const CString& text) { m_strTitle = text; }
  void SetAvailableFormat(const CString& text) { m_strAvailableFormat = text; }
  void SetNetPositionText(const CString& text) { m_strNetPosition = text; }
  void SetSymbol(const CString& symbol) { m_strSymbol = symbol; }
  void SetPositionQty(int quantity) { m_nPositionQty = quantity; }
  int GetCoverQty() const { return m_nCoverQty; }
  int GetAllowedMaximum() const { return m_nAllowedMax; }
  // Whether the available shares' answer has come.
  bool IsAnswered() const { return m_bAnswered; }

  // API thread: the available shares' reply; an error reply throws CAPIException.
  void OnQueryAvailable(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  // UI thread: what the reply leaves.
  void ApplyAvailable(int available);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  LRESULT OnCloseMessage(WPARAM wParam, LPARAM lParam);
  void OnDeltaposSpin(NMHDR* pNMHDR, LRESULT* pResult);
  LRESULT OnNcHitTest(CPoint point);
  void OnPaint();
  void OnNcDestroy();
  void OnApply();

  DECLARE_MESSAGE_MAP()

 private:
  void SafeClose(int ok);
  void ReadQuantity();
  void SetAvailableText(int available);

  CString m_strTitle;
  CString m_strAvailableFormat;
  CString m_strNetPosition;
  CString m_strSymbol;
  CFont m_TitleFont;
  CFont m_LabelFonts[3];
  int m_bTopmost;
  int m_nCoverQty = 0;
  int m_nPositionQty = 0;
  int m_nAllowedMax = 0;
  bool m_bClosing = false;
  bool m_bAnswered = false;
};

// The cover of one lot that the dialog's OK asks for.
struct CoverLot {
  std::string account;
  std::string order_no;
  std::string trade_no;
  std::string symbol;
  int quantity = 0;
};

// Sends the cover of `lot` (CLIENT_COVERCALL_REQUESTCREATE, from the terminal, requested by
// the signed-on user) with `owner` as its visitor; an error reply throws CAPIException. A key
// too long for its field would name another record: nothing is sent and the answer is false.
// UI thread.
bool RequestCoverCreate(const CoverLot& lot, void* owner);

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_CREATE_COVER_BOX_H_
