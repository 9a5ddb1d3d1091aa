// User expressions and user columns of the stock list.
//
// CExpress holds one expression text and evaluates it with CMathParser. CIndex is an
// expression that is also a stock-list column: numbered from 10000, named, and written over
// the display names of the built-in columns ("现价/每股收益"), which it turns into their
// variable names and fills with the stock's values before each evaluation. CIndexContainer is
// the list of user columns the settings profile keeps. None of them locks.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_EXPR_EXPRESS_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_EXPR_EXPRESS_H_

#include "trend_lib/base/trv_array.h"
#include "trend_lib/base/trv_arrays.h"
#include "trend_lib/base/trv_string.h"
#include "trend_lib/expr/math_parser.h"

class CStockInfo;

class CExpress {
 public:
  CExpress();
  CExpress(const CExpress& src);
  CExpress& operator=(const CExpress& src);
  virtual ~CExpress();

  // The text, for compiling again at the next evaluation; 1.
  BOOL SetExpressString(CTrvString text);
  CTrvString GetExpressString() const { return m_strExpressOrg; }
  // 1 with the result in value (when not null); failed (when not null) is 1 on any failure.
  BOOL GetExpressResult(double* value, int* failed);

  // The text, then the value the caller keeps with it (4 bytes).
  virtual void Serialize(CTrvArchive& ar);
  // The message of the parser's error code; empty for no error.
  virtual CTrvString GetLastErrorMsg();

  int m_nReserved;  // stored and copied with the expression, never interpreted

 protected:
  // Takes tabs, line ends, blanks and colons out of the text to compile; 1 when some text
  // remains.
  virtual BOOL PreCompile();
  virtual BOOL InitParser();

  CTrvString m_strExpressOrg;
  BOOL m_bNeedCompile;
  CTrvString m_strExpress;
  CMathParser m_parser;
};

class CIndex : public CExpress {
 public:
  CIndex();
  CIndex(const CIndex& src);
  CIndex& operator=(const CIndex& src);
  ~CIndex() override;

  BOOL IsInvalidID() const { return m_nID == -1; }
  // The settings profile's next user-column id; 1.
  BOOL SetNextID();
  // 1 with the value for the stock; 0 after a failure (failed 1) or when a column it names
  // has no value for the stock (missing 1).
  BOOL GetExpressResult(double* value, CStockInfo& stock, int* missing, int* failed);
  // The expression parses with the values of an empty stock, whatever those are.
  virtual BOOL CheckExpressValid();
  void Serialize(CTrvArchive& ar) override;

  int m_nID;  // -1 for no column
  CTrvString m_strName;
  CTrvString m_strDescript;
  CTrvString m_strReserved;  // stored and copied, never interpreted

 protected:
  // Also replaces the display names of the built-in columns by their variable names.
  BOOL PreCompile() override;
  using CExpress::InitParser;
  // The parser with the used columns' values for the stock; a column without one counts 1.0
  // and sets missing (when not null). 1.
  virtual BOOL InitParser(CStockInfo& stock, int* missing);

  CTrvDWordArray m_adwVariant;       // the built-in columns the compiled text uses
  CTrvStringArray m_astrVariantVar;  // and their variable names
  BOOL m_bVarMapStale;               // the parser's variables are not those of the columns
};

class CIndexContainer : public CTrvArray<CIndex, CIndex&> {
 public:
  CIndexContainer() = default;
  CIndexContainer(const CIndexContainer& src);
  CIndexContainer& operator=(const CIndexContainer& src);

  // The first column with the id or the name (exactly); otherwise a shared empty column with
  // id -1, one for each form, which callers must not change.
  CIndex& GetIndex(UINT id);
  CIndex& GetIndex(CTrvString name);
  void RemoveIndex(UINT id);
  // Replaces the first column of the same id: 1, or 0 when there is none.
  BOOL EditIndex(CIndex& column);
  // 10000 for none, else one past the largest id (as unsigned), never below 10000.
  UINT GetNextID();
  // A 4-byte count, then each column. A damaged block leaves the list empty, error 10 on the
  // archive.
  void FileSerialize(CTrvArchive& ar);
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_EXPR_EXPRESS_H_
