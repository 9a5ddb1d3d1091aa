// The order module's fixed texts in the three user-interface languages, indexed by the
// language number of CConfigData::GetLangue (0 English, 1 traditional, 2 simplified
// Chinese): the answers YES and NO, the price word of an auction order, the default
// currency, and the names of the trading currencies; and the names under which the module
// keeps dialog positions in the settings store, with their key. Constant tables, any thread;
// the key on the UI thread.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ORDER_TEXTS_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ORDER_TEXTS_H_

#include <array>
#include <cstddef>

#include "mfc/c_string.h"
#include "win32/types.h"

namespace order_ticket {

using LanguageTexts = std::array<LPCWSTR, 3>;

inline constexpr LanguageTexts kYesText = {u"YES", u"是", u"是"};
inline constexpr LanguageTexts kNoText = {u"NO", u"否", u"否"};
inline constexpr LanguageTexts kAuctionPriceText = {u"AO", u"競價", u"竞价"};
inline constexpr LanguageTexts kDefaultCurrencyText = {u"HKD", u"港幣", u"港币"};

// The currency code, as a symbol's details hold it, is the English text.
inline constexpr std::array<LanguageTexts, 9> kCurrencyTexts = {{
    {u"HKD", u"港幣", u"港币"},
    {u"USD", u"美元", u"美元"},
    {u"JPY", u"日圓", u"日圆"},
    {u"EUR", u"歐元", u"欧元"},
    {u"AUD", u"澳元", u"澳元"},
    {u"GBP", u"英鎊", u"英镑"},
    {u"CAD", u"加元", u"加元"},
    {u"YEN", u"日圓", u"日圆"},
    {u"CNY", u"人民幣", u"人民币"},
}};

// The settings store's key postfix and format and the values of the dialog positions.
inline constexpr WCHAR kAdvOrderDlgPostfix[] = u"AdvOrderDlg";
inline constexpr WCHAR kAdvOrderDlgKeyFormat[] = u"%sAdvOrderDlg";
inline constexpr WCHAR kEnterOrderConfirmXPos[] = u"EnterOrderConfirmXPos";
inline constexpr WCHAR kEnterOrderConfirmYPos[] = u"EnterOrderConfirmYPos";
inline constexpr WCHAR kEnterOrderAmendRectPos[] = u"EnterOrderAmendRectPos";

// The settings key of the dialog positions: "<path>AdvOrderDlg", the path being the
// application's own for "AdvOrderDlg".
CString AdvOrderDlgSettingsKey();

// The text of `texts` for `language`; English for a number outside 0 to 2.
LPCWSTR TextInLanguage(const LanguageTexts& texts, int language);
// The currency's text in `language`: the first entry whose code is `code` exactly (case
// counts), or `code` itself when none is.
CString CurrencyText(const CString& code, int language);

}  // namespace order_ticket

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_ORDER_TEXTS_H_
