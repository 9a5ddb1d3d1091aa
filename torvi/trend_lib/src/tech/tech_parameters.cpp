/*
 * Applies one operation to each technique that ForEach visits: clearing, handing over bar data,
 * setting defaults, attaching parameters or archiving them. BlockIO gives reading and writing a
 * single path, so the order of ForEach and of each VisitParameters is the archive layout.
 */
#include "trend_lib/tech/tech_parameters.h"

#include <type_traits>

#include "trend_lib/base/trv_archive.h"
#include "trend_lib/profile/st_profile.h"
#include "trend_lib/trend_afx.h"

namespace {

constexpr int kReservedWords = 200;

// Reads or writes each parameter a technique's VisitParameters names, in that order.
class BlockIO {
 public:
  explicit BlockIO(CTrvArchive& ar) : ar_(ar) {}
  void Days(int& v) { Number(v); }
  void Intensity(int& v) { Number(v); }
  // The two limits play no part in the archive, and a value read is not held against them here.
  void Whole(int& v, int, int) { Number(v); }
  void Factor(double& v) { Number(v); }
  void DayArray(CTechDayArray& v) { v.Serialize(ar_); }
  void Text(CTrvString& v) {
    if (ar_.IsStoring()) {
      ar_ << v;
    } else {
      ar_ >> v;
    }
  }

 private:
  template <typename T>
  void Number(T& v) {
    if (ar_.IsStoring()) {
      ar_ << v;
    } else {
      ar_ >> v;
    }
  }

  CTrvArchive& ar_;
};

}  // namespace

void CTechParameters::Clear() {
  ForEach([](UINT, CTechnique& member) { member.Clear(); });
}

void CTechParameters::SetKData(CKData* pKData) {
  ForEach([pKData](UINT, CTechnique& member) { member.SetKData(pKData); });
}

void CTechParameters::SetDefaultParametersAll() {
  ForEach([](UINT, CTechnique& member) { member.SetDefaultParameters(); });
  AfxGetProfile().StoreProfile();
}

// Returns 1 once the parameters are attached; a null pTech fails the cast and gives 0.
int CTechParameters::FindParameters(UINT nTech, CTechnique* pTech) {
  int found = 0;
  ForEach([&](UINT id, auto& member) {
    using Technique = std::decay_t<decltype(member)>;
    if (id != nTech) return;
    // Only a technique of the member's class can take its parameters.
    if (auto* target = dynamic_cast<Technique*>(pTech)) {
      target->AttachParameters(member);
      found = 1;
    }
  });
  return found;
}

void CTechParameters::Serialize(CTrvArchive& ar) {
  BlockIO io(ar);
  ForEach([&io](UINT, auto& member) {
    using Parameters = typename std::decay_t<decltype(member)>::ParametersType;
    static_cast<Parameters&>(member).VisitParameters(io);
  });
  // Reading takes in as many spare numbers as writing puts out and drops them, which leaves the
  // archive just past this block.
  for (int i = 0; i < kReservedWords; ++i) {
    int reserved = -1;
    if (ar.IsStoring()) {
      ar << reserved;
    } else {
      ar >> reserved;
    }
  }
}
