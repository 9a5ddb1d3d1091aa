// The fixed-size records of the stock data model. They are the units the stores read and
// write and the elements of the feed's communication packets, so their layouts are part of
// the library's file formats: little-endian, 4-byte fields, texts zero-padded UTF-16,
// prices, volumes and amounts 32-bit floats, times 32-bit seconds since 1970 (a CTrvTime).
// Values below 1e-8 count as absent.

#ifndef TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_RECORDS_H_
#define TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_RECORDS_H_

#include <cstddef>

#include "win32/types.h"

// One bar (K record). `date` is the day form (YYYYMMDD) for K types 7-9 and the minute form
// for K types 1-6.
struct kdata_t {
  DWORD market;
  WCHAR code[8];
  DWORD date;
  LONG time;
  float open;
  float high;
  float low;
  float close;
  float volume;  // shares
  float amount;  // money
  DWORD extra1;  // carried into the stock information, never interpreted
  DWORD extra2;
  DWORD reserved;
};
static_assert(sizeof(kdata_t) == 64);
static_assert(offsetof(kdata_t, date) == 20 && offsetof(kdata_t, open) == 28 && offsetof(kdata_t, extra1) == 52);

// One point of the intraday price line; volume and amount are the day's so far.
struct minute_t {
  DWORD type;  // 1 made from a report; 5, 15, 30 or 60 a record of that many minutes
  DWORD market;
  WCHAR code[8];
  LONG time;
  float high;
  float low;
  float price;
  float volume;
  float amount;
};
static_assert(sizeof(minute_t) == 48);
static_assert(offsetof(minute_t, time) == 24 && offsetof(minute_t, amount) == 44);

// A real-time quote snapshot with five levels a side, level 1 first.
struct report_t {
  DWORD market;
  WCHAR code[8];
  WCHAR name[16];
  LONG time;  // 0 or -1 when absent
  DWORD reserved;
  float last_close;
  float open;
  float high;
  float low;
  float price;
  float volume;  // the day's so far
  float amount;
  float buy_price[5];
  float buy_volume[5];
  float sell_price[5];
  float sell_volume[5];
};
static_assert(sizeof(report_t) == 168);
static_assert(offsetof(report_t, time) == 52 && offsetof(report_t, last_close) == 60 &&
              offsetof(report_t, volume) == 80 && offsetof(report_t, buy_price) == 88 &&
              offsetof(report_t, sell_volume) == 148);

// A market-wide snapshot: the library stores, copies and sorts it by time only.
struct outline_t {
  LONG time;
  DWORD values[12];
};
static_assert(sizeof(outline_t) == 52);

// The thirty fundamental values of stock-list columns 44 to 73, in column order.
struct basevalues_t {
  float ratio_liquidity;
  float ratio_quick;
  float velocity_receivables;
  float velocity_merchandise;
  float main_income;
  float cash_ps;
  float profit_margin;
  float netasset_yield;
  DWORD date_begin;  // the listing date, day form
  float share_count_total;
  float share_count_a;
  float share_count_b;
  float share_count_h;
  float share_count_national;
  float share_count_corp;
  float profit_psud;
  float asset;
  float ratio_holderright;
  float ratio_longdebt;
  float ration_debt;
  float netasset_ps;
  float netasset_ps_regulate;
  float eps;
  float eps_deduct;
  float net_profit;
  float main_profit;
  float total_profit;
  float profit_inc;
  float income_inc;
  float asset_inc;
};
static_assert(sizeof(basevalues_t) == 120);

// The fundamentals of one report period.
struct basedata_t {
  DWORD market;
  WCHAR code[16];
  WCHAR domain[32];
  WCHAR province[32];
  LONG time;        // the report day; written by the importers, not read here
  DWORD date;       // the report day, day form; the sort key
  LONG reporttype;  // 1 first quarter, 2 half year, 3 third quarter, 4 annual
  float rate1;      // taken over only when above 1e-6
  float rate2;
  basevalues_t values;
  float anngains_average;
  float anngains_stddev;
  float beta;
  DWORD reserved[4];
};
static_assert(sizeof(basedata_t) == 332);
static_assert(offsetof(basedata_t, time) == 164 && offsetof(basedata_t, values) == 184 &&
              offsetof(basedata_t, values) + offsetof(basevalues_t, date_begin) == 216 &&
              offsetof(basedata_t, anngains_average) == 304 && offsetof(basedata_t, beta) == 312);

// An ex-rights event: what one held share received on the day.
struct drdata_t {
  DWORD market;
  WCHAR code[8];
  DWORD date;  // day form; the sort key
  LONG time;
  float bonus;         // bonus shares per share
  float rights;        // rights shares offered per share
  float rights_price;  // price of one rights share
  float dividend;      // cash per share
  DWORD reserved;      // carried and compared, never interpreted
};
static_assert(sizeof(drdata_t) == 48);

// A packet of records from a feed. The records follow the header in the same allocation.
constexpr DWORD kCommPacketTag = 0x4B504D43;  // "CMPK"

struct commpacket_t {
  DWORD m_dwTag;
  DWORD m_dwDataType;  // 2 bars, 3 ex-rights, 7 reports, 8 minutes, 9 outlines, 10, 11
  DWORD m_dwCount;
  union {
    void* m_pData;  // null when the count is 0
    kdata_t* m_pKdata;
    drdata_t* m_pDrdata;
    report_t* m_pReport;
    minute_t* m_pMinute;
    outline_t* m_pOutline;
  };
};

// The record size of a packet type; 0 for a type without records.
DWORD CommPacketRecordSize(DWORD type);
// A zeroed packet, or null when memory runs out.
commpacket_t* AllocCommPacket(DWORD type, DWORD count);
void FreeCommPacket(commpacket_t* packet);

#endif  // TORVI_TREND_LIB_INCLUDE_TREND_LIB_DATA_RECORDS_H_
