// CKData: the bars (K records) of one stock for one period, its K type. Every indicator reads
// its input from one; the K-line chart fills and draws one.
//
// The sorted operations (InsertKDataSort, MergeKData) keep the bars in ascending date order;
// Add, SetAt, SetAtGrow and InsertAt do not check the order, and the conversions and look-ups
// assume it. Operations report failure by a 0 result (-1 for the index look-ups); output
// pointers may be null.
//
// ChangeCurFormat presents the bars adjusted for the ex-rights records, forward (2) or back
// (3), keeping the plain bars aside until the format returns to 1.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_KDATA_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_KDATA_H_

#include "trend_lib/base/trv_record_array.h"
#include "trend_lib/data/drdata.h"
#include "trend_lib/data/records.h"

class CKData : public TrvRecordArray<kdata_t> {
 public:
  enum KTypes {
    ktypeMin1 = 1,
    ktypeMin3 = 2,
    ktypeMin5 = 3,
    ktypeMin15 = 4,
    ktypeMin30 = 5,
    ktypeMin60 = 6,
    ktypeDay = 7,
    ktypeWeek = 8,
    ktypeMonth = 9,
    ktypeMin10 = 23,  // kept by the stock only; no operation here decodes its dates
  };
  enum Formats { formatOriginal = 1, formatXDRup = 2, formatXDRdown = 3 };
  enum MaindataTypes { mdtypeClose = 1, mdtypeOpen = 2, mdtypeAverage = 3 };

  CKData();
  explicit CKData(int kType, int maindataType = mdtypeClose);
  CKData(const CKData& src);
  CKData& operator=(const CKData& src);
  CKData(CKData&& src) noexcept;
  CKData& operator=(CKData&& src) noexcept;
  ~CKData() override;

  // Frees both record blocks; K type 7, format 1, main-data type 1. The ex-rights records stay.
  void Clear();
  int InsertKDataSort(const kdata_t& bar);

  int GetKType() const { return m_nKType; }
  void SetKType(int kType) { m_nKType = kType; }
  int GetCurFormat() const { return m_nCurFormat; }
  int GetMaindataType() const { return m_nCurMaindataType; }
  void SetMaindataType(int type) { m_nCurMaindataType = type; }
  CDRData& GetDRData() { return m_drdata; }
  const CDRData& GetDRData() const { return m_drdata; }
  void SetDRData(const CDRData& drdata) { m_drdata = drdata; }
  // 1 for the day, week and month types.
  static BOOL IsDayOrMin(int kType);
  // Guesses the K type from the spacing of the first four bars.
  void AutoSetKType();

  // The date of bar i; the last bar's for an index outside; 0 when empty.
  DWORD GetDate(int i) const;
  // The day form of that date.
  DWORD GetDateDay(int i) const;
  BOOL DateAt(int i, int& year, int& month, int& day, int& hour, int& minute) const;
  BOOL LatestDate(int& year, int& month, int& day, int& hour, int& minute) const;
  // 1 when any of the last bars' year, month, day, hour or minute is greater than the
  // other's (component by component), 0 when all are equal, else -1.
  int CompareLatestDate(const CKData& other) const;
  DWORD ToDayDate(DWORD date) const;
  int GetIndexByDate(DWORD date) const;
  // The last bar whose date is not after `date`.
  int GetAboutIndexByDate(DWORD date) const;

  float MaindataAt(int i) const;
  BOOL GetMinMaxInfo(int start, int end, float* min, float* max) const;
  BOOL IsNewValue(int index, BOOL top, int days) const;
  BOOL GetMA(double* value, int index, int days) const;
  BOOL GetDiff(double* value, DWORD date, int days) const;
  BOOL GetDiffPercent(double* value, DWORD date, int days) const;
  BOOL GetScope(double* value, DWORD date, int days) const;
  BOOL GetVolumeSum(double* value, DWORD date, int days) const;
  BOOL GetRatioVolume(double* value, DWORD date, int days) const;
  BOOL GetRS(double* value, DWORD date, int days) const;
  BOOL IsAdjacentDays(int index, int days) const;

  // Period conversions: each returns the number of bars in `dst`. The minute conversions
  // leave dst's K type to the caller.
  static int MinToMin3(const CKData& src, CKData& dst) { return ConvertKData(src, dst, 3); }
  static int MinToMin5(const CKData& src, CKData& dst) { return ConvertKData(src, dst, 5); }
  static int MinToMin15(const CKData& src, CKData& dst) { return ConvertKData(src, dst, 15); }
  static int MinToMin30(const CKData& src, CKData& dst) { return ConvertKData(src, dst, 30); }
  static int MinToMin60(const CKData& src, CKData& dst) { return ConvertKData(src, dst, 60); }
  static int Min5ToMin15(const CKData& src, CKData& dst) { return ConvertKData(src, dst, 3); }
  static int Min5ToMin30(const CKData& src, CKData& dst) { return ConvertKData(src, dst, 6); }
  static int Min5ToMin60(const CKData& src, CKData& dst) { return ConvertKData(src, dst, 12); }
  static int DayToWeek(const CKData& src, CKData& dst);
  static int DayToMonth(const CKData& src, CKData& dst);

  // Places the other's bars by date (bars with a price below 1e-8 are skipped); the number
  // placed.
  int MergeKData(const CKData* other);
  // Inserts a bar at the close of the day before for every date on which `main` has a bar
  // and this array has none; the number inserted.
  int FullFillKData(const CKData& main, BOOL fillToEnd);

  // 1 plain, 2 adjusted forward, 3 adjusted back; gaps beyond `autoLimit` % from
  // `dateAutoBegin` on count as unrecorded events. FALSE for another format.
  BOOL ChangeCurFormat(int format, DWORD dateAutoBegin, double autoLimit);

 protected:
  // Groups of n bars ending at the last bar; the leading remainder is dropped.
  static int ConvertKData(const CKData& src, CKData& dst, int n);
  static int GroupDays(const CKData& src, CKData& dst, int kType);
  void StoreDataOriginal();
  void LoadDataOriginal();
  void ConvertXDR(BOOL up, DWORD dateAutoBegin, double autoLimit);
  // The factor by which event `dr` lowers a price whose last close before it was lastClose.
  static float GetRatio(float lastClose, const drdata_t& dr);
  // The bar of `date` when the `days` bars before it are at hand, else -1.
  int StatIndex(DWORD date, int days) const;
  // StatIndex, when the close `days` bars back is a price, which goes to base.
  int DiffBase(DWORD date, int days, double* base) const;

  int m_nKType;
  int m_nCurFormat;
  int m_nCurMaindataType;
  CDRData m_drdata;
  TrvRecordArray<kdata_t> m_original;  // the plain bars while an adjusted format is current
};

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_KDATA_H_
