/*
 * Evaluates user-written formulas, either as plain arithmetic or as list columns computed for a
 * stock. CExpress keeps the text as entered and a working copy, which is prepared once and then
 * handed to its parser at every evaluation. CIndex replaces column titles in the working copy with
 * variable names and loads those variables from the stock before each parse. CIndexContainer holds
 * the user's columns, finds them by id or name and stores them. An evaluation runs PreCompile,
 * InitParser and Parse in that order, and the result may be read only when the parser reports no
 * error.
 */
#include "trend_lib/expr/express.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "trend_lib/base/trv_archive.h"
#include "trend_lib/data/stock_info.h"
#include "trend_lib/data/variant.h"
#include "trend_lib/profile/st_profile.h"
#include "trend_lib/trend_afx.h"

namespace {

// A column's smallest stored form: five empty strings and two 4-byte values.
constexpr ULONGLONG kMinIndexBytes = 5 + 8;

}  // namespace

// --- CExpress ---------------------------------------------------------------------------------

CExpress::CExpress() : m_nReserved(0), m_bNeedCompile(TRUE) {}

CExpress::CExpress(const CExpress& src) : CExpress() { *this = src; }

// The parser is not copied: it is loaded again at the next evaluation. Its error code stays behind
// too, so GetLastErrorMsg on a copy does not tell of the source's failure.
CExpress& CExpress::operator=(const CExpress& src) {
  if (this == &src) return *this;
  m_strExpressOrg = src.m_strExpressOrg;
  m_nReserved = src.m_nReserved;
  m_bNeedCompile = src.m_bNeedCompile;
  m_strExpress = src.m_strExpress;
  return *this;
}

CExpress::~CExpress() = default;

// Accepts any text without checking it; mistakes appear only on evaluation. Raising m_bNeedCompile
// is what makes the new text take effect.
BOOL CExpress::SetExpressString(CTrvString text) {
  m_strExpressOrg = text;
  m_strExpress = text;
  m_bNeedCompile = TRUE;
  return TRUE;
}

// Failure is reported in advance so that the early exits need not set it. The value is written
// only on success. No variables are loaded here, so a name that is neither a function nor MOD is
// an error.
BOOL CExpress::GetExpressResult(double* value, int* failed) {
  if (failed != nullptr) *failed = 1;
  if (!PreCompile() || !InitParser()) return FALSE;
  m_parser.Parse();
  if (m_parser.IsError()) return FALSE;
  if (value != nullptr) *value = m_parser.GetResult();
  if (failed != nullptr) *failed = 0;
  return TRUE;
}

// Only the text as entered is stored. The working copy may already hold variable names in place of
// titles, so loading starts it afresh and asks for a new compile.
void CExpress::Serialize(CTrvArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_strExpressOrg << m_nReserved;
    return;
  }
  ar >> m_strExpressOrg >> m_nReserved;
  m_bNeedCompile = TRUE;
  m_strExpress = m_strExpressOrg;
}

CTrvString CExpress::GetLastErrorMsg() {
  static constexpr const char16_t* kMessages[] = {
      u"",
      u"表达式：表达式太长，栈溢出。",
      u"表达式：数值超出范围。",
      u"表达式：字符串出现错误。",
      u"表达式：操作符出现错误。",
      u"表达式：左括号出现错误。",
      u"表达式：右括号出现错误。",
      u"表达式：非法数字。",
      u"表达式：数学计算出现错误。",
  };
  // The parser's error code is the index into the messages, so their order is bound to the codes
  // set in the parser; 0 gives an empty text.
  const int code = m_parser.GetErrorCode();
  if (code < 0 || code >= static_cast<int>(std::size(kMessages))) return CTrvString(u"表达式：未知错误。");
  return CTrvString(kMessages[code]);
}

// Works only while the flag is up and then lowers it, so a derived class must do its own
// preparation before calling this. An expression with nothing left after stripping is refused.
BOOL CExpress::PreCompile() {
  if (m_bNeedCompile) {
    for (WCHAR ch : {u'\t', u'\n', u'\r', u' ', u':'}) m_strExpress.Remove(ch);
    // In the parser's case already, so that each evaluation can share the text.
    m_strExpress.MakeUpper();
    m_bNeedCompile = FALSE;
  }
  return !m_strExpress.IsEmpty();
}

BOOL CExpress::InitParser() {
  m_parser.SetParserString(m_strExpress);
  m_parser.InitVarMap(10);
  return TRUE;
}

// --- CIndex -----------------------------------------------------------------------------------

CIndex::CIndex() : m_nID(-1), m_bVarMapStale(TRUE) {}

CIndex::CIndex(const CIndex& src) : CIndex() { *this = src; }

CIndex& CIndex::operator=(const CIndex& src) {
  if (this == &src) return *this;
  CExpress::operator=(src);
  m_nID = src.m_nID;
  m_strName = src.m_strName;
  m_strDescript = src.m_strDescript;
  m_strReserved = src.m_strReserved;
  m_adwVariant.Copy(src.m_adwVariant);
  m_astrVariantVar.Copy(src.m_astrVariantVar);
  // The variable list is copied but the parser's map is not, and the target's map may still hold
  // the variables of its former expression. The flag has it emptied at the next evaluation.
  m_bVarMapStale = TRUE;
  return *this;
}

CIndex::~CIndex() = default;

// The number is free only with respect to the columns already in the profile's list, so add this
// column before asking for another id.
BOOL CIndex::SetNextID() {
  m_nID = static_cast<int>(AfxGetProfile().GetSListColumnsUser().GetNextID());
  return TRUE;
}

// Titles are replaced before the base class strips blanks and colons, since a title containing one
// could not be found afterwards. m_adwVariant and m_astrVariantVar are filled side by side: entry
// i of one is the id, of the other its variable.
BOOL CIndex::PreCompile() {
  if (m_bNeedCompile) {
    m_adwVariant.RemoveAll();
    m_astrVariantVar.RemoveAll();
    m_bVarMapStale = TRUE;
    CTrvStringArray names;
    // Titles are taken without their day counts, so changing a count in the profile does not break
    // stored expressions.
    AfxGetVariantNameArray(names, FALSE);
    // A name inside a longer one ("涨幅%" in "五分钟涨幅%") must not be replaced first, or the
    // longer name is lost: longest first, and among equal lengths the later in name order.
    std::vector<UINT> order;
    for (int id = 0; id < names.GetSize(); ++id) {
      if (!names[id].IsEmpty()) order.push_back(static_cast<UINT>(id));
    }
    std::sort(order.begin(), order.end(), [&names](UINT a, UINT b) {
      if (names[a].GetLength() != names[b].GetLength()) return names[a].GetLength() > names[b].GetLength();
      return names[a].Compare(names[b]) > 0;
    });
    for (UINT id : order) {
      const CTrvString variable = AfxGetVariantVarName(id);
      // A column is recorded only if its title occurred, which spares fetching unused figures for
      // every stock.
      if (variable.IsEmpty() || m_strExpress.Replace(names[id], variable) == 0) continue;
      m_adwVariant.Add(id);
      m_astrVariantVar.Add(variable);
    }
  }
  return CExpress::PreCompile();
}

// Loads the stock's figures under their variable names. An absent figure is replaced by 1.0 and
// reported through missing, so that the parse can still show whether the expression itself is well
// formed.
BOOL CIndex::InitParser(CStockInfo& stock, int* missing) {
  if (missing != nullptr) *missing = 0;
  m_parser.SetParserString(m_strExpress);
  // The same columns give the same variables: only their values change from stock to stock.
  if (m_bVarMapStale) {
    m_parser.InitVarMap(79);
    m_bVarMapStale = FALSE;
  }
  for (int i = 0; i < m_adwVariant.GetSize(); ++i) {
    double value = 1.0;
    // Only built-in ids are ever recorded, so no container is needed and one user column cannot
    // refer to another.
    if (!AfxGetVariantValue(m_adwVariant[i], stock, &value, nullptr)) {
      // Set again because a stored figure that fails its presence test has already overwritten the
      // variable.
      value = 1.0;
      if (missing != nullptr) *missing = 1;
    }
    m_parser.AddVar(value, m_astrVariantVar[i]);
  }
  return TRUE;
}

// Keeps two outcomes apart: failed means the expression could not be calculated, missing that the
// stock lacks a figure. Either one gives FALSE and leaves the value untouched.
BOOL CIndex::GetExpressResult(double* value, CStockInfo& stock, int* missing, int* failed) {
  if (!PreCompile()) {
    if (missing != nullptr) *missing = 0;
    if (failed != nullptr) *failed = 1;
    return FALSE;
  }
  int absent = 0;
  InitParser(stock, &absent);
  if (missing != nullptr) *missing = absent;
  m_parser.Parse();
  const bool error = m_parser.IsError();
  if (failed != nullptr) *failed = error ? 1 : 0;
  // With a figure missing, the parser's result rests on the substituted 1.0 and must not be given
  // out.
  if (error || absent) return FALSE;
  if (value != nullptr) *value = m_parser.GetResult();
  return TRUE;
}

// Tries the expression on an empty stock and looks only at failed, so absent figures do not count
// against it.
BOOL CIndex::CheckExpressValid() {
  CStockInfo empty;
  int failed = 1;
  GetExpressResult(nullptr, empty, nullptr, &failed);
  return failed == 0;
}

// Reading follows the order of writing, base part first. The recorded columns are not stored, as
// the load marks the expression for compiling.
void CIndex::Serialize(CTrvArchive& ar) {
  CExpress::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_nID << m_strName << m_strDescript << m_strReserved;
    return;
  }
  ar >> m_nID >> m_strName >> m_strDescript >> m_strReserved;
}

// --- CIndexContainer --------------------------------------------------------------------------

CIndexContainer::CIndexContainer(const CIndexContainer& src) : CTrvArray() { Copy(src); }

CIndexContainer& CIndexContainer::operator=(const CIndexContainer& src) {
  Copy(src);
  return *this;
}

// The reference points into the array and holds only until the array changes. An unknown id gives
// one shared placeholder with id -1, so test for an invalid id and do not write to it.
CIndex& CIndexContainer::GetIndex(UINT id) {
  for (int i = 0; i < GetSize(); ++i) {
    if (static_cast<UINT>(ElementAt(i).m_nID) == id) return ElementAt(i);
  }
  static CIndex none;
  return none;
}

CIndex& CIndexContainer::GetIndex(CTrvString name) {
  for (int i = 0; i < GetSize(); ++i) {
    if (ElementAt(i).m_strName == name) return ElementAt(i);
  }
  static CIndex none;
  return none;
}

void CIndexContainer::RemoveIndex(UINT id) {
  for (int i = 0; i < GetSize(); ++i) {
    if (static_cast<UINT>(ElementAt(i).m_nID) == id) {
      RemoveAt(i);
      return;
    }
  }
}

// The id decides which column is replaced. An unknown id changes nothing and gives FALSE; the
// column is not added.
BOOL CIndexContainer::EditIndex(CIndex& column) {
  for (int i = 0; i < GetSize(); ++i) {
    if (ElementAt(i).m_nID == column.m_nID) {
      ElementAt(i) = column;
      return TRUE;
    }
  }
  return FALSE;
}

// One above the largest id in use: with SLH_USERDEFINE_BEGIN and that plus 3 present, the next is
// plus 4. Gaps are not filled, but the id of a removed last column is given out again.
UINT CIndexContainer::GetNextID() {
  UINT largest = 0;
  for (int i = 0; i < GetSize(); ++i) largest = std::max(largest, static_cast<UINT>(ElementAt(i).m_nID));
  if (GetSize() == 0) return SLH_USERDEFINE_BEGIN;
  return std::max<UINT>(largest + 1, SLH_USERDEFINE_BEGIN);
}

void CIndexContainer::FileSerialize(CTrvArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<UINT>(GetSize());
    for (int i = 0; i < GetSize(); ++i) ElementAt(i).Serialize(ar);
    return;
  }
  UINT count = 0;
  ar >> count;
  ReadEach(ar, count, kMinIndexBytes);
}
