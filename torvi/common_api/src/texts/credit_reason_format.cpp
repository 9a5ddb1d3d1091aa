#include "common_api/credit_reason_format.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "config_store/res_mgr.h"
#include "texts/res_text.h"
#include "torviapi/format_amount_text.h"
#include "win32/tchar.h"

namespace {

constexpr WCHAR kCheckSeparator[] = u"|";
constexpr WCHAR kTokenSeparator[] = u",";
constexpr WCHAR kCheckTextSeparator[] = u"\r\n-------------\r\n";
constexpr WCHAR kLineEnd[] = u"\r\n";
// More decimals than a double holds add nothing to a price range.
constexpr int kMostRangeDecimals = 15;

// The text of the language resources; the client module's own English text for the staff
// order check, which the language libraries may leave out.
CString Text(UINT id) {
  const CString text = common_api::ResText(id);
  if (!text.IsEmpty() || id != 11100) return text;
  return CString(u"Staff Order Checking");
}

// A language text used as a format: each "%s" takes `argument`, "%%" is "%", and nothing
// else of the text is read as a directive.
CString FormatWithText(const CString& format, const CString& argument) {
  CString result;
  for (int at = 0; at < format.GetLength(); ++at) {
    const WCHAR c = format[at];
    if (c == u'%' && at + 1 < format.GetLength()) {
      const WCHAR next = format[at + 1];
      if (next == u's') {
        result += argument;
        ++at;
        continue;
      }
      if (next == u'%') {
        result += u'%';
        ++at;
        continue;
      }
    }
    result += c;
  }
  return result;
}

struct Item {
  CString type;
  CString value;
};

struct Check {
  int number = 0;
  std::vector<Item> items;

  const Item& ItemAt(std::size_t index) const {
    static const Item kMissing;
    return index < items.size() ? items[index] : kMissing;
  }
  // The value of the first item of `type`; empty when there is none.
  CString ValueOf(LPCWSTR type) const {
    for (const Item& item : items) {
      if (item.type == type) return item.value;
    }
    return CString();
  }
};

double Number(const CString& text) { return _wtof(text); }

std::vector<CString> Tokens(const CString& text, LPCWSTR separators) {
  std::vector<CString> tokens;
  int position = 0;
  for (CString token = text.Tokenize(separators, position); position >= 0;
       token = text.Tokenize(separators, position)) {
    tokens.push_back(token);
  }
  return tokens;
}

Item ItemOf(const CString& token) {
  const int first = token.Find(u':');
  if (first < 0) return Item{CString(), token};
  return Item{token.Left(first), token.Mid(token.ReverseFind(u':') + 1)};
}

Check CheckOf(const CString& text) {
  Check check;
  const std::vector<CString> tokens = Tokens(text, kTokenSeparator);
  if (tokens.empty()) return check;
  const CString& first = tokens[0];
  if (first.Left(4) == u"CID:" && first.GetLength() > 4) {
    const WCHAR* digits = first.GetString() + 4;
    const WCHAR* at = *digits == u'-' || *digits == u'+' ? digits + 1 : digits;
    if (*at >= u'0' && *at <= u'9') check.number = _wtoi(digits);
  }
  for (std::size_t i = 1; i < tokens.size(); ++i) check.items.push_back(ItemOf(tokens[i]));
  return check;
}

std::vector<Check> ChecksOf(const CString& reason) {
  std::vector<Check> checks;
  for (const CString& text : Tokens(reason, kCheckSeparator)) checks.push_back(CheckOf(text));
  return checks;
}

// The number of characters after the last "." of a number's text.
int DecimalsOf(const CString& text) {
  const int point = text.ReverseFind(u'.');
  return point < 0 ? 0 : text.GetLength() - point - 1;
}

// "<Y> - <X>", both with the larger decimal count of the two and thousands separators.
CString PriceRange(const Check& check) {
  const CString low = check.ValueOf(u"Y");
  const CString high = check.ValueOf(u"X");
  const int decimals = std::min(std::max(DecimalsOf(low), DecimalsOf(high)), kMostRangeDecimals);
  CString range;
  range.Format(u"%s - %s", FormatAmountText(Number(low), decimals, true, true).GetString(),
               FormatAmountText(Number(high), decimals, true, true).GetString());
  return range;
}

// The price or percentage limit line of a price check, by type 1.
CString PriceLimit(const Check& check, bool company_one) {
  const Item& limit = check.ItemAt(1);
  CString text;
  if (limit.type == u"1") {
    text = limit.value + Text(11110);
  } else if (limit.type == u"2") {
    text = limit.value + u"%";
    const Item& step = check.ItemAt(2);
    if (company_one && step.type == u"3" && Number(step.value) > 0) text += Text(11122) + step.value + Text(11123);
  } else {
    return text;
  }
  if (company_one) text += Text(11121);
  return text + kLineEnd;
}

CString PriceAndQuantityText(const Check& check) {
  const Item& what = check.ItemAt(0);
  const bool company_one = AfxGetCompanyType() == 1;
  if (what.value == u"NOPRICE" && what.type == u"W") return CString(u"No market price \r\n");
  if (what.value == u"PRICE" && company_one) {
    if (what.type == u"W") return Text(11118) + kLineEnd + Text(11119);
    if (what.type != u"R") return CString();
    return Text(11120) + PriceLimit(check, true) + Text(11116) + PriceRange(check) + kLineEnd + Text(11117);
  }
  if (what.value == u"PRICE") {
    const CString warned = what.type == u"W" || what.type == u"R" ? Text(11106) : CString();
    return warned + Text(11108) + PriceLimit(check, false) + Text(11109) + PriceRange(check);
  }
  if (what.value == u"QTY" && company_one) {
    CString text = FormatWithText(Text(11124), check.ItemAt(1).value) + kLineEnd;
    if (what.type == u"W") text += Text(11119);
    if (what.type == u"R") text += Text(11117);
    return text;
  }
  if (what.value == u"QTY") {
    CString text;
    if (what.type == u"W") text = Text(11111);
    if (what.type == u"R") text = Text(11112);
    return text + Text(11109) + check.ItemAt(1).type + u" - " + check.ItemAt(1).value;
  }
  if (what.value == u"TRIGGERPRICE" && company_one && what.type == u"W") return Text(11125) + kLineEnd + Text(11119);
  return CString();
}

CString Line(LPCWSTR format, double value) {
  CString line;
  line.Format(format, value);
  return line;
}

CString MarginText(const Check& check) {
  double surplus = 0, credit_limit = 0, requirement = 0, margin_limit = 0;
  for (const Item& item : check.items) {
    if (item.type == u"C") surplus = Number(item.value);
    if (item.type == u"L") credit_limit = Number(item.value);
    if (item.type == u"M") requirement = Number(item.value);
    if (item.type == u"X") margin_limit = Number(item.value);
  }
  const double equity = requirement + surplus;
  const double percentage = requirement != 0 ? equity / requirement * 100 : 0;
  const CString requirement_line = Line(u"Margin Requirement:%.2f\r\n", requirement);
  if (margin_limit != 0) return Line(u"Margin Limit:%.2f\r\n", margin_limit) + requirement_line;
  CString text;
  if (surplus != 0) text += Line(u"Margin Shortfall:%.2f\r\n", -surplus);
  text += Line(u"Margin:%.2f%%\r\n", percentage);
  text += Line(u"Client Enquity:%.2f\r\n", equity);
  if (credit_limit != 0) text += Line(u"Credit Limit:%.2f\r\n", credit_limit);
  return text + requirement_line;
}

CString PositionLimitText(const Check& check) {
  const int most = _wtoi(check.ItemAt(1).value);
  const double excess = std::fabs(Number(check.ItemAt(0).value));
  const CString indent(u' ', 20);
  CString text;
  text.Format(u"Position Limit Checking\r\n%sMax:%d\r\n%sExcess:%f", indent.GetString(), most, indent.GetString(),
              excess);
  return text;
}

CString TextOf(const Check& check) {
  switch (check.number) {
    case 2:
      return PriceAndQuantityText(check);
    case 3:
      return MarginText(check);
    case 4:
      return PositionLimitText(check);
    case 5:
      return FormatWithText(Text(11100), CString());
    default:
      return CString();
  }
}

}  // namespace

CCreditReasonFormat* CCreditReasonFormat::GetInstance() {
  static CCreditReasonFormat instance;
  return &instance;
}

CString CCreditReasonFormat::GetCreditReasonStr(const CString& reason) {
  CString text;
  const std::vector<Check> checks = ChecksOf(reason);
  for (std::size_t i = 0; i < checks.size(); ++i) {
    if (i > 0) text += kCheckTextSeparator;
    text += TextOf(checks[i]);
  }
  return text;
}

int CCreditReasonFormat::GetCreditReasonStr(CString reason, ReasonArray& rows) {
  rows.RemoveAll();
  const std::vector<Check> checks = ChecksOf(reason);
  for (std::size_t i = 0; i < checks.size(); ++i) {
    const Check& check = checks[i];
    tagValidReason row;
    row.nReasonCode = check.number;
    row.strReason = TextOf(check);
    if (i + 1 < checks.size()) row.strReason += kLineEnd;
    row.nValue = check.items.size() >= 4 ? _wtoi(check.items[3].value) : 0;
    row.strField = check.ItemAt(0).value;
    rows.Add(row);
  }
  return static_cast<int>(rows.GetSize());
}

void CCreditReasonFormat::GetMarginValue(const CString& reason, double* shortfall, double* ratio) {
  *shortfall = DBL_MAX;
  *ratio = DBL_MAX;
  for (const Check& check : ChecksOf(reason)) {
    if (check.number != 3) continue;
    const double a = Number(check.ItemAt(0).value);
    const double difference = Number(check.ItemAt(2).value) - Number(check.ItemAt(1).value);
    *shortfall = -a;
    *ratio = std::fabs(difference) < DBL_EPSILON ? 0 : (difference + a) / difference;
    return;
  }
}
