/*
 * Keeps a date column's full span and the chosen bounds inside it, and tests values against the
 * bounds. WidenRange grows the span as values come in.
 */
#include "ui/grid/filters/grid_date_filter.h"

namespace {

bool Valid(const COleDateTime& value) { return value.GetStatus() == COleDateTime::valid; }

}  // namespace

bool CGridDateFilter::IsRangeNarrowed() const {
  if (!Valid(m_After) || !Valid(m_Before) || !Valid(m_Min) || !Valid(m_Max)) return false;
  return m_After > m_Min || m_Before < m_Max;
}

// A value without a valid date is kept, while an invalid bound rejects every valid value.
bool CGridDateFilter::KeepsValue(const COleDateTime& value) const {
  if (!Valid(value)) return true;
  // COleDateTime's equality is the half-second one.
  const bool afterPassed = Valid(m_After) && (value > m_After || value == m_After);
  const bool beforePassed = Valid(m_Before) && (value < m_Before || value == m_Before);
  return afterPassed && beforePassed;
}

void CGridDateFilter::ResetRange(const COleDateTime& minimum, const COleDateTime& maximum) {
  m_Min = minimum;
  m_Max = maximum;
  m_After = minimum;
  m_Before = maximum;
}

void CGridDateFilter::WidenRange(const COleDateTime& value) {
  if (!Valid(value)) return;
  if (!Valid(m_Max)) {
    m_Max = value;
    m_Before = value;
  }
  if (!Valid(m_Min)) {
    m_Min = m_Max;
    m_After = m_Max;
  }
  // A bound follows its end only while it still sits there: with a maximum of 10, a value of 12
  // moves m_Before from 10 to 12 but leaves a chosen 8 alone.
  if (value < m_Min) {
    if (m_After == m_Min) m_After = value;
    m_Min = value;
  } else if (value > m_Max) {
    if (m_Before == m_Max) m_Before = value;
    m_Max = value;
  }
}
