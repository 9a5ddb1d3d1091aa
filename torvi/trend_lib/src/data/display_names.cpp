#include "trend_lib/data/display_names.h"

namespace {

constexpr const char16_t* kKTypes[] = {
    u"1 Min K-Line",  u"3 Min K-Line", u"5 Min K-Line", u"15 Min K-Line", u"30 Min K-Line",
    u"60 Min K-Line", u"Day K-Line",   u"Week K-Line",  u"Month K-Line",
};

constexpr const char16_t* kMaindataTypes[] = {u"收盘价", u"开盘价", u"平均价"};

// Entry 0 holds the table's own tag.
constexpr const char16_t* kTitles[80] = {
    u"SLHTitles",     u"代码",
    u"名称",          u"日期",
    u"昨收",          u"开盘价",
    u"现价",          u"最高价",
    u"最低价",        u"均价",
    u"涨跌",          u"涨幅%",
    u"震幅%",         u"成交量(手)",
    u"成交额(千元)",  u"外盘",
    u"内盘",          u"五分钟涨幅%",
    u"委比%",         u"委量差",
    u"买价三",        u"买价二",
    u"买价一",        u"卖价一",
    u"卖价二",        u"卖价三",
    u"买量三",        u"买量二",
    u"买量一",        u"卖量一",
    u"卖量二",        u"卖量三",
    u"报表类型",      u"市盈率",
    u"市净率",        u"市销率",
    u"价格净现金比",  u"流通率%",
    u"换手率%",       u"量比",
    u"相对强度",      u"总市值-万",
    u"A股市值-万",    u"B股市值-万",
    u"流动比率",      u"速动比率",
    u"应收账款周率",  u"存货周转率",
    u"主营收入-万",   u"每股净现金",
    u"主营利润率%",   u"净资产收益率%",
    u"上市日期",      u"总股本-万",
    u"A股-万",        u"B股-万",
    u"H股-万",        u"国有股-万",
    u"法人股-万",     u"每股未分利润",
    u"总资产-万",     u"股东权益比%",
    u"长期负债率%",   u"资产负债率%",
    u"每股净资产",    u"调整每股净资产",
    u"每股收益",      u"扣除每股收益",
    u"净利润-万",     u"主营业务利润-万",
    u"利润总额-万",   u"主营利润增长率%",
    u"收入增长率%",   u"总资产增长率%",
    u"年平均收益率%", u"收益标准差%",
    u"β值",           u"夏普风险指数",
    u"行业",          u"省份",
};

struct Description {
  UINT column;
  const char16_t* text;
};

constexpr Description kDescriptions[] = {
    {33, u"每股价格比每股收益"},   {34, u"每股价格比每股净资产"}, {35, u"总市值比主营收入"},
    {36, u"每股价格比每股净现金"}, {40, u"n日内涨幅与跌幅之比"},  {74, u"投资该股票年收益率"},
    {75, u"年收益率的标准差"},     {76, u"表示与大盘相关性"},     {77, u"年收益率比标准差"},
};

// Entry 0 holds the table's own tag.
constexpr const char16_t* kAccelerators[34] = {
    u"ACCENames",
    u"01      热键F1",
    u"02      热键F2",
    u"03      热键F3",
    u"04      热键F4",
    u"05      热键F5",
    u"06      热键F6",
    u"07      热键F7",
    u"08      热键F8",
    u"09      热键F9",
    u"10      热键F10",
    u"1       上A报价",
    u"2       上B报价",
    u"3       深A报价",
    u"4       深B报价",
    u"5       上债报价",
    u"6       深债报价",
    u"61      上A涨跌",
    u"62      上B涨跌",
    u"63      深A涨跌",
    u"64      深B涨跌",
    u"65      上债涨跌",
    u"66      深债涨跌",
    u"71      上证信息",
    u"72      深证信息",
    u"73      券商信息",
    u"81      上A综合",
    u"82      上B综合",
    u"83      深A综合",
    u"84      深B综合",
    u"85      上债综合",
    u"86      深债综合",
    u"LBDK    量比（多空）",
    u"MMLD    买卖力道（涨跌率）",
};

constexpr const char16_t* kDistricts[] = {
    u"澳大利亚", u"阿根廷", u"巴西",     u"加拿大", u"中国", u"丹麦",   u"法国", u"德国",
    u"中国香港", u"印度",   u"意大利",   u"日本",   u"韩国", u"墨西哥", u"挪威", u"新加坡",
    u"西班牙",   u"瑞典",   u"中国台湾", u"英国",   u"美国", u"其他",
};

// Applied in this order, each to what the earlier ones left; "银行业" goes before "银行".
constexpr const char16_t* kChsToEnu[][2] = {
    {u"中国", u" China "},  {u"指数", u" Index "}, {u"上证", u" Shanghai "}, {u"深证", u" Shenzhen "},
    {u"基金", u" Fund "},   {u"国债", u" Bond "},  {u"债券", u" Bond "},     {u"转债", u" Convertible Bond "},
    {u"银行业", u" Bank "}, {u"银行", u" Bank "},  {u"其他", u" Other "},
};

constexpr int kAcceleratorColumn = 8;

}  // namespace

CTrvString AfxGetKTypeString(int kType) {
  if (kType < 1 || kType > 9) return CTrvString(u"Unknown");
  return CTrvString(kKTypes[kType - 1]);
}

CTrvString AfxGetMaindataTypeString(int maindataType) {
  if (maindataType < 1 || maindataType > 3) return CTrvString(u"未知");
  return CTrvString(kMaindataTypes[maindataType - 1]);
}

CTrvString AfxGetSLHTitle(UINT column) {
  if (column < 1 || column > 79) return CTrvString();
  return CTrvString(kTitles[column]);
}

CTrvString AfxGetSLHDescript(UINT column) {
  for (const Description& d : kDescriptions) {
    if (d.column == column) return CTrvString(d.text);
  }
  return CTrvString();
}

CTrvString AfxGetAccelerator(UINT key, int charLeft) {
  if (key < 1 || key > 33) return CTrvString();
  const CTrvString text(kAccelerators[key]);
  const int blank = text.Find(u' ');
  if (charLeft == kAcceleratorColumn || blank < 0) return text;
  return text.Left(blank) + text.Mid(kAcceleratorColumn);
}

void AfxGetAllDistrict(CTrvStringArray& districts) {
  districts.SetSize(0, 30);
  for (const char16_t* district : kDistricts) districts.Add(district);
}

CTrvString AfxFaintlyChsToEnu(const char* chinese) {
  CTrvString text(chinese);
  for (const auto& [term, english] : kChsToEnu) text.Replace(term, english);
  text.TrimLeft();
  text.TrimRight();
  return text;
}
