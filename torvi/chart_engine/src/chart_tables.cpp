/*
 * Supplies the translations behind the chart's parameter labels, dialog buttons and indicator
 * names. CChartLang searches the name and label tables by their English column and returns the
 * entry of the current language from the same row, while it reads the button table by row number.
 * An English entry is therefore a key as well as a text: respelling one leaves callers that pass
 * the old spelling untranslated.
 */
#include "chart_engine/chart_lang.h"

namespace chart_engine {

// For example, "%K Slowing" is row 18, so its traditional text is entry 18 * 3 + 1 = 55. The
// search hands each English entry to wcscmp, so none may be null.
const LPCWSTR IndicatorParamNameTable[kIndicatorParamNameRows * kLanguageCount] = {
    u"Source",            u"來源",         u"来源",
    u"Periods",           u"周期",         u"周期",
    u"Volume",            u"成交量",       u"成交量",
    u"Short Term",        u"短期",         u"短期",
    u"Long Term",         u"長期",         u"长期",
    u"Points or Percent", u"點數或百分比", u"点数或百分比",
    u"R2 Scale",          u"R2 比例",      u"R2 比例",
    u"Symbol",            u"產品",         u"产品",
    u"Cycle 1",           u"周期 1",       u"周期 1",
    u"Cycle 2",           u"周期 2",       u"周期 2",
    u"Cycle 3",           u"周期 3",       u"周期 3",
    u"Short Cycle",       u"短周期",       u"短周期",
    u"Long Cycle",        u"長周期",       u"长周期",
    u"Signal Periods",    u"信號周期",     u"信号周期",
    u"Standard Dev",      u"標準差",       u"标准差",
    u"MA Type",           u"MA 類型",      u"MA 类型",
    u"Shift",             u"移動",         u"移动",
    u"%K Periods",        u"%K 周期",      u"%K 周期",
    u"%K Slowing",        u"%K 減緩",      u"%K 减缓",
    u"%D Periods",        u"%D 周期",      u"%D 周期",
};

// The rows follow the order of DialogButton, since no text is compared here: kButtonHelp in
// simplified Chinese is entry 2 * 3 + 2 = 8.
const LPCWSTR DialogButtonTable[kDialogButtonRows * kLanguageCount] = {
    u"Apply",  u"確定", u"确定",
    u"Cancel", u"取消", u"取消",
    u"Help",   u"幫助", u"帮助",
};

// Whole names are compared, so "MACD" does not match "MACD Histogram". The tests address rows 11
// and 15 by number, and a row inserted above them shifts both.
const LPCWSTR IndicatorNameTable[kIndicatorNameRows * kLanguageCount] = {
    u"Simple Moving Average",       u"簡單移動平均線(SMA)",  u"简单移动平均线(SMA)",
    u"Weighted Moving Average",     u"加權移動平均線(WMA)",  u"加权移动平均线(WMA)",
    u"Exponential Moving Average",  u"指數移動平均線(EMA)",  u"指数移动平均线(EMA)",
    u"Relative Strength Index",     u"相對強弱指數(RSI)",    u"相对强弱指数(RSI)",
    u"Bollinger Bands",             u"布林帶(Bolinger)",     u"布林带(Bolinger)",
    u"On Balance Volume",           u"平衡交易量(OBV)",      u"平衡交易量(OBV)",
    u"MACD",                        u"背馳指數(MACD)",       u"背驰指数(MACD)",
    u"Price ROC",                   u"價格超買超賣(PROC)",   u"价格超买超卖(PROC)",
    u"Williams %R",                 u"威廉 %R",              u"威廉 %R",
    u"Detrended Price Oscillator",  u"區間震盪線(DPO)",      u"区间震荡线(DPO)",
    u"Directional Movement System", u"定向移動線(DX)",       u"定向移动线(DX)",
    u"STARC",                       u"拋物線指標(SAR)",      u"抛物线指标(SAR)",
    u"MACD Histogram",              u"背馳指數直方圖(MACD)", u"背驰指数直方图(MACD)",
    u"Stochastic Oscillator",       u"隨機指標(KDJ)",        u"随机指标(KDJ)",
    u"Money Flow Index",            u"金錢流指標(MFI)",      u"金钱流指标(MFI)",
    u"Volume",                      u"成交量",               u"成交量",
};

}  // namespace chart_engine
