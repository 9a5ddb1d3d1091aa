/*
 * Ticks are equal when their times are, and equal ticks can be merged into one.
 */
#include "tick_chart/ticker_data.h"

namespace {

std::uint32_t Low(std::int64_t t) { return static_cast<std::uint32_t>(static_cast<std::uint64_t>(t)); }
std::uint32_t High(std::int64_t t) { return static_cast<std::uint32_t>(static_cast<std::uint64_t>(t) >> 32); }

}  // namespace

bool CTickerData::operator==(const CTickerData& other) const {
  return Low(m_tTime) == Low(other.m_tTime) && High(m_tTime) == High(other.m_tTime);
}

// Returns 0 after merging the other tick into this one, otherwise 1, which tells no order. Price
// 10 at volume 1 with 13 at 2 gives 12 at 3.
int CTickerData::Compare(const CTickerData& other) {
  if (!(*this == other)) return 1;
  const double volume = m_dVolume + other.m_dVolume;
  // Two trades without volume have no weights: the later price stands.
  m_dPrice = volume == 0 ? other.m_dPrice : (other.m_dPrice * other.m_dVolume + m_dPrice * m_dVolume) / volume;
  m_dVolume = volume;
  return 0;
}
