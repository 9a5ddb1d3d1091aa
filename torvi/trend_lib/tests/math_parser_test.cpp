/*
 * Runs formula texts through CMathParser and checks both the number and the error code each leaves
 * behind. A parser gets its text and its variables first, then Parse works the result out, and the
 * error code and result are read afterwards. Failed formulas must give 0 as their result, so a
 * caller never sees a half-worked number.
 */
#include "trend_lib/expr/math_parser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "trend_test_support.h"

namespace {

struct Case {
  const char16_t* text;
  double result;
  int error;
};

// Offers two variables to each formula and checks on the way that IsError agrees with the error
// code.
double Evaluate(const CTrvString& text, int* error) {
  CMathParser parser(text, 2);
  parser.AddVar(100, u"VOL");
  parser.AddVar(2.5, u"half_5");
  parser.Parse();
  *error = parser.GetErrorCode();
  EXPECT_EQ(parser.IsError(), *error != 0) << trend_test::Utf8(text);
  return parser.GetResult();
}

TEST(MathParser, ExpressionsAndTheirErrors) {
  // Powers group from the right, so 2^3^2 is 2^9 = 512. MOD ranks with multiplication and runs
  // from the left: 1+2*7 MOD 4 is 1 + (14 MOD 4) = 3. ROUND takes halves downward, 2.5 to 2 and
  // -2.5 to -3, and SGN gives 0 for a negative number.
  const Case cases[] = {
      // Precedence and associativity.
      {u"1+2*3", 7, 0},
      {u"(1+2)*3", 9, 0},
      {u"2^3^2", 512, 0},
      {u"8-3-2", 3, 0},
      {u"2^-1", 0.5, 0},
      {u"-2^2", 0, 8},  // (-2)^2: a negative base
      {u"0^2", 0, 8},
      {u"10 MOD 3", 1, 0},
      {u"-7 MOD 2", -1, 0},
      {u"7 MOD 3 * 2", 2, 0},
      {u"2*7 MOD 3", 2, 0},
      {u"1+2*7 MOD 4", 3, 0},
      {u"5 MOD 0.3", 0, 8},
      {u"1/0", 0, 8},
      {u"1/0.0000001", 0, 8},
      // Functions.
      {u"SQRT(16)", 4, 0},
      {u"SQR(16)", 4, 0},
      {u"SQR(-4)", 0, 8},
      {u"SQRT(-1)", 0, 8},
      {u"SGN(-3)", 0, 0},
      {u"SGN(2)", 1, 0},
      {u"NOT(0)", 1, 0},
      {u"BOOL(0.0005)", 0, 0},
      {u"ROUND(2.5)", 2, 0},
      {u"ROUND(-2.5)", -3, 0},
      {u"ROUND(2e9)", 0, 8},
      {u"TRUNC(-2.7)", -2, 0},
      {u"abs(-3)+Abs(1)", 4, 0},
      {u"LN(0)", 0, 8},
      {u"EXP(11357)", 0, 8},
      {u"-ABS(3)", -3, 0},
      // Numbers.
      {u".5+1", 1.5, 0},
      {u"1.5E+2", 150, 0},
      {u"2e-1", 0.2, 0},
      {u"1.2.3", 0, 4},
      {u".", 0, 3},
      {u"1+.", 0, 3},
      // Syntax.
      {u"ABS(", 0, 3},
      {u"1+", 0, 3},
      {u"", 0, 3},
      {u"SIN 1", 0, 5},
      {u"(1+2", 0, 6},
      {u"ABS(1 2)", 0, 6},
      {u"1 2", 0, 4},
      {u"1)", 0, 4},
      {u"!", 0, 8},
      {u"1+!", 0, 8},
      {u"1#2", 0, 4},
      // Variables, whatever their case.
      {u"vol/2", 50, 0},
      {u"VOL*HALF_5", 250, 0},
      {u"price/2", 0, 3},
      // A bracketed operand of the unary minus is negated.
      {u"-(2)", -2, 0},
      {u"-((2))", -2, 0},
      {u"-(1+2)*2", -6, 0},
      // After a unary minus only a number, a variable, "(" or a function starts the operand:
      // an unknown name is no call of the formula's last function.
      {u"SQRT(4)+-FOO(9)", 0, 3},
      {u"-FOO(9)", 0, 3},
      {u"ABS(1)-price", 0, 3},
      {u"SQRT(4)+-price", 0, 3},
      {u"SQRT(4)+-ABS(9)", -7, 0},
      {u"SQRT(4)+-VOL", -98, 0},
      {u"--2", 0, 3},
      {u"-#", 0, 3},
      {u"-!", 0, 8},
      // Results beyond the doubles are calculation errors.
      {u"1E300*1E300", 0, 8},
      {u"-1E300*1E300+1", 0, 8},
      {u"1E9999", 0, 8},
      {u"1E308*10-1E308*10", 0, 8},
      {u"2^1100", 0, 8},
      {u"EXP(710)", 0, 8},
      {u"1E300/1E-300", 0, 8},
      {u"EXP(709)", std::exp(709.0), 0},
  };
  for (const Case& c : cases) {
    // No case expects -1, so a code that was never written would show.
    int error = -1;
    const double result = Evaluate(CTrvString(c.text), &error);
    EXPECT_EQ(error, c.error) << trend_test::Utf8(CTrvString(c.text));
    // Near exp(709) neighbouring doubles lie much further apart than 1e-9, so that case has to
    // match exactly.
    EXPECT_NEAR(result, c.result, 1e-9) << trend_test::Utf8(CTrvString(c.text));
  }
}

// Here the bad value enters through a variable and not through a calculation. Neither a
// multiplication by 0 nor ABS may hide it.
TEST(MathParser, AVariableThatIsNoNumberFailsTheCalculation) {
  const struct {
    double value;
    const char16_t* text;
  } cases[] = {{NAN, u"X+1"}, {INFINITY, u"X*0"}, {-INFINITY, u"X"}, {NAN, u"ABS(X)"}, {INFINITY, u"-X"}};
  for (const auto& c : cases) {
    CMathParser parser(c.text, 1);
    parser.AddVar(c.value, u"X");
    parser.Parse();
    EXPECT_EQ(parser.GetErrorCode(), 8) << trend_test::Utf8(CTrvString(c.text));
    EXPECT_EQ(parser.GetResult(), 0);
  }
}

TEST(MathParser, DepthAndLengthAreBounded) {
  // nested(2) gives ((1)), so the value is 1 at any depth and only the depth is tested.
  const auto nested = [](int levels) { return CTrvString(u'(', levels) + u"1" + CTrvString(u')', levels); };
  int error = -1;
  EXPECT_EQ(Evaluate(nested(50), &error), 1);
  EXPECT_EQ(error, 0);
  // The result is not looked at here; a depth of 100 must end in error 1 and not in an exhausted
  // stack.
  Evaluate(nested(100), &error);
  EXPECT_EQ(error, 1);
  // Longer than the 16-bit position can address: refused before anything is read.
  const CTrvString longest = CTrvString(u' ', 65532) + u"1+1";
  ASSERT_EQ(longest.GetLength(), 65535);
  EXPECT_EQ(Evaluate(longest, &error), 2);
  EXPECT_EQ(error, 0);
  // A trailing space changes nothing in the formula, so the one character more is the only reason
  // for the error.
  Evaluate(longest + u" ", &error);
  EXPECT_EQ(error, 1);
}

TEST(MathParser, VariablesAreReplacedAndParsingRepeats) {
  CMathParser parser(u"x*2", 1);
  parser.AddVar(3, u"x");
  // Names ignore case, so this replaces the 3 and x*2 gives 8. A null or empty name is passed
  // over.
  parser.AddVar(4, u"X");
  parser.AddVar(9, nullptr);
  parser.AddVar(9, u"");
  parser.Parse();
  EXPECT_EQ(parser.GetResult(), 8);
  // A second Parse starts afresh and must not build on the first result.
  parser.Parse();
  EXPECT_EQ(parser.GetResult(), 8);
  // A new text keeps the variables; a new map drops them.
  parser.SetParserString(u"x+1");
  parser.Parse();
  EXPECT_EQ(parser.GetResult(), 5);
  parser.InitVarMap(1);
  parser.Parse();
  // x is unknown again, and the result goes to 0 and does not keep the 5 from before.
  EXPECT_EQ(parser.GetErrorCode(), 3);
  EXPECT_EQ(parser.GetResult(), 0);
}

}  // namespace
