// Every built-in technique by its id on the 400-bar walk: the cache, the range, the signals
// and the parameters, through the framework every one of them shares.
#include <gtest/gtest.h>

#include <cmath>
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
      {STT_BOLL, 3, 19}, {STT_MACD, 4, 25}, {STT_MOBV, 3, 25}, {STT_KDJ, 3, 8},  {STT_RSI, 1, 10},
      {STT_DMI, 4, 7},   {STT_CV, 1, 18},   {STT_DPO, 1, 28},  {STT_REI, 1, 15}, {STT_CDP, 4, 1},
      {STT_PCNT, 1, 1},  {STT_CYO, 1, 24},  {STT_DCYO, 1, 29}, {STT_DPER, 1, 41}, {STT_CR, 1, 26},
      {STT_VR, 1, 12},   {STT_KST, 1, 24},  {STT_MTM, 1, 10},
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
