// CDefaultPropertyPage: the options sheet's second page. The order entry panes' defaults:
// the quantity spin step, minimum and maximums, the short keys that cancel, amend,
// acknowledge, inactivate and release an order, the buy and sell submit keys of standard and
// late-trade entry, and the tree, acknowledge, fill information and column width choices.
// Apply refuses repeated short keys and submit keys on the numeric keypad with a message box
// and then stores nothing; otherwise it stores the values and saves the preferences. On the
// UI thread.

#ifndef TORVI_TORVI_INCLUDE_TORVI_OPTIONS_DEFAULT_PROPERTY_PAGE_H_
#define TORVI_TORVI_INCLUDE_TORVI_OPTIONS_DEFAULT_PROPERTY_PAGE_H_

#include "mfc/common_controls.h"
#include "mfc/controls.h"
#include "mfc/hot_key_ctrl.h"
#include "mfc/property_sheet.h"

class CDefaultPropertyPage : public CPropertyPage {
  DECLARE_DYNAMIC(CDefaultPropertyPage)

 public:
  static constexpr UINT kTemplateId = 30182;
  // The quantity edits, in the order of the record's fields.
  static constexpr UINT kQtySpreadEdit = 30315;
  static constexpr UINT kMinimumEdit = 30326;
  static constexpr UINT kMaxStockOptionEdit = 30328;
  static constexpr UINT kMaxHkfEdit = 30329;
  static constexpr UINT kMaxNhkEdit = 30330;
  static constexpr UINT kMinimumSpin = 30429;
  // The order short keys.
  static constexpr UINT kCancelKey = 44203;
  static constexpr UINT kAmendKey = 44205;
  static constexpr UINT kAckKey = 44208;
  static constexpr UINT kInactiveKey = 44204;
  static constexpr UINT kReleaseKey = 44206;
  // The submit keys and the entry radios.
  static constexpr UINT kStandardEntry = 44318;
  static constexpr UINT kBuySubmitKey = 44321;
  static constexpr UINT kSellSubmitKey = 44325;
  static constexpr UINT kLateTradeEntry = 44401;
  static constexpr UINT kLateBuySubmitKey = 1192;
  static constexpr UINT kLateSellSubmitKey = 44324;
  static constexpr UINT kLockBuySell = 44328;
  static constexpr UINT kTreeViewCombo = 30355;
  static constexpr UINT kAckCombo = 30357;
  static constexpr UINT kOrderConfirmCombo = 30354;
  static constexpr UINT kFillInfoCombo = 30356;
  static constexpr UINT kListColumnCombo = 30359;

  CDefaultPropertyPage();
  ~CDefaultPropertyPage() override;

  // False when a check refused the keys; nothing was stored then.
  bool ApplyChanges();
  void RestoreDefaults();
  void RelabelControls();

  // A key text ("37,8") from a hot-key value, and back (0 for an empty or unreadable text).
  static CString KeyText(DWORD hotKey);
  static DWORD HotKeyOf(const CString& text);

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnQtySpreadChange();
  void OnMinimumChange();
  void OnMaxStockOptionChange();
  void OnMaxHkfChange();
  void OnMaxNhkChange();
  void OnStandardEntry();
  void OnLateTradeEntry();
  void OnLockBuySell();
  DECLARE_MESSAGE_MAP()

 private:
  static constexpr int kQtyFields = 5;
  static constexpr int kOrderKeys = 5;
  static constexpr int kSubmitKeys = 4;

  void SetupSpinButtons();
  void LoadFromStore();
  void SetDefaultKeys();
  void EnableSubmitKeys(bool standard, bool late);
  void FillCombos(const int selections[5]);
  void OnQtyChange(int field);
  int QtyValue(int field) const;
  bool StartsWithZero(int field) const;
  // Shows the refusal `text` in a message box; answers false.
  bool Refuse(UINT text);

  CSpinButtonCtrl m_spinQty[kQtyFields];
  CEdit m_edQty[kQtyFields];
  CComboBox m_cbTreeView;
  CComboBox m_cbAcknowledge;
  CComboBox m_cbOrderConfirm;
  CComboBox m_cbFillInfo;
  CComboBox m_cbListColumn;
  CHotKeyCtrl m_hkOrder[kOrderKeys];
  CHotKeyCtrl m_hkSubmit[kSubmitKeys];
  int m_nQty[kQtyFields] = {};
  int m_nStandardEntry = 0;
  int m_nLateTradeEntry = 0;
  bool m_bAdjusting = false;
};

#endif  // TORVI_TORVI_INCLUDE_TORVI_OPTIONS_DEFAULT_PROPERTY_PAGE_H_
