/*
 * Keeps the latest trading state for each ATS code and answers which state applies to a code.
 * Broadcast records are parsed into dotted codes and stored through UpdateUpState; lookups climb
 * from the asked code to its parents until a stored state is found. A state stored for a new code
 * removes the more specific entries below it, which then take their state from that code. m_cs
 * guards the map and is taken again by nested calls on the same thread.
 */
#include "common_api/exchange_status.h"

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include <boost/bind/bind.hpp>

#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"

namespace {

// The number of parts that CodeOrder compares and that Parent clears from the back; the last part
// of a code is outside the ordering.
constexpr int kOrderedParts = 6;

// By state number; 0 has no name (the table's "Close" in front of state 1 is never shown).
constexpr const TCHAR* kStateNames[] = {
    u"",
    u"Open Allocation",
    u"Close",
    u"Open",
    u"PreOpen",
    u"PreOpen Allocation",
    u"Pause",
    u"PreMarket Activities",
    u"Clearing Start",
    u"Clearing Close",
    u"AHT_Close",
    u"AHT_CLR_Info",
    u"AHT_Inact_T_Order",
    u"AHT_Next_Day",
    u"AHT_Open",
    u"AHT_Open_PL",
    u"AHT_Pre_Mkt_Act",
    u"Open_PL",
    u"Close_Today",
};

bool IsEmpty(const tagATSCODE& code) {
  for (int part : code.Part) {
    if (part != 0) return false;
  }
  return true;
}

// The code one level up: the seventh part cleared when it is set, else the last set part of
// the first six.
tagATSCODE Parent(tagATSCODE code) {
  if (code.Part[tagATSCODE::kParts - 1] != 0) {
    code.Part[tagATSCODE::kParts - 1] = 0;
    return code;
  }
  for (int i = kOrderedParts - 1; i >= 0; --i) {
    if (code.Part[i] != 0) {
      code.Part[i] = 0;
      break;
    }
  }
  return code;
}

// The number of leading parts that name the code: up to its last set part.
int SignificantParts(const tagATSCODE& code) {
  for (int i = tagATSCODE::kParts - 1; i >= 0; --i) {
    if (code.Part[i] != 0) return i + 1;
  }
  return 0;
}

bool SameLeadingParts(const tagATSCODE& a, const tagATSCODE& b, int count) {
  for (int i = 0; i < count; ++i) {
    if (a.Part[i] != b.Part[i]) return false;
  }
  return true;
}

}  // namespace

// Codes that differ only in their seventh part count as the same key, so they share one entry in
// the map.
bool CExchangeStatus::CodeOrder::operator()(const tagATSCODE& a, const tagATSCODE& b) const {
  for (int i = 0; i < kOrderedParts; ++i) {
    if (a.Part[i] != b.Part[i]) return a.Part[i] < b.Part[i];
  }
  return false;
}

CExchangeStatus::CExchangeStatus() = default;

// Fills the parts from left to right and skips empty ones: "1.2" and "1..2" both give 1, 2. Parts
// beyond kParts are ignored, and a part that does not start with a number counts as 0.
tagATSCODE CExchangeStatus::ParseATSCode(const char* text) {
  tagATSCODE code;
  if (!text) return code;
  int next = 0;
  const char* part = text;
  while (*part != '\0' && next < tagATSCODE::kParts) {
    const char* end = std::strchr(part, '.');
    const std::size_t length = end ? static_cast<std::size_t>(end - part) : std::strlen(part);
    if (length > 0) code.Part[next++] = std::atoi(std::string(part, length).c_str());
    if (!end) break;
    part = end + 1;
  }
  return code;
}

// A number outside the table gives an empty string, just as state 0 does.
CString CExchangeStatus::GetStateNumberStr(korvane_common::StateNumberType state) {
  if (state < 0 || state >= static_cast<int>(std::size(kStateNames))) return CString();
  return CString(kStateNames[state]);
}

CString CExchangeStatus::GetExchangeStatus(const char* ats_code) {
  if (!ats_code || *ats_code == '\0') return CString();
  // The state stays 0 when nothing is found, so an unknown code gives an empty text.
  korvane_common::StateNumberType state = 0;
  GetExchangeStatus(ParseATSCode(ats_code), state);
  return GetStateNumberStr(state);
}

int CExchangeStatus::GetExchangeStatus(const char* ats_code, korvane_common::StateNumberType& state) {
  return GetExchangeStatus(ParseATSCode(ats_code), state);
}

// Returns 1 when the code or one of its parents has a state, else 0 with state left as the caller
// set it.
int CExchangeStatus::GetExchangeStatus(tagATSCODE code, korvane_common::StateNumberType& state) {
  CCSAutoLock hold(&m_cs);
  return LookUpLocked(code, state);
}

// For 1.2.3 the search tries 1.2.3, then 1.2, then 1. Each round clears one set part, so the loop
// ends at the empty code at the latest. The caller holds m_cs.
int CExchangeStatus::LookUpLocked(tagATSCODE code, korvane_common::StateNumberType& state) {
  for (;;) {
    if (m_mapState.empty() || IsEmpty(code)) return 0;
    auto found = m_mapState.find(code);
    if (found != m_mapState.end()) {
      state = found->second;
      return 1;
    }
    code = Parent(code);
  }
}

// Returns 1 when an existing entry was overwritten and 0 when the code was new. Only a new code
// clears the entries below it: storing 1.2 for the first time removes 1.2.3 and 1.2.4 but leaves
// 1.3.
int CExchangeStatus::UpdateUpState(tagATSCODE code, korvane_common::StateNumberType state) {
  CCSAutoLock hold(&m_cs);
  auto found = m_mapState.find(code);
  if (found != m_mapState.end()) {
    found->second = state;
    return 1;
  }
  const int parts = SignificantParts(code);
  for (auto stored = m_mapState.begin(); stored != m_mapState.end();) {
    // erase gives the next valid iterator, so the walk goes on safely after a removal.
    stored = SameLeadingParts(stored->first, code, parts) ? m_mapState.erase(stored) : std::next(stored);
  }
  m_mapState.emplace(code, state);
  return 0;
}

int CExchangeStatus::SaveExchangeStatus(tagSYMBOL_EXCHANGESTATUS_RSP* record) {
  if (!record) return 0;
  // The lock is held over the whole record, so a lookup sees either none or all of its items.
  // UpdateUpState takes it again for each item.
  CCSAutoLock hold(&m_cs);
  for (int i = 0; i < record->Count && record->Items; ++i) SaveExchangeStatus(&record->Items[i]);
  return 1;
}

int CExchangeStatus::SaveExchangeStatus(tagSYMBOL_EXCHANGESTATUS_RSP::_ItemDataStream* item) {
  UpdateUpState(ParseATSCode(item->ATSCode), item->StateNumber);
  return 0;
}

void CExchangeStatus::RegExchangeStatus() {
  ContextAPIDelegate::s_ptr->GetBroadcastManageInstance()->RegSymbolExchangeStatus(
      this, boost::bind(&CExchangeStatus::OnRtnSymbol_exchange_status, this, boost::placeholders::_1,
                        boost::placeholders::_2));
}

void CExchangeStatus::OnRtnSymbol_exchange_status(const boost::shared_ptr<BasePushRespond>& push,
                                                  boost::function<void()>*) {
  // A push of another type becomes null in the cast, which SaveExchangeStatus ignores.
  SaveExchangeStatus(dynamic_cast<tagSYMBOL_EXCHANGESTATUS_RSP*>(push.get()));
}
