// CConfigData: the user's preferences, one object for the whole process.
//
// Every library reads the preferences through GetInstance() and the accessors below; the main
// program loads them at start-up, and the options sheet, the ribbon and the sign-on dialog change
// them and write them back with SavePreferenceInfo. Setters change memory only.
//
// The object takes no lock: preferences are changed on the UI thread, and readers on other
// threads see whatever was last stored. GetInstance itself is safe to call from any thread.
//
// The file is "PreferenceConfiguration.xml" in the Config folder, a sibling of the program's
// folder, written in UTF-8 with the pages "General", "DefautlValue", "Display" and "Advance".
// A missing file is created with the values in force; a file that cannot be parsed is renamed
// aside (never read in part) and the values in force stay, so the next save writes a good one.

#ifndef TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_CONFIG_DATA_H_
#define TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_CONFIG_DATA_H_

#include <string>

#include "mfc/c_string.h"
#include "win32/types.h"

class COleDateTime;
class CTime;
template <class Char>
class BasicMarkup;
using CMarkupW = BasicMarkup<char16_t>;

namespace config_store_internal {
struct PreferencePages;
}

// The "DefautlValue" record. Other libraries write its fields by position, so the layout is
// fixed: UTF-16 texts of the given widths (terminating zero included), one after another.
// The fields named *Text* are carried for their users only; the store neither saves nor reads
// them.
struct sDefauleValueInfo {
  WCHAR SetQtySpreadValue[9];
  WCHAR SetMinimumValue[9];
  WCHAR SetMaximumValue[9];
  WCHAR SetMaximumValueHKF[9];
  WCHAR SetMaximumValueNHK[9];
  WCHAR DigitText1[2];
  WCHAR DigitText2[2];
  WCHAR DigitText3[2];
  WCHAR DigitText4[2];
  WCHAR DigitText5[2];
  // Hot keys: the virtual-key code, a comma and the modifier flags (1 Shift, 2 Ctrl, 4 Alt).
  WCHAR SetBuySubmit[20];
  WCHAR SetSellSubmit[20];
  WCHAR SetLateBuySubmit[20];
  WCHAR SetLateSellSubmit[20];
  WCHAR EnableText1[20];
  WCHAR EnableText2[20];
  WCHAR EnableText3[20];
  WCHAR ExpandText[20];
  WCHAR ShowHideText[20];

  // Zero-fills the record, then writes the defaults ("1", "1", "100", ..., "0,0", "Enable").
  sDefauleValueInfo();
};
static_assert(sizeof(sDefauleValueInfo) == 235 * sizeof(WCHAR));

// Sixteen words kept for the callers; the store gives them no meaning and does not save them.
struct sAdvanceInfo {
  DWORD Words[16] = {};
};
static_assert(sizeof(sAdvanceInfo) == 16 * 4);

class CConfigData {
 public:
  // Codes of the trading records whose display texts the Get...String operations give; the
  // values are the records' integer codes, and a code without a text gives an empty one.
  enum BuySellType : int {};
  enum CallPutType : int {};
  enum InputChannelType : int {};
  enum OpenCloseType : int {};
  enum BankChequeType : int {};
  enum WaitingDoneStandby : int {};
  enum DepositWithdraw : int {};
  enum MulitPartiallyFilled : int {};
  enum YesNoByLateTradeALL : int {};
  enum ShowHideType : int {};
  enum CancellAmendType : int {};
  enum YESNOTYPE : int {};
  enum ViewType : int {};
  enum DownLoadType : int {};
  enum UPDOWNTYPE : int {};

  // The one object, built with the defaults on first use and destroyed at process exit.
  static CConfigData* GetInstance();

  // Defaults only; the file is read by LoadPreferenceInfo.
  CConfigData();
  CConfigData(const CConfigData&);
  CConfigData& operator=(const CConfigData&);
  virtual ~CConfigData();

  // --- The preferences file -------------------------------------------------------------

  // Overlays the file on the members. 0 when there was no readable file: the four submit hot
  // keys then take their defaults (37, 39, 97, 99) and everything else stays; a missing file
  // is created, a malformed one renamed aside. 1 otherwise (also for a file without the root
  // "Preference", which changes nothing).
  int LoadPreferenceInfo();
  // Writes all four pages, creating the Config folder first. Failures are logged only.
  void SavePreferenceInfo();
  // The full path of `fileName` in the Config folder; always 1.
  int GetFullCfgFileName(LPCTSTR fileName, CString& fullPath) const;
  // Creates the Config folder (one level) when it is missing.
  void SetPath() const;

  // The record itself: callers write its texts, then SavePreferenceInfo and
  // LoadPreferenceInfo derive the quantities and hot keys from them.
  sDefauleValueInfo& GetDefValInfo() { return m_DefValInfo; }
  sDefauleValueInfo GetDefaultValueInfo() const { return m_DefValInfo; }
  // Replaces the record and derives the quantity limits and the nine hot keys from it (an
  // empty hot-key text gives 0, 0 here).
  void SetDefaultValueInfo(sDefauleValueInfo info);
  sAdvanceInfo GetAdvanceInfo() const { return m_AdvanceInfo; }
  void SetAdvanceInfo(sAdvanceInfo info) { m_AdvanceInfo = info; }

  // --- Page "General" -------------------------------------------------------------------

  // 0 English, 1 traditional Chinese, 2 simplified Chinese.
  void SetLangue(int language) { m_nLanguage = language; }
  int GetLangue() const { return m_nLanguage; }
  // 0 year-month-day, 1 day-month-year, 2 month-day-year.
  void SetDateFormat(int format) { m_nDateFormat = format; }
  int GetDateFormatW() const { return m_nDateFormat; }
  // 0 24-hour clock, 1 12-hour clock.
  void SetTimeFormat(int format) { m_nTimeFormat = format; }
  int GetTimeFormatW() const { return m_nTimeFormat; }
  // The stored 0 means "on" for these two; the Is... forms answer the question.
  void SetEnablePriceSubMenuPopup(int value) { m_nEnablePriceSubMenuPopup = value; }
  int GetEnablePriceSubMenuPopup() const { return m_nEnablePriceSubMenuPopup; }
  int IsEnablePriceSubMenuPopup() const { return m_nEnablePriceSubMenuPopup == 0 ? 1 : 0; }
  void SetOrderConfimationDlgDefaultOption(int value) { m_nOrderConfimationDefaultOption = value; }
  int GetOrderConfimationDlgDefaultOption() const { return m_nOrderConfimationDefaultOption; }
  int IsOrderConfirmationDlgDefaultOption() const { return m_nOrderConfimationDefaultOption == 0 ? 1 : 0; }

  void SetEnableFilledOrderSound(int on) { m_nEnableFilledOrderSound = on; }
  int GetEnableFilterOrderSound() const { return m_nEnableFilledOrderSound; }
  void SetEnableQueueOrderSound(int on) { m_nEnableQueueOrderSound = on; }
  int GetEnableQueueOrderSound() const { return m_nEnableQueueOrderSound; }
  void SetEnableCancelledOrderSound(int on) { m_nEnableCancelledOrderSound = on; }
  int GetEnableCancelledOrderSound() const { return m_nEnableCancelledOrderSound; }
  void SetEnableApprovalledOrderSound(int on) { m_nEnableApprovalledOrderSound = on; }
  int GetEnableApprovalledOrderSound() const { return m_nEnableApprovalledOrderSound; }
  void SetEnableCreditNewOrderSound(int on) { m_nEnableCreditNewOrderSound = on; }
  int GetEnableCreditNewOrderSound() const { return m_nEnableCreditNewOrderSound; }
  void SetEnableRejectOrderSound(int on) { m_nEnableRejectOrderSound = on; }
  int GetEnableRejectOrderSound() const { return m_nEnableRejectOrderSound; }
  void SetEnableAmendOrderSound(int on) { m_nEnableAmendOrderSound = on; }
  int GetEnableAmendOrderSound() const { return m_nEnableAmendOrderSound; }
  void SetEnableEventAlertSound(int on) { m_nEnableEventAlertSound = on; }
  int GetEnableEventAlertSound() const { return m_nEnableEventAlertSound; }
  void SetEnableAlertPriceSound(int on) { m_nEnableAlertPriceSound = on; }
  int GetEnableAlertPriceSound() const { return m_nEnableAlertPriceSound; }

  // A path without a "\" names a file in the sound folder (GetSoundDir).
  void SetFilledOrderSoundPath(CString path) { m_strFilledOrderSoundPath = path; }
  const CString& GetFilledOrderSoundPath() const { return m_strFilledOrderSoundPath; }
  void SetQueueOrderSoundPath(CString path) { m_strQueueOrderSoundPath = path; }
  const CString& GetQueueOrderSoundPath() const { return m_strQueueOrderSoundPath; }
  void SetCancelledOrderSoundPath(CString path) { m_strCancelledOrderSoundPath = path; }
  const CString& GetCancelledOrderSoundPath() const { return m_strCancelledOrderSoundPath; }
  void SetApprovalledOrderSoundPath(CString path) { m_strApprovalledOrderSoundPath = path; }
  const CString& GetApprovalledOrderSoundPath() const { return m_strApprovalledOrderSoundPath; }
  void SetCreditNewOrderSoundPath(CString path) { m_strCreditNewOrderSoundPath = path; }
  const CString& GetCreditNewOrderSoundPath() const { return m_strCreditNewOrderSoundPath; }
  void SetRejectSoundPath(CString path) { m_strRejectOrderSoundPath = path; }
  const CString& GetRejectOrderSoundPath() const { return m_strRejectOrderSoundPath; }
  // The amended-order sound path, despite the name.
  void SetCreditAmendSoundPath(CString path) { m_strAmendOrderSoundPath = path; }
  const CString& GetAmendOrderSoundPath() const { return m_strAmendOrderSoundPath; }
  void SetEventAlertSoundPath(CString path) { m_strEventAlertSoundPath = path; }
  const CString& GetEventAlertSoundPath() const { return m_strEventAlertSoundPath; }
  void SetAlertPriceSoundPath(CString path) { m_strAlertPriceSoundPath = path; }
  const CString& GetAlertPriceSoundPath() const { return m_strAlertPriceSoundPath; }

  void SetEventAlertDisplayTimeInterval(int index) { m_nEventAlertDisplayTimeInterval = index; }
  int GetEventAlertDisplayTimeInterval() const { return m_nEventAlertDisplayTimeInterval; }
  void SetUnderlyingDatafeedDisplayTimeInterval(int index) { m_nUnderlyingDataFeedDisplayTimeInterval = index; }
  int GetUnderlyingDeatafeedDisplayTimeInterval() const { return m_nUnderlyingDataFeedDisplayTimeInterval; }
  int IsUnderlyingDeatafeedDisplayTimeInterval() const { return m_nUnderlyingDataFeedDisplayTimeInterval; }

  // --- Page "DefautlValue" --------------------------------------------------------------

  // The five action hot keys as texts (key code, comma, modifier flags).
  void SetCancellOrderEdit(CString text) { m_strCancelOrderEdit = text; }
  CString GetCancellOrderEdit() const { return m_strCancelOrderEdit; }
  void SetInactiveOrderEdit(CString text) { m_strInactiveOrderEdit = text; }
  CString GetInactiveOrderEdit() const { return m_strInactiveOrderEdit; }
  void SetAmendOrderEdit(CString text) { m_strAmendOrderEdit = text; }
  CString GetAmendOrderEdit() const { return m_strAmendOrderEdit; }
  void SetReleaseOrderEdit(CString text) { m_strReleaseOrderEdit = text; }
  CString GetReleaseOrderEdit() const { return m_strReleaseOrderEdit; }
  void SetAckOrderEdit(CString text) { m_strAckOrderEdit = text; }
  CString GetAckOrderEdit() const { return m_strAckOrderEdit; }

  // Combo indexes of the options sheet; 0 is the "on" entry of each.
  void SetOrderCom(int index) { m_nOrderConfirmation = index; }
  int GetOrderCom() const { return m_nOrderConfirmation; }
  bool EnableOrderConfirmation() const { return m_nOrderConfirmation == 0; }
  void SetFillCom(int index) { m_nFillInformation = index; }
  int GetFillCom() const { return m_nFillInformation; }
  int IsFillInfo() const { return m_nFillInformation == 0 ? 1 : 0; }
  void SetTreeView(int index) { m_nTreeViewStatus = index; }
  int GetTreeView() const { return m_nTreeViewStatus; }
  int IsTreeExpand() const { return m_nTreeViewStatus == 1 ? 1 : 0; }
  void SetAskCom(int index) { m_nAcknowledgeStatus = index; }
  int GetAckClo() const { return m_nAcknowledgeStatus; }
  void SetListCol(int index) { m_nListBoxColumn = index; }
  int GetListClo() const { return m_nListBoxColumn; }
  int IsFitCol() const { return m_nListBoxColumn == 0 ? 1 : 0; }

  // Non-zero switches the standard (late-trade) submit hot keys off.
  void SetEnableStrandard(int off) { m_nStandardOrderOff = off; }
  int GetEnableStrandard() const { return m_nStandardOrderOff; }
  void SetEnableLateTrade(int off) { m_nLateTradeOrderOff = off; }
  int GetEnableLateTrade() const { return m_nLateTradeOrderOff; }

  // Derived from the record's quantity texts. The overall maximum is the smallest of the three
  // maxima (100 with the defaults).
  int GetQtySpread() const { return m_nQtySpread; }
  int GetMinQty() const { return m_nMinQty; }
  int GetMaxQty() const { return m_nMaxQty; }
  int GetMaxQtyHKF() const { return m_nMaxQtyHKF; }
  int GetMaxQtyNHK() const { return m_nMaxQtyNHK; }
  int GetMaxQtyStockOption() const { return m_nMaxQtyStockOption; }

  // The nine hot keys, parsed from their texts.
  WORD GetBuyVirtualKeyCode() const { return m_buyKey.keyCode; }
  WORD GetBuyModifiers() const { return m_buyKey.modifiers; }
  WORD GetSellVirtualKeyCode() const { return m_sellKey.keyCode; }
  WORD GetSellModifiers() const { return m_sellKey.modifiers; }
  WORD GetLateBuyVirtualKeyCode() const { return m_lateBuyKey.keyCode; }
  WORD GetLateBuyModifiers() const { return m_lateBuyKey.modifiers; }
  WORD GetLateSellVirtualKeyCode() const { return m_lateSellKey.keyCode; }
  WORD GetLateSellModifiers() const { return m_lateSellKey.modifiers; }
  WORD GetCancellVirtualKeyCode() const { return m_cancelKey.keyCode; }
  WORD GetCancellModifiers() const { return m_cancelKey.modifiers; }
  WORD GetInactiveVirtualKeyCode() const { return m_inactiveKey.keyCode; }
  WORD GetInactiveModifiers() const { return m_inactiveKey.modifiers; }
  WORD GetAmendVirtualKeyCode() const { return m_amendKey.keyCode; }
  WORD GetAmendModifiers() const { return m_amendKey.modifiers; }
  WORD GetReleaseVirtualKeyCode() const { return m_releaseKey.keyCode; }
  WORD GetReleaseModifiers() const { return m_releaseKey.modifiers; }
  WORD GetAckVirtualKeyCode() const { return m_ackKey.keyCode; }
  WORD GetAckModifiers() const { return m_ackKey.modifiers; }

  // Fixed action keys (numeric pad 5 to 9).
  unsigned GetCancelOrderSK() const { return m_nCancelOrderSK; }
  unsigned GetAmendOrderSK() const { return m_nAmendOrderSK; }
  unsigned GetAckOrderSK() const { return m_nAckOrderSK; }
  unsigned GetInactiveOrderSK() const { return m_nInactiveOrderSK; }
  unsigned GetReleaseOrderSK() const { return m_nReleaseOrderSK; }
  int IsAckShow() const { return m_nAckShow; }

  // --- Page "Display" -------------------------------------------------------------------

  void SetFontSize(int size) { m_nFontSize = size; }
  int GetFontSize() const { return m_nFontSize; }
  // A percentage text such as "85%"; read through GetFontSizeString and GetFontIncrement.
  void SetFontSizeString(CString& text) { m_strFontSize = text; }
  void SetValueFont(const CString& name) { m_strValueFont = name; }
  const CString& GetValueFont() const { return m_strValueFont; }
  void SetListFont(const CString& name) { m_strListFont = name; }
  const CString& GetListFont() const { return m_strListFont; }
  void SetSkinType(int skin) { m_nSkin = skin; }
  int GetSkinType() const { return m_nSkin; }

  // 0: rising prices green and falling red; any other value swaps them.
  void SetPriceUpOrDownColor(int scheme) { m_nPriceUpOrDownColor = scheme; }
  int GetPriceUpOrDownColor() const { return m_nPriceUpOrDownColor; }
  COLORREF GetPriceUpColor() const { return m_nPriceUpOrDownColor ? kRed : kGreen; }
  COLORREF GetPriceDownColor() const { return m_nPriceUpOrDownColor ? kGreen : kRed; }

  // The stored check states run opposite to the questions the order panes ask.
  void SetEnableTPlusByDefault(int checked) { m_bCheckT1 = checked != 0; }
  bool EnableTPlusByDefault() const { return !m_bCheckT1; }
  void SetCheckConfirm(int checked) { m_bCheckConfirm = checked != 0; }
  bool IsCheckConfirm() const { return m_bCheckConfirm; }
  bool EnableEnterOrderConfirmationByDefault() const { return !m_bCheckConfirm; }
  // Stores the inverse, so IsColFilter answers whether the last argument was non-zero.
  void SetColFilter(int on) { m_bColFilter = on == 0; }
  bool IsColFilter() const { return !m_bColFilter; }
  void EnableUserTypeForEnterStockOptionOrder(bool allowed) { m_bUserType = allowed; }
  bool EnableUserTypeForEnterStockOptionOrder() const { return m_bUserType; }

  // --- Page "Advance" -------------------------------------------------------------------

  // The time-out seconds, under the name the network status goes by.
  void SetNetWorkStatus(int seconds) { m_nTimeOutSeconds = seconds; }
  int GetNetWorkStatus() const { return m_nTimeOutSeconds; }
  // 0 decimal display of prices, otherwise fraction display.
  void SetPriceShowType(int type) { m_nPriceShowType = type; }
  int GetPriceShowType() const { return m_nPriceShowType; }

  // --- Held for the run only ------------------------------------------------------------

  // 1 means MDI child windows instead of docked panes.
  void SetUIStyle(int style) { m_nUIStyle = style; }
  int GetUIStyle() const { return m_nUIStyle; }
  bool IsMDIEnable() const { return m_nUIStyle == 1; }
  void SetClickFlag(int flag) { m_nClickFlag = flag; }
  int GetClickFlag() const { return m_nClickFlag; }
  void SetAckCurSelOrder(int selection) { m_nAckCurSelOrder = selection; }
  int IsAckCurSelOrder() const { return m_nAckCurSelOrder; }
  void SetAckOrderHiddenStatus(int status) { m_nAckOrderHiddenStatus = status; }
  int GetAckOrderHiddenStatus() const { return m_nAckOrderHiddenStatus; }
  void SetProxyUseStatus(int used) { m_nProxyUseStatus = used; }
  int IsProxyUsed() const { return m_nProxyUseStatus; }
  void SetCurProxyType(CString& type) { m_strCurProxyType = type; }
  CString& GetCurProxyType() { return m_strCurProxyType; }

  // --- Dates, times, prices and quantities ----------------------------------------------

  // Server digit texts (year 4, month 2, day 2, hour 2, minute 2, second 2 digits) in the
  // user's date and time formats. Null, empty or zero texts give an empty text.
  CString SetFormatDate(LPCTSTR digits);
  CString SetFormatTime(LPCTSTR digits);
  CString SetFormatDateTime(LPCTSTR digits);
  // Date-time objects in the user's formats; an object that is not valid gives "".
  CString GetDateStr(const COleDateTime& time) const;
  CString GetTimeStr(const COleDateTime& time) const;
  CString GetDateTimeStr(const COleDateTime& time) const;
  // Writes the text into `text` and returns a copy; any non-zero time format picks AM/PM.
  CString GetFormatDateTimeAMPM(CString& text, CTime& time);

  // The display text of a price: decimal or a whole part and ticks, by the price show type.
  // The no-value marker (the largest double) gives "", as does a price within 1e-7 of 0 when
  // `showZero` is false; `showZero` also groups decimal thousands with ",". Decimal places
  // beyond 0-15 are clamped.
  std::u16string DoubleToFraction(double price, int ticksPerPoint, int decimalPlaces, bool showZero);
  // Reads a price text back: "101 16/32", "101 16" (fraction display), "1,234.5".
  double FractionToDouble(const CString& text);

  // Clamp a quantity between the minimum and a maximum; 1 when it was left unchanged.
  int CheckQty(int& qty);     // the overall maximum
  int CheckQty(int* qty);     // the stock-option maximum
  int CheckQtyHKF(int* qty);  // the maximum for the exchange "HKF"
  int CheckQtyNHK(int* qty);  // the maximum for the exchange "NHK"

  // Both strip every "%" from the stored font size text first. The list font size
  // (percentage / 100 x 85) and the font scale (percentage / 100).
  double GetFontSizeString();
  double GetFontIncrement();

  // --- Code texts and sounds ------------------------------------------------------------

  // Display texts of record codes in the current UI language, from the resource strings.
  CString GetBuySellString(BuySellType code) const;
  CString GetCallPutString(CallPutType code) const;
  CString GetInputChannelString(InputChannelType code) const;
  CString GetOpenCloseString(OpenCloseType code) const;
  CString GetBankChequeString(BankChequeType code) const;
  CString GetWaitingDoneStandbyString(WaitingDoneStandby code) const;
  CString GetDepositWithdrawString(DepositWithdraw code) const;
  CString GetMulitPartiallyString(MulitPartiallyFilled code) const;
  CString GetYNByLateTradeString(YesNoByLateTradeALL code) const;
  CString GetShowHideString(ShowHideType code) const;
  CString GetCancellAendString(CancellAmendType code) const;
  CString GetYesNoString(YESNOTYPE code) const;
  CString GetViewString(ViewType code) const;
  CString GetDownLoadString(DownLoadType code) const;
  CString GetUpDownString(UPDOWNTYPE code) const;

  // Each plays its event's sound file, asynchronously, when the event's switch is on.
  // Nothing is reported: a missing file plays the platform's default sound.
  void PlayOrderFilledSound() const;
  void PlayOrderQueuedSound() const;
  void PlayOrderCancelledSound() const;
  void PlayOrderApprovalledSound() const;
  void PlayCreditOrderSound() const;
  void PlayRejectOrderSound() const;
  void PlayAmendOrderSound() const;
  void PlayAlertPriceSound() const;
  // Always plays "Execute_Partial.wav" from the sound folder.
  void PlayCashOrderSound() const;
  // The Media folder beside the program's folder, ending in "\".
  CString GetSoundDir() const;

  // --- The keyless byte scramble (config_store/byte_scramble.h) -------------------------

  // Scrambles `length` bytes of `source` into `destination` (which may be `source`).
  static void encrypt(const unsigned char* source, unsigned char* destination, int length);
  // Unscrambles `length` bytes into `output`, which ends at the first zero byte of the result.
  static void Decrypt(const unsigned char* scrambled, int length, std::string& output);

 private:
  friend struct config_store_internal::PreferencePages;

  struct HotKey {
    WORD keyCode = 0;
    WORD modifiers = 0;
  };

  static constexpr COLORREF kRed = 255;
  static constexpr COLORREF kGreen = 37632;

  // Run by LoadPreferenceInfo and SavePreferenceInfo, in page order.
  void LoadGeneralPage(CMarkupW& doc);
  void LoadDefaultPage(CMarkupW& doc);
  void LoadDisplayPage(CMarkupW& doc);
  void LoadAdvancePage(CMarkupW& doc);
  void SaveGeneralPage(CMarkupW& doc) const;
  void SaveDefaultPage(CMarkupW& doc) const;
  void SaveDisplayPage(CMarkupW& doc) const;
  void SaveAdvancePage(CMarkupW& doc) const;

  void PlayEventSound(int enabled, const CString& path) const;
  void PlaySoundFile(const CString& path) const;

  int m_nLanguage = 0;
  int m_nEnablePriceSubMenuPopup = 0;
  int m_nOrderConfimationDefaultOption = 0;
  int m_nDateFormat = 0;
  int m_nTimeFormat = 0;
  int m_nEventAlertDisplayTimeInterval = 0;
  int m_nUnderlyingDataFeedDisplayTimeInterval = 0;
  int m_nEnableFilledOrderSound = 0;
  int m_nEnableQueueOrderSound = 0;
  int m_nEnableCancelledOrderSound = 0;
  int m_nEnableApprovalledOrderSound = 0;
  int m_nEnableCreditNewOrderSound = 0;
  int m_nEnableRejectOrderSound = 0;
  int m_nEnableEventAlertSound = 0;
  int m_nEnableAmendOrderSound = 0;
  int m_nEnableAlertPriceSound = 0;
  CString m_strFilledOrderSoundPath;
  CString m_strQueueOrderSoundPath;
  CString m_strCancelledOrderSoundPath;
  CString m_strEventAlertSoundPath;
  CString m_strApprovalledOrderSoundPath;
  CString m_strCreditNewOrderSoundPath;
  CString m_strRejectOrderSoundPath;
  CString m_strAmendOrderSoundPath;
  CString m_strAlertPriceSoundPath;
  sDefauleValueInfo m_DefValInfo;
  sAdvanceInfo m_AdvanceInfo;
  int m_nUIStyle = 1;
  bool m_bCheckT1 = false;
  bool m_bCheckConfirm = true;
  bool m_bColFilter = false;
  bool m_bUserType = false;
  CString m_strCancelOrderEdit;
  CString m_strInactiveOrderEdit;
  CString m_strAmendOrderEdit;
  CString m_strReleaseOrderEdit;
  CString m_strAckOrderEdit;
  int m_nTreeViewStatus = 0;
  int m_nListBoxColumn = 0;
  int m_nAcknowledgeStatus = 0;
  int m_nOrderConfirmation = 0;
  int m_nFillInformation = 0;
  int m_nQtySpread = 1;
  int m_nMaxQtyStockOption = 100;
  int m_nMaxQtyHKF = 100;
  int m_nMaxQtyNHK = 100;
  // The smallest of the three default maxima. Starting from 0 instead would clamp every order
  // quantity to 0 until a preferences file has been read.
  int m_nMaxQty = 100;
  int m_nMinQty = 1;
  int m_nStandardOrderOff = 0;
  int m_nLateTradeOrderOff = 0;
  int m_nAckShow = 1;
  int m_nCancelOrderSK = 101;
  int m_nInactiveOrderSK = 104;
  int m_nAmendOrderSK = 102;
  int m_nReleaseOrderSK = 105;
  int m_nAckOrderSK = 103;
  HotKey m_buyKey;
  HotKey m_sellKey;
  HotKey m_lateBuyKey;
  HotKey m_lateSellKey;
  HotKey m_cancelKey;
  HotKey m_inactiveKey;
  HotKey m_amendKey;
  HotKey m_ackKey;
  HotKey m_releaseKey;
  int m_nFontSize = 9;
  CString m_strFontSize = u"85%";
  CString m_strValueFont;
  CString m_strListFont;
  int m_nPriceUpOrDownColor = 0;
  int m_nSkin = 0;
  int m_nTimeOutSeconds = 269;
  int m_nPriceShowType = 0;
  int m_nClickFlag = 0;
  int m_nAckCurSelOrder = 0;
  int m_nAckOrderHiddenStatus = 0;
  int m_nProxyUseStatus = 0;
  CString m_strCurProxyType;
};

#endif  // TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_CONFIG_DATA_H_
