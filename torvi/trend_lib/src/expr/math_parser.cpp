/*
 * Calculates an arithmetic expression with a table-driven shift-reduce parser. Parse pushes a
 * start entry in state 0, and then Act looks at the state on top of the stack and the current
 * token to either shift the token or reduce finished entries to one value. NextToken supplies the
 * tokens and turns known variables into plain numbers. Setting m_nErrorCode anywhere ends the
 * loop. Set the text and the variables before Parse, and read the result only if no error is
 * reported; variables survive from one parse to the next.
 */
#include "trend_lib/expr/math_parser.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include "win32/tchar.h"

namespace {

// The 16-bit position cannot address a longer text.
constexpr int kMaxText = 65535;
// Divisors closer to zero than this count as zero, for "/" and MOD alike.
constexpr double kTiny = 1e-6;
// Wider than a double allows: exp(710) passes this bound, overflows, and is caught by the finite
// test at the end of Reduce.
constexpr double kExpLimit = 11356;

// The map holds only a void pointer to this record, so the parser owns it and must delete it
// through ClearVarMap. Lookups go by the map's key; the name here is a copy cut to 63 characters.
struct VarRecord {
  double value;
  WCHAR name[64];
};

bool IsDigit(WCHAR ch) { return ch >= u'0' && ch <= u'9'; }
bool IsLower(WCHAR ch) { return ch >= u'a' && ch <= u'z'; }
// Lets callers skip copying and converting a text that is already in upper case.
bool HasLower(std::u16string_view text) { return std::any_of(text.begin(), text.end(), IsLower); }
bool IsLetter(WCHAR ch) { return (ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z'); }
bool IsInside(double x, double low, double high) { return x >= low && x <= high; }

}  // namespace

CMathParser::CMathParser()
    : m_nPosition(0),
      m_pStack(std::make_unique<token_rec_t[]>(kStackSize)),
      m_nStackTop(-1),
      m_nTokenStart(0),
      m_nTokenLen(0),
      m_pVarMap(std::make_unique<CTrvMapStringToPtr>(10)),
      m_nTokenType(tokenEnd),
      m_nErrorCode(0),
      m_dResult(0) {
  Clear();
}

CMathParser::CMathParser(LPCWSTR text, int varCount) : CMathParser() {
  SetParserString(text);
  InitVarMap(varCount);
}

// The records must go before the map, which knows them only as void pointers and would not free
// them.
CMathParser::~CMathParser() {
  Clear();
  ClearVarMap();
  m_pVarMap.reset();
  m_pStack.reset();
}

// Resets the state of a parse but keeps the text and the variables. CIndex depends on this when it
// evaluates the same expression for stock after stock.
void CMathParser::Clear() {
  m_nStackTop = -1;
  m_nErrorCode = 0;
  m_nTokenLen = 0;
  m_nPosition = 0;
  m_dResult = 0;
}

void CMathParser::SetParserString(LPCWSTR text) {
  Clear();
  m_strInput = text;
}

// Discards all variables, so AddVar comes after it. The table gets 2 * n + 10 slots: 168 for n =
// 79, 30 for n = 10, and never a negative number.
void CMathParser::InitVarMap(int n) {
  ClearVarMap();
  m_pVarMap->InitHashTable(static_cast<UINT>(std::max(0, 2 * n + 10)), FALSE);
}

void CMathParser::ClearVarMap() {
  for (TRVPOSITION at = m_pVarMap->GetStartPosition(); at != nullptr;) {
    CTrvString key;
    void* record = nullptr;
    // Moves the position on before the record is deleted.
    m_pVarMap->GetNextAssoc(at, key, record);
    delete static_cast<VarRecord*>(record);
  }
  m_pVarMap->RemoveAll();
}

// Names are kept in upper case because Parse converts the text to it; a lower-case key would not
// be found. A known name only gets its new value, so repeated loading allocates nothing. An empty
// name is ignored.
void CMathParser::AddVar(double value, LPCWSTR name) {
  if (name == nullptr || name[0] == 0) return;
  CTrvString upper;
  LPCWSTR key = name;
  if (HasLower(name)) {
    upper = name;
    upper.MakeUpper();
    key = upper;
  }
  void* present = nullptr;
  if (m_pVarMap->Lookup(key, present)) {
    static_cast<VarRecord*>(present)->value = value;
    return;
  }
  auto* record = new VarRecord{value, {}};
  // The record starts zeroed and at most 63 of its 64 characters are filled, so the name stays
  // terminated.
  std::copy_n(key, std::min<std::size_t>(wcslen(key), 63), record->name);
  m_pVarMap->SetAt(key, record);
}

// Leaves the value untouched when the name is unknown.
BOOL CMathParser::GetVar(LPCWSTR name, double& value) const {
  if (m_pVarMap->IsEmpty() || name == nullptr || name[0] == 0) return FALSE;
  CTrvString upper;
  if (HasLower(name)) {
    upper = name;
    upper.MakeUpper();
    name = upper;
  }
  void* record = nullptr;
  if (!m_pVarMap->Lookup(name, record)) return FALSE;
  value = static_cast<VarRecord*>(record)->value;
  return TRUE;
}

namespace {

// Expects upper case. Each name here needs its branch in ApplyFunction, which hands back the
// argument unchanged for a name it does not know.
bool IsFunctionName(std::u16string_view name) {
  static constexpr std::u16string_view kFunctions[] = {u"ABS",  u"ATAN", u"COS",   u"EXP", u"LN",   u"ROUND", u"SIN",
                                                       u"SQRT", u"SQR",  u"TRUNC", u"NOT", u"BOOL", u"SGN"};
  return std::find(std::begin(kFunctions), std::end(kFunctions), name) != std::end(kFunctions);
}

}  // namespace

BOOL CMathParser::IsFunc(const CTrvString& name) { return IsFunctionName(name.View()); }

// Copies a stretch of the input as a terminated string, using the caller's buffer up to 63
// characters and the caller's string beyond that. The pointer is good only while both of them
// live.
LPCWSTR CMathParser::TokenText(WCHAR (&room)[64], CTrvString& longer, int first, int end) const {
  const int length = end - first;
  if (length < 64) {
    std::copy_n(static_cast<LPCWSTR>(m_strInput) + first, length, room);
    room[length] = 0;
    return room;
  }
  longer = m_strInput.Mid(first, length);
  return longer;
}

// Reads the name between m_nTokenStart and m_nPosition, so NextToken must move the position past
// the name before asking.
BOOL CMathParser::IsVar(double& value) {
  WCHAR room[64];
  CTrvString longer;
  return GetVar(TokenText(room, longer, m_nTokenStart, m_nPosition), value);
}

// Reads one token ahead and leaves its type in m_nTokenType and its number or function name in
// m_CurrToken. At the end of the text it reports tokenEnd however often it is called.
void CMathParser::NextToken() {
  const int length = m_strInput.GetLength();
  while (m_nPosition < length && m_strInput[m_nPosition] == u' ') ++m_nPosition;
  m_nTokenStart = m_nPosition;
  m_nTokenLen = 0;
  if (m_nPosition >= length) {
    m_nTokenType = tokenEnd;
    return;
  }
  const WCHAR ch = m_strInput[m_nPosition];
  // Assumed until something matches, so the plain returns below report a bad token, which Act
  // turns into an error.
  m_nTokenType = tokenBad;
  if (ch == u'!') {
    m_nTokenType = tokenERR;
    return;
  }
  // A second point ends the number: 1.2.3 reads as 1.2 and then .3, and the parser rejects two
  // numbers in a row.
  if (IsDigit(ch) || ch == u'.') {
    int end = m_nPosition;
    int digits = 0;
    bool point = false;
    for (; end < length; ++end) {
      const WCHAR c = m_strInput[end];
      if (IsDigit(c)) {
        ++digits;
      } else if (c == u'.' && !point) {
        point = true;
      } else {
        break;
      }
    }
    // A point alone is no number.
    if (digits == 0) return;
    // The exponent is an E, an optional sign and up to four digits, so 2E+3 is 2000.
    if (end < length && m_strInput[end] == u'E') {
      ++end;
      if (end < length && (m_strInput[end] == u'+' || m_strInput[end] == u'-')) ++end;
      for (int exponent = 0; exponent < 4 && end < length && IsDigit(m_strInput[end]); ++exponent) ++end;
    }
    // A leading point reads as "0.", which the conversion takes as it stands.
    WCHAR room[64];
    CTrvString longer;
    m_CurrToken.value = _wtof(TokenText(room, longer, m_nPosition, end));
    m_nTokenType = tokenNum;
    m_nTokenLen = static_cast<WORD>(end - m_nPosition);
    m_nPosition = static_cast<WORD>(end);
    return;
  }
  if (IsLetter(ch)) {
    int end = m_nPosition;
    while (end < length && (IsLetter(m_strInput[end]) || IsDigit(m_strInput[end]) || m_strInput[end] == u'_')) ++end;
    const std::u16string_view name = m_strInput.View().substr(m_nPosition, end - m_nPosition);
    m_nPosition = static_cast<WORD>(end);
    // Functions and MOD are tried before variables, so a variable with one of those names would
    // never be reached.
    if (IsFunctionName(name)) {
      m_CurrToken.text = CTrvString(name.data(), static_cast<int>(name.size()));
      m_nTokenType = tokenFunc;
      m_nTokenLen = static_cast<WORD>(name.size());
    } else if (name == u"MOD") {
      m_nTokenType = tokenMODU;
      m_nTokenLen = 3;
    } else if (double value = 0; IsVar(value)) {
      // From here on a variable is indistinguishable from a typed number, which is why the grammar
      // has no token for variables.
      m_CurrToken.value = value;
      m_nTokenType = tokenNum;
      m_nTokenLen = static_cast<WORD>(name.size());
    }
    return;
  }
  // The token type is the index into this string, so the order of the characters must match the
  // values from tokenPlus to tokenCParen.
  static constexpr char16_t kOperators[] = u"+-*/^()";
  for (int type = tokenPlus; type <= tokenCParen; ++type) {
    if (ch != kOperators[type]) continue;
    m_nTokenType = type;
    m_nTokenLen = 1;
    ++m_nPosition;
    return;
  }
}

// Only the start entry comes this way; tokens go through Shift. A full stack sets code 1 instead
// of writing past the end.
void CMathParser::Push(const token_rec_t& token) {
  if (m_nStackTop >= kStackSize - 1) {
    m_nErrorCode = 1;
    return;
  }
  m_pStack[++m_nStackTop] = token;
}

// Stores the current token with its new state, then reads the next one. The order matters, since
// NextToken overwrites m_CurrToken. For an operator the stored value is a leftover that Reduce
// does not read.
void CMathParser::Shift(WORD state) {
  if (m_nStackTop >= kStackSize - 1) {
    m_nErrorCode = 1;
    return;
  }
  // Only a function's entry needs the name; the others keep their slot's old text.
  token_rec_t& entry = m_pStack[++m_nStackTop];
  entry.state = state;
  entry.value = m_CurrToken.value;
  if (state == 11) entry.text = m_CurrToken.text;
  NextToken();
}

// Exact halves go down: 2.5 gives 2 and -2.5 gives -3, while 2.6 gives 3.
double CMathParser::Round(double value) { return std::ceil(value - 0.5); }

// Chooses the state after a reduction from the rule and the state left uncovered on the stack, so
// the rule's entries must be off the stack first. Rules are grouped by how tightly they bind: 1 to
// 3 sums, 4 to 6 products, 7, 8 and 100 powers and MOD, then signed and simple operands. Rule 100
// has to be tested before the last branch, which would take any rule from 13 up.
WORD CMathParser::GotoState(WORD rule) const {
  const WORD t = m_nStackTop >= 0 ? m_pStack[m_nStackTop].state : 0;
  const bool operandStart = t == 0 || t == 9 || t == 20;
  const bool afterOperator = operandStart || (t >= 12 && t <= 16) || t == 40;
  if (rule >= 1 && rule <= 3) {
    if (t == 0) return 1;
    if (t == 9) return 19;
    if (t == 20) return 28;
  } else if (rule >= 4 && rule <= 6) {
    if (operandStart) return 2;
    if (t == 12) return 21;
    if (t == 13) return 22;
  } else if (rule == 7 || rule == 8 || rule == 100) {
    if (operandStart || t == 12 || t == 13) return 3;
    if (t == 14) return 23;
    if (t == 15) return 24;
    if (t == 16) return 25;
    if (t == 40) return 80;
  } else if (rule == 9 || rule == 10) {
    if (afterOperator) return 4;
  } else if (rule == 11 || rule == 12) {
    if (afterOperator) return 6;
    if (t == 5) return 17;
  } else if (rule >= 13) {
    if (afterOperator || t == 5) return 8;
  }
  return rule;
}

// An argument outside a function's range sets code 8 and returns 0, so the caller must check the
// code before using the result.
double CMathParser::ApplyFunction(const CTrvString& name, double x) {
  const auto fail = [this] {
    m_nErrorCode = 8;
    return 0.0;
  };
  if (name == u"ABS") return std::fabs(x);
  if (name == u"ATAN") return std::atan(x);
  if (name == u"COS") return IsInside(x, -9e18, 9e18) ? std::cos(x) : fail();
  if (name == u"EXP") return IsInside(x, -kExpLimit, kExpLimit) ? std::exp(x) : fail();
  // Zero is refused along with negative numbers, as it has no logarithm.
  if (name == u"LN") return x > 0 ? std::log(x) : fail();
  if (name == u"ROUND") return IsInside(x, -1e9, 1e9) ? Round(x) : fail();
  if (name == u"SIN") return IsInside(x, -9e18, 9e18) ? std::sin(x) : fail();
  if (name == u"SQRT") return x >= 0 ? std::sqrt(x) : fail();
  // SQR has always been the square root; a negative argument fails as it does for SQRT.
  if (name == u"SQR") return IsInside(x, 0, 1e246) ? std::sqrt(x) : fail();
  if (name == u"TRUNC") return IsInside(x, -1e9, 1e9) ? std::trunc(x) : fail();
  // NOT and BOOL take anything closer to zero than 0.001 as false: NOT(0.0005) is 1 and
  // BOOL(0.0005) is 0.
  if (name == u"NOT") return (x > -0.001 && x < 0.001) ? 1 : 0;
  if (name == u"BOOL") return (x > -0.001 && x < 0.001) ? 0 : 1;
  // Gives 1 for a positive argument and 0 for zero and negative ones.
  if (name == u"SGN") return x > 0 ? 1 : 0;
  return x;
}

// Replaces the entries of a finished rule by one entry holding its value. Binary operators and
// brackets take three entries, unary minus two, and a function call four: name, bracket, argument,
// bracket. The remaining rules take one and only move its value to the next state. On an error the
// stack is left as it is, since the parse ends there.
void CMathParser::Reduce(WORD rule) {
  int entries = 1;
  if (rule == 1 || rule == 2 || rule == 4 || rule == 5 || rule == 7 || rule == 14 || rule == 100) entries = 3;
  if (rule == 9) entries = 2;
  if (rule == 16) entries = 4;
  if (m_nStackTop + 1 < entries) {
    m_nErrorCode = 4;
    return;
  }
  // The rule's entries, read where they lie: e[0] is the deepest.
  const token_rec_t* e = m_pStack.get() + (m_nStackTop - entries + 1);
  const double a = e[0].value;
  // The right operand: e[2] past the operator, or e[1] for the unary minus.
  const double b = entries >= 3 ? e[2].value : e[entries - 1].value;
  double value = a;
  switch (rule) {
    case 1:
      value = a + b;
      break;
    case 2:
      value = a - b;
      break;
    case 4:
      value = a * b;
      break;
    case 5:
      if (std::fabs(b) < kTiny) {
        m_nErrorCode = 8;
        return;
      }
      value = a / b;
      break;
    case 7: {
      // exp(ln(a) * b): a negative base, and 0 to any power, fall outside the range.
      const double power = a < 0 ? NAN : std::log(a) * b;
      // For a base of 0 the logarithm is minus infinity, and times 0 that is NaN. Neither lies
      // within the bounds, so one test covers these cases as well as a negative base.
      if (!IsInside(power, -kExpLimit, kExpLimit)) {
        m_nErrorCode = 8;
        return;
      }
      value = std::exp(power);
      break;
    }
    case 9:
      value = -b;
      break;
    case 14:
      value = e[1].value;
      break;
    case 16:
      value = ApplyFunction(e[0].text, e[2].value);
      if (m_nErrorCode != 0) return;
      break;
    case 100: {
      // MOD works on rounded operands: 7.5 MOD 2.6 becomes 7 and 3 and gives 1. A divisor of 0.4
      // is not tiny but rounds to 0, so the rounded value needs its own test. The sign follows the
      // left operand: -7 MOD 3 is -1.
      const double divisor = Round(b);
      if (std::fabs(b) < kTiny || divisor == 0) {
        m_nErrorCode = 8;
        return;
      }
      value = std::fmod(Round(a), divisor);
      break;
    }
    default:
      break;
  }
  // A value beyond the doubles (an overflow, or a variable or number that is none) is a
  // calculation error, never a result.
  if (!std::isfinite(value)) {
    m_nErrorCode = 8;
    return;
  }
  // The entries come off first because GotoState reads the state beneath them. The result then
  // takes the slot of e[0], which is why its value was worked out beforehand.
  m_nStackTop -= entries;
  const WORD state = GotoState(rule);
  token_rec_t& result = m_pStack[++m_nStackTop];
  result.state = state;
  result.value = value;
}

// Handles the states in which an operand must begin. A minus is accepted here, so 3--2 is 5, but a
// leading plus is not, and the end of the text gives code 3.
void CMathParser::ActOnOperand() {
  switch (m_nTokenType) {
    case tokenNum:
      return Shift(10);
    case tokenFunc:
      return Shift(11);
    case tokenMinus:
      return Shift(5);
    case tokenOParen:
      return Shift(9);
    case tokenERR:
      m_nErrorCode = 8;
      return;
    default:
      m_nErrorCode = 3;
      return;
  }
}

// Performs one step. For 1+2*3 the 2 is reduced up to state 21, where "*" is shifted and not yet
// added; 2*3 becomes 6 in state 23, state 21 returns, and at the end of the text rule 1 makes 7.
void CMathParser::Act(WORD state) {
  const int token = m_nTokenType;
  switch (state) {
    case 0:
    case 9:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 20:
    case 40:
      return ActOnOperand();
    // A complete sum outside brackets. Parse has already dealt with the end of the text, so
    // anything but plus or minus, such as a stray ")", is an error.
    case 1:
      if (token == tokenPlus) return Shift(12);
      if (token == tokenMinus) return Shift(13);
      m_nErrorCode = 4;
      return;
    case 2:
    case 21:
    case 22:
      // MOD binds as "*" and "/" do, also after a product: 2*7 MOD 3 is (2*7) MOD 3.
      if (token == tokenTimes) return Shift(14);
      if (token == tokenDivide) return Shift(15);
      if (token == tokenMODU) return Shift(40);
      // The three states hold a product at the start of a sum, after a plus and after a minus.
      // Reducing before the next sign is shifted groups from the left: 10-4-3 is 6-3 = 3.
      return Reduce(state == 2 ? 3 : state == 21 ? 1 : 2);
    case 3:
      if (token == tokenMODU) return Shift(40);
      return Reduce(6);
    case 4:
      // Shifting before the power on the left is reduced groups from the right: 2^3^2 is 2^9 =
      // 512.
      if (token == tokenExpo) return Shift(16);
      return Reduce(8);
    case 5:
      if (token == tokenNum) return Shift(10);
      // A bracketed operand of the unary minus is negated: -(2) is -2.
      if (token == tokenOParen) return Shift(9);
      if (token == tokenFunc) return Shift(11);
      // Neither a known name nor a function: the token cannot start the operand.
      m_nErrorCode = token == tokenERR ? 8 : 3;
      return;
    case 6:
      return Reduce(10);
    case 8:
      return Reduce(12);
    case 10:
      return Reduce(15);
    case 11:
      // A function name must be followed by a bracket; "SIN 2" ends with code 5.
      if (token == tokenOParen) return Shift(20);
      m_nErrorCode = 5;
      return;
    case 17:
      return Reduce(9);
    case 19:
    case 28:
      if (token == tokenPlus) return Shift(12);
      if (token == tokenMinus) return Shift(13);
      // State 19 is a sum in plain brackets and 28 one in a function's brackets. They close into
      // different states because 27 drops two brackets while 29 also applies the function. Text
      // that ends before the bracket closes gives code 6.
      if (token == tokenCParen) return Shift(state == 19 ? 27 : 29);
      m_nErrorCode = 6;
      return;
    case 23:
      return Reduce(4);
    case 24:
      return Reduce(5);
    case 25:
      return Reduce(7);
    case 27:
      return Reduce(14);
    case 29:
      return Reduce(16);
    case 80:
      return Reduce(100);
    default:
      m_nErrorCode = 4;
      return;
  }
}

// Can be run again on the same text with new variable values, as it clears the previous result and
// error first. An empty text fails with code 3, since state 0 expects an operand.
void CMathParser::Parse() {
  Clear();
  if (m_strInput.GetLength() > kMaxText) {
    m_nErrorCode = 1;
    return;
  }
  if (HasLower(m_strInput.View())) m_strInput.MakeUpper();
  // The start entry has to be in place before the loop, which reads the top of the stack
  // unchecked; its state 0 expects the first operand.
  Push(token_rec_t{});
  NextToken();
  while (m_nErrorCode == 0) {
    const WORD state = m_pStack[m_nStackTop].state;
    // Only here can a parse succeed: one complete sum on the stack and no text left.
    if (state == 1 && m_nTokenType == tokenEnd) {
      m_dResult = m_pStack[m_nStackTop].value;
      return;
    }
    Act(state);
  }
  // A failed parse reports 0, so the error has to be checked to tell it from a true zero.
  m_dResult = 0;
}
