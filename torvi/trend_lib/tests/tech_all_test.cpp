// Every built-in technique by its id on the 400-bar walk: the cache, the range, the signals
// and the parameters, through the framework every one of them shares.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>

#include "tech_test_support.h"
#include "trend_lib/tech/tech_catalogue.h"
#include "trend_lib/tech/tech_parameters.h"

namespace {

using namespace tech_test;

// The values a technique's range is taken over at bar i.
struct RangeShape {
  int outputs = 1;
  std::vector<int> days;  // the day-count overload for each of these
  bool macd = false;      // DIF, DEA and the histogram
};

// The values the range of technique `id` is taken over from bar `first` to `last`, read as
// a chart reads them (the first bar that computes from scratch, each later one from the one
// before) on an object of their own, so that nothing the range's own pass kept is read
// back. An output the library leaves unwritten is no value.
std::vector<double> RangedValues(UINT id, CKData& k, const RangeShape& shape, int first, int last) {
  std::unique_ptr<CTechnique> t(CTechnique::CreateTechnique(id, &k));
  std::vector<double> out;
  const auto take = [&out](double v) {
    if (!std::isnan(v)) out.push_back(v);
  };
  const std::vector<int> days = shape.days.empty() ? std::vector<int>{0} : shape.days;
  for (int d : days) {
    double carried[5];
    std::fill(std::begin(carried), std::end(carried), std::nan(""));
    bool computed = false;
    for (int i = first; i <= last; ++i) {
      const Values v = LibraryValues(*t, d > 0 ? 1 : shape.outputs, d, i, computed, carried);
      if (!v) continue;
      computed = true;
      if (shape.macd) {
        for (double x : {(*v)[2], (*v)[3], 2 * ((*v)[2] - (*v)[3])}) take(x);
      } else {
        for (double x : *v) take(x);
      }
    }
  }
  return out;
}

const std::map<UINT, RangeShape>& Shapes() {
  static const std::map<UINT, RangeShape> shapes = [] {
    std::map<UINT, RangeShape> s;
    for (UINT id = STT_MIN; id <= STT_MAX; ++id) s[id] = RangeShape{};
    s[STT_MA] = {1, {5, 10, 20}};
    s[STT_VOLUME] = {1, {5, 10}};
    s[STT_RSI] = {1, {10, 20}};
    s[STT_MACD] = s[STT_VMACD] = {4, {}, true};
    for (UINT id : {STT_NVI, STT_PVI, STT_VROC, STT_EMV, STT_MTM, STT_ROC, STT_CCI, STT_ARBR, STT_OSC, STT_UOS,
                    STT_MAOSC, STT_DPO, STT_KST, STT_PCNT, STT_HLC, STT_CYO, STT_DCYO}) {
      s[id].outputs = 2;
    }
    s[STT_BOLL].outputs = s[STT_KDJ].outputs = s[STT_MOBV].outputs = 3;
    s[STT_DMI].outputs = s[STT_CDP].outputs = 4;
    s[STT_CR].outputs = 5;
    return s;
  }();
  return shapes;
}

bool HasNoRange(UINT id) { return id == STT_DJ || id == STT_CW || id == STT_MIKE; }

class EveryTechnique : public ::testing::TestWithParam<UINT> {
 protected:
  EveryTechnique() : k_(ToKData(Walk())), t_(CTechnique::CreateTechnique(GetParam(), &k_)) {}

  CKData k_;
  std::unique_ptr<CTechnique> t_;
};

TEST_P(EveryTechnique, PreparesItsCacheUnlessItHasNoRange) {
  EXPECT_EQ(t_->PrepareCache(0, -1, FALSE), !HasNoRange(GetParam()));
  EXPECT_FALSE(t_->PrepareCache(5, 4, FALSE));
  EXPECT_FALSE(t_->PrepareCache(0, 400, FALSE));
}

TEST_P(EveryTechnique, TheRangeHoldsEveryValueItIsTakenOver) {
  if (HasNoRange(GetParam())) {
    double lo = 0, hi = 0;
    EXPECT_FALSE(t_->GetMinMaxInfo(0, 399, &lo, &hi));
    return;
  }
  for (const auto& [first, last] : {std::pair{0, 399}, std::pair{150, 260}}) {
    t_->Clear();
    double lo = 0, hi = 0;
    ASSERT_TRUE(t_->GetMinMaxInfo(first, last, &lo, &hi));
    const std::vector<double> values = RangedValues(GetParam(), k_, Shapes().at(GetParam()), first, last);
    for (double v : values) {
      ASSERT_GE(v, lo - 1e-9 * std::max(1.0, std::fabs(lo))) << first << "-" << last;
      ASSERT_LE(v, hi + 1e-9 * std::max(1.0, std::fabs(hi))) << first << "-" << last;
    }
    EXPECT_FALSE(values.empty());
  }
}

TEST_P(EveryTechnique, SignalsAreIntensitiesWithTheirReasons) {
  t_->ClearLastIntensity();
  int signals = 0;
  for (int i = 0; i < 400; ++i) {
    UINT code = 0;
    const int signal = t_->GetSignal(i, &code);
    ASSERT_GE(signal, -15) << "bar " << i;
    ASSERT_LE(signal, 15) << "bar " << i;
    ASSERT_GE(code, 1u) << "bar " << i;
    ASSERT_LE(code, 11u) << "bar " << i;
    if (signal != 0) ++signals;
    const int intensity = t_->GetIntensity(i, &code, FALSE);
    ASSERT_GE(intensity, -15);
    ASSERT_LE(intensity, 15);
    if (signal != 0) {
      ASSERT_EQ(intensity, signal) << "bar " << i;
    }
  }
  RecordProperty("signals", signals);
}

// A digest of the bits of everything a technique answers on the walk, through every road a
// chart and a strategy take: the range walk, each bar read back from the cache it filled,
// each bar from the one before on an object of its own, a few bars from scratch, and the
// signals and intensities bar by bar. The digests below are what the library answered
// before its cache and inner loops were made faster, so that any change of a value, in its
// last bit too, shows.
class ValueDigest {
 public:
  void Take(double v) {
    if (std::isnan(v)) v = std::nan("");
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    Mix(bits);
  }
  void Take(long long v) { Mix(static_cast<std::uint64_t>(v)); }
  void Take(const Values& v) {
    Take(static_cast<long long>(v.has_value()));
    if (v) {
      for (double x : *v) Take(x);
    }
  }
  std::uint64_t value() const { return hash_; }

 private:
  void Mix(std::uint64_t bits) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= (bits >> (8 * i)) & 0xFF;
      hash_ *= 0x100000001B3ULL;
    }
  }
  std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

std::uint64_t DigestOf(UINT id, CKData& k) {
  const RangeShape& shape = Shapes().at(id);
  const std::vector<int> days = shape.days.empty() ? std::vector<int>{0} : shape.days;
  const int outputs = shape.days.empty() ? shape.outputs : 1;
  ValueDigest digest;
  {
    std::unique_ptr<CTechnique> t(CTechnique::CreateTechnique(id, &k));
    for (const auto& [first, last] : {std::pair{150, 260}, std::pair{0, 399}}) {
      double lo = 0, hi = 0;
      digest.Take(static_cast<long long>(t->GetMinMaxInfo(first, last, &lo, &hi)));
      digest.Take(lo);
      digest.Take(hi);
    }
    for (int d : days) {
      for (int i = 0; i < 400; ++i) digest.Take(LibraryValues(*t, outputs, d, i));
    }
  }
  for (int d : days) {
    std::unique_ptr<CTechnique> t(CTechnique::CreateTechnique(id, &k));
    double carried[5];
    std::fill(std::begin(carried), std::end(carried), std::nan(""));
    bool computed = false;
    for (int i = 0; i < 400; ++i) {
      const Values v = LibraryValues(*t, outputs, d, i, computed, carried);
      computed = computed || v.has_value();
      digest.Take(v);
    }
  }
  for (int i : {399, 211, 57, 30, 9}) {
    for (int d : days) {
      std::unique_ptr<CTechnique> t(CTechnique::CreateTechnique(id, &k));
      digest.Take(LibraryValues(*t, outputs, d, i));
    }
  }
  std::unique_ptr<CTechnique> t(CTechnique::CreateTechnique(id, &k));
  t->ClearLastIntensity();
  for (int i = 0; i < 400; ++i) {
    UINT code = 0;
    digest.Take(static_cast<long long>(t->GetSignal(i, &code)));
    digest.Take(static_cast<long long>(code));
    digest.Take(static_cast<long long>(t->GetIntensity(i, &code, i % 7 == 0)));
    digest.Take(static_cast<long long>(code));
  }
  return digest.value();
}

TEST_P(EveryTechnique, AnswersWhatItAnsweredBeforeToTheLastBit) {
  static const std::map<UINT, std::uint64_t> before = {
      {1, 0x34ecd8f26bf18a7dULL},  {2, 0x99d97c77b63abfbULL},   {3, 0xbc5eb28d288a3951ULL},
      {4, 0xaccf56eb00be94f0ULL},  {5, 0x442762b326462a68ULL},  {6, 0x94e285d1fa026005ULL},
      {7, 0x94e285d1fa026005ULL},  {8, 0xf1f545d3b00e739fULL},  {9, 0x94e285d1fa026005ULL},
      {10, 0xfbf53261e8c6a9a9ULL}, {11, 0xf158d1942f244213ULL}, {12, 0x2387f2bbe30a0bd7ULL},
      {13, 0xa5a55d12c999844ULL},  {14, 0x8cfcf769ba760fa5ULL}, {15, 0x1d50c9e4623f90b8ULL},
      {16, 0x459b8af95ca5b4f3ULL}, {17, 0xf2bdfec727403111ULL}, {18, 0xe027607046239f18ULL},
      {19, 0xfd5d28e74e03ad6cULL}, {20, 0xb273014ca83e4608ULL}, {21, 0x6ed1487b01f9b5daULL},
      {22, 0xea1b70f572f5103ULL},  {23, 0x3603c3707e76e256ULL}, {24, 0xcf36559a9a4b6b56ULL},
      {25, 0x821f8f37c3dfc56fULL}, {26, 0x7c1be18dad6a911cULL}, {27, 0xd956877ad65030f9ULL},
      {28, 0x18a149f0f658d609ULL}, {29, 0xee4753ad7e76f5b7ULL}, {30, 0x66c31eca98ea8c7eULL},
      {31, 0xa5d74cbc53d1940aULL}, {32, 0x5091c08fa0410abdULL}, {33, 0x5191ee9a145e81ccULL},
      {34, 0xadfa011ae87bdd26ULL}, {35, 0x38b8d28a9f06ba25ULL}, {36, 0x41c321a3df0d0204ULL},
      {37, 0x3c62c520db33fcfbULL}, {38, 0x411637d03183f0d4ULL}, {39, 0x694ff100e892b175ULL},
      {40, 0x78e9da5e4f9eba73ULL}, {41, 0x3c9c5354a826c8c7ULL}, {42, 0x39686fff5daea1c3ULL},
      {43, 0xe2ccc0c04ae0ec03ULL}, {44, 0x40d316dfc1799a3aULL}, {45, 0x4d8ca276335b1b79ULL},
      {46, 0x63ea15e3537d5938ULL}, {47, 0x67775a7ab334e577ULL}, {48, 0x478d39dfa0142833ULL},
      {49, 0x5a7a08c2493a6821ULL}, {50, 0x33c7097167d0d6cfULL}, {51, 0xe63826f5c53d0a44ULL},
      {52, 0x4653ecb4b850fbb9ULL}, {53, 0xa4a08c537a46ee07ULL},
  };
  const std::uint64_t digest = DigestOf(GetParam(), k_);
  const auto it = before.find(GetParam());
  ASSERT_NE(it, before.end()) << "{" << GetParam() << ", 0x" << std::hex << digest << "ULL},";
  EXPECT_EQ(digest, it->second) << std::hex << "0x" << digest;
}

INSTANTIATE_TEST_SUITE_P(Ids, EveryTechnique, ::testing::Range(UINT{STT_MIN}, UINT{STT_MAX + 1}),
                         [](const ::testing::TestParamInfo<UINT>& info) {
                           std::string name = trend_test::Utf8(AfxGetSTTShortName(info.param));
                           std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return std::to_string(info.param) + "_" + name;
                         });

TEST(EveryTechniqueTogether, MostFamiliesSignalSomewhereOnTheWalk) {
  CKData k = ToKData(Walk());
  int signalling = 0;
  for (UINT id = STT_MIN; id <= STT_MAX; ++id) {
    std::unique_ptr<CTechnique> t(CTechnique::CreateTechnique(id, &k));
    for (int i = 0; i < 400; ++i) {
      UINT code = 0;
      if (t->GetSignal(i, &code) != 0) {
        ++signalling;
        break;
      }
    }
  }
  EXPECT_GE(signalling, 30);
}

// The first bar each computes at with its defaults (the main line, or the first day count),
// each asked on a fresh object.
TEST(EveryTechniqueTogether, FirstComputableBars) {
  struct Case {
    UINT id;
    int outputs;
    int first;
  };
  const Case cases[] = {
      {STT_BOLL, 3, 19}, {STT_MACD, 4, 25}, {STT_MOBV, 3, 25}, {STT_KDJ, 3, 8}, {STT_RSI, 1, 10}, {STT_DMI, 4, 7},
      {STT_CV, 1, 18},   {STT_DPO, 1, 28},  {STT_REI, 1, 15},  {STT_CDP, 4, 1}, {STT_PCNT, 1, 1}, {STT_CYO, 1, 24},
      {STT_DCYO, 1, 29}, {STT_DPER, 1, 41}, {STT_CR, 1, 26},   {STT_VR, 1, 12}, {STT_KST, 1, 24}, {STT_MTM, 1, 10},
  };
  CKData k = ToKData(Walk());
  for (const Case& c : cases) {
    const RangeShape& shape = Shapes().at(c.id);
    const int days = shape.days.empty() ? 0 : shape.days[0];
    for (int bar : {c.first - 1, c.first}) {
      std::unique_ptr<CTechnique> t(CTechnique::CreateTechnique(c.id, &k));
      EXPECT_EQ(LibraryValues(*t, c.outputs, days, bar).has_value(), bar == c.first) << c.id << " at " << bar;
    }
  }
}

TEST(EveryTechniqueTogether, AttachParametersCopiesExactlyTheParameters) {
  CKData k = ToKData(Walk());
  CTechParameters types;
  types.ForEach([&k](UINT id, auto& member) {
    using T = std::decay_t<decltype(member)>;
    T source;
    BumpOwnParameters(source);
    T target(&k);
    const std::vector<std::string> defaults = OwnParameters(target);
    target.AttachParameters(source);
    EXPECT_EQ(OwnParameters(target), OwnParameters(source)) << id;
    if (!defaults.empty()) {
      EXPECT_NE(OwnParameters(target), defaults) << id;
    }
    EXPECT_EQ(target.GetKData(), &k) << id;
    EXPECT_TRUE(target.IsValidParameters()) << id;
  });
  // A class that extends another takes that one's parameters too.
  CMOBV source;
  source.m_nBottomDivIntensity = 3;
  CMOBV target;
  target.AttachParameters(source);
  EXPECT_EQ(target.m_nBottomDivIntensity, 3);
}

}  // namespace
