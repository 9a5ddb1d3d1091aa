// CMathParser: evaluates one arithmetic expression over named variables to a double, with a
// table-driven shift-reduce parser. "+ - * / ^ MOD" and the unary minus, parentheses, the
// functions ABS ATAN COS EXP LN ROUND SIN SQRT SQR TRUNC NOT BOOL SGN, numbers and variables;
// "^" is right-associative and the unary minus takes a single operand, so -2^2 is (-2)^2.
//
// Failures never stop the process; they show in the error code:
//   1 the expression is too deep for the 100-entry stack, or too long to address;
//   3 no operand where one is expected;      4 an operator is missing or misplaced;
//   5 a function name without "(";           6 a bracket does not close;
//   8 a calculation error (division by nearly 0, a negative base, a function outside its
//     domain) or "!" where an operand is expected.
// Names of functions and variables ignore case. Not thread-safe. Evaluating the same text again
// with new values of the same variables allocates nothing.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_EXPR_MATH_PARSER_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_EXPR_MATH_PARSER_H_

#include <memory>

#include "trend_lib/base/trv_map.h"
#include "trend_lib/base/trv_string.h"

// One entry of the parser's stack, and the token just read.
struct token_rec_t {
  WORD state = 0;  // the parser state of a stack entry, the type of the current token
  double value = 0;
  CTrvString text;  // the name of a function token
};

class CMathParser {
 public:
  // The token types of NextToken.
  enum TokenTypes {
    tokenPlus = 0,
    tokenMinus = 1,
    tokenTimes = 2,
    tokenDivide = 3,
    tokenExpo = 4,
    tokenOParen = 5,
    tokenCParen = 6,
    tokenNum = 7,  // a number or a known variable
    tokenFunc = 8,
    tokenEnd = 9,
    tokenBad = 10,
    tokenERR = 11,  // "!"
    tokenMODU = 12,
  };
  static constexpr int kStackSize = 100;

  CMathParser();
  CMathParser(LPCWSTR text, int varCount);
  CMathParser(const CMathParser&) = delete;
  CMathParser& operator=(const CMathParser&) = delete;
  virtual ~CMathParser();

  // Resets the stack, the error and the result; the text and the variables stay.
  void Clear();
  void SetParserString(LPCWSTR text);
  // Drops the variables and sizes the table for about n of them.
  void InitVarMap(int n);
  void ClearVarMap();
  // Ignored for a null or empty name; a name already present takes the new value.
  void AddVar(double value, LPCWSTR name);

  void Parse();
  BOOL IsError() const { return m_nErrorCode != 0; }
  int GetErrorCode() const { return m_nErrorCode; }
  // 0 after an error.
  double GetResult() const { return IsError() ? 0 : m_dResult; }

 protected:
  BOOL GetVar(LPCWSTR name, double& value) const;
  void NextToken();
  static BOOL IsFunc(const CTrvString& name);
  // Looks the identifier of the current token up; its value when known.
  BOOL IsVar(double& value);
  void Push(const token_rec_t& token);
  void Shift(WORD state);
  void Reduce(WORD rule);
  WORD GotoState(WORD rule) const;
  // The nearest integer; an exact half goes down (2.5 gives 2, -2.5 gives -3).
  static double Round(double value);

  CTrvString m_strInput;
  WORD m_nPosition;
  token_rec_t m_CurrToken;
  std::unique_ptr<token_rec_t[]> m_pStack;
  int m_nStackTop;
  WORD m_nTokenStart;
  WORD m_nTokenLen;
  std::unique_ptr<CTrvMapStringToPtr> m_pVarMap;
  int m_nTokenType;
  int m_nErrorCode;
  double m_dResult;

 private:
  void Act(WORD state);
  void ActOnOperand();
  // The text of the current token, terminated, in `room` when it fits there.
  LPCWSTR TokenText(WCHAR (&room)[64], CTrvString& longer, int first, int end) const;
  // The value of rule 16: the function `name` of x, or 0 with error 8.
  double ApplyFunction(const CTrvString& name, double x);
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_EXPR_MATH_PARSER_H_
