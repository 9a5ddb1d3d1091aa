/*
 * Sends a whole parameter set through its binary block and back, and checks how a set hands out,
 * resets and copies what its members hold. Comparisons go through AllParameters, which flattens
 * the set to texts, after BumpOwnParameters has moved the values off their defaults. The later
 * tests follow the price series and the caches, which belong to one series and have to go when it
 * is taken away.
 */
#include "trend_lib/tech/tech_parameters.h"

#include <gtest/gtest.h>

#include "globals_for_testing.h"
#include "tech_test_support.h"
#include "trend_lib/base/trv_archive.h"
#include "trend_lib/base/trv_file.h"

namespace {

using namespace tech_test;

// Every member's own parameters as texts, in id order.
std::vector<std::string> AllParameters(CTechParameters& set) {
  std::vector<std::string> out;
  // The generic parameter keeps each member's own class, which OwnParameters needs for
  // ParametersType; a CTechnique reference would not compile here.
  set.ForEach([&out](UINT id, auto& member) {
    for (const std::string& text : OwnParameters(member)) out.push_back(std::to_string(id) + ":" + text);
  });
  return out;
}

// The cache length of a technique, read through a probe of the protected member.
struct CacheProbe : CTechnique {
  using CTechnique::m_nLength;
};
// The using declaration names the base's member, so this pointer has type int CTechnique::* and
// reads the length of any technique without a cast.
constexpr int CTechnique::*kCacheLength = &CacheProbe::m_nLength;

class ParameterBlock : public ::testing::Test {
 protected:
  std::string Stored(CTechParameters& set) {
    CTrvFile file;
    EXPECT_TRUE(file.Open(folder_.WindowsPath("block.bin"), CTrvFile::modeCreate | CTrvFile::modeWrite));
    {
      // The inner scope ends the archive while its file is still open; only then is the file
      // closed and read back.
      CTrvArchive ar(&file, CTrvArchive::store);
      set.Serialize(ar);
    }
    file.Close();
    return folder_.Read("block.bin");
  }

  int Loaded(const std::string& bytes, CTechParameters& set) {
    folder_.Write("block.bin", bytes);
    CTrvFile file;
    EXPECT_TRUE(file.Open(folder_.WindowsPath("block.bin"), CTrvFile::modeRead));
    // Declared after the file, so it is destroyed before it. The code returned below is 0 for a
    // complete load.
    CTrvArchive ar(&file, CTrvArchive::load);
    set.Serialize(ar);
    return ar.GetLastErrorCode();
  }

  trend_test::TempFolder folder_;
};

TEST_F(ParameterBlock, TheDefaultBlockEndsInTwoHundredReservedWords) {
  CTechParameters set;
  const std::string bytes = Stored(set);
  // 180 ints, 6 doubles, 6 arrays of 19 elements in all and two 6-character strings.
  ASSERT_EQ(bytes.size(), 1694u);
  // The parameters fill 894 bytes: 720 of ints, 48 of doubles, 100 of arrays (six counts and 19
  // elements) and 26 of strings. The reserved 800 bring the block to 1694.
  EXPECT_EQ(bytes.substr(894), std::string(800, '\xFF'));
  // It opens with MA's kind 1 and its three days.
  EXPECT_EQ(bytes.substr(0, 20), std::string("\1\0\0\0\3\0\0\0\5\0\0\0\12\0\0\0\24\0\0\0", 20));
}

TEST_F(ParameterBlock, LoadingGivesBackEveryParameter) {
  CTechParameters changed;
  changed.ForEach([](UINT, auto& member) { BumpOwnParameters(member); });
  CTechParameters loaded;
  // Without a difference beforehand, the equality after loading would prove nothing.
  ASSERT_NE(AllParameters(loaded), AllParameters(changed));
  EXPECT_EQ(Loaded(Stored(changed), loaded), 0);
  EXPECT_EQ(AllParameters(loaded), AllParameters(changed));
  EXPECT_EQ(loaded.ma.m_adwMADays.GetSize(), 4);
  EXPECT_EQ(trend_test::Utf8(loaded.dj.m_strCodeSha), "1A00019");
  EXPECT_EQ(trend_test::Utf8(loaded.dj.m_strCodeSzn), "3990019");
}

TEST_F(ParameterBlock, AShortBlockLeavesWhatTheArchiveGivesAndTheDefaultsTakeOver) {
  CTechParameters changed;
  // Ten bytes hold the kind, the count and half of the first day, so the load breaks off inside an
  // int.
  const std::string bytes = Stored(changed).substr(0, 10);
  CTechParameters loaded;
  EXPECT_NE(Loaded(bytes, loaded), 0);
  CKData k = ToKData(Walk());
  loaded.SetKData(&k);
  double v = 0;
  EXPECT_TRUE(loaded.macd.Calculate(&v, nullptr, nullptr, nullptr, 100, FALSE));
  // Asked after Calculate, by which time usable values have to be in place.
  EXPECT_TRUE(loaded.macd.IsValidParameters());
}

TEST(ParameterSets, FindParametersCopiesTheSetsMemberIntoATechniqueOfItsClass) {
  CTechParameters set;
  set.psy.m_nDays = 20;
  set.rsi.m_adwDays.Assign({6, 12, 24});
  CPSY psy;
  EXPECT_EQ(set.FindParameters(STT_PSY, &psy), 1);
  EXPECT_EQ(psy.m_nDays, 20);
  CRSI rsi;
  EXPECT_EQ(set.FindParameters(STT_RSI, &rsi), 1);
  EXPECT_EQ(rsi.m_adwDays.GetSize(), 3);
  // The wrong class, no technique and ids outside the set change nothing.
  CPSY other;
  for (UINT id : {0u, 54u, UINT{STT_BIAS}, UINT{STT_MACD}}) {
    EXPECT_EQ(set.FindParameters(id, &other), 0) << id;
    EXPECT_EQ(other.m_nDays, 12) << id;
  }
  EXPECT_EQ(set.FindParameters(STT_PSY, nullptr), 0);
  // The techniques without parameters take nothing and say so.
  CPV pv;
  CCI ci;
  CCDP cdp;
  // A result of 1 means that id and class matched, not that a value was copied.
  EXPECT_EQ(set.FindParameters(STT_PV, &pv), 1);
  EXPECT_EQ(set.FindParameters(STT_CI, &ci), 1);
  EXPECT_EQ(set.FindParameters(STT_CDP, &cdp), 1);
}

TEST(ParameterSets, DefaultsForAllThenTheProfileIsStored) {
  trend_test::ProfileFolderForTesting folder;
  CTechParameters set;
  const std::vector<std::string> defaults = AllParameters(set);
  set.ForEach([](UINT, auto& member) { BumpOwnParameters(member); });
  set.SetDefaultParametersAll();
  EXPECT_EQ(AllParameters(set), defaults);
  // The settings profile went to its file, which loads back.
  const std::string stored = folder.folder().Read("profile.set");
  EXPECT_EQ(stored.substr(0, 12), std::string("M\0G\0C\0D\0P\0F\0", 12));
  CStProfile loaded;
  EXPECT_TRUE(loaded.Load(folder.folder().WindowsPath("profile.set")));
  EXPECT_EQ(loaded.GetFileVersion(), CStProfile::kFileVersion);
}

TEST(ParameterSets, SeriesAndCachesAcrossTheSet) {
  CKData k = ToKData(Walk());
  CTechParameters set;
  set.SetKData(&k);
  int cached = 0;
  set.ForEach([&](UINT, CTechnique& member) {
    EXPECT_EQ(member.GetKData(), &k);
    // Only a minimum is expected of the count, so members that prepare no cache are allowed.
    if (member.PrepareCache(0, -1, FALSE) && member.*kCacheLength > 0) ++cached;
  });
  EXPECT_GT(cached, 40);
  // A copy takes the series and the parameters but never a cache.
  set.kdj.m_nRSVDays = 5;
  CTechParameters copy(set);
  EXPECT_EQ(copy.kdj.GetKData(), &k);
  EXPECT_EQ(copy.kdj.m_nRSVDays, 5);
  EXPECT_EQ(copy.macd.*kCacheLength, 0);
  EXPECT_GT(set.macd.*kCacheLength, 0);

  // Cached values were computed from the old series, so taking the series away must empty them
  // too.
  set.SetKData(nullptr);
  set.ForEach([](UINT id, CTechnique& member) {
    EXPECT_EQ(member.GetKData(), nullptr) << id;
    EXPECT_EQ(member.*kCacheLength, 0) << id;
  });
  copy.Clear();
  copy.ForEach([](UINT id, CTechnique& member) { EXPECT_EQ(member.*kCacheLength, 0) << id; });
}

}  // namespace
