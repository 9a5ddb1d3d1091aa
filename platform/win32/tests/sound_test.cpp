/*
 * Checks what PlaySoundW passes on and answers, without making a sound. The fixture installs a
 * recording sink for each test and removes it before the sink is destroyed; the tests then compare
 * the recorded requests and the stop count with the flags they passed.
 */
#include "win32/sound.h"

#include <gtest/gtest.h>

#include <vector>

#include "test_support.h"

namespace {

class RecordingSoundSink : public win32::SoundSink {
 public:
  // Accepts every request, so a FALSE from PlaySoundW in these tests does not come from the sink.
  bool Play(const win32::SoundRequest& request) override {
    played.push_back(request);
    return true;
  }
  void Stop() override { ++stops; }
  std::vector<win32::SoundRequest> played;
  int stops = 0;
};

class SoundTest : public testing::Test {
 protected:
  void SetUp() override { win32::SetSoundSinkForTesting(&sink_); }
  void TearDown() override { win32::SetSoundSinkForTesting(nullptr); }
  RecordingSoundSink sink_;
  win32_test::TempFolder temp_;
};

TEST_F(SoundTest, PlaysTheNamedFileAsynchronouslyThroughTheSink) {
  win32_test::WriteText(temp_.Native("Execute_Partial.wav"), "RIFF");
  EXPECT_TRUE(PlaySoundW(temp_.Windows("EXECUTE_PARTIAL.WAV").c_str(), nullptr, SND_FILENAME | SND_ASYNC));
  EXPECT_TRUE(PlaySoundW(temp_.Windows("Execute_Partial.wav").c_str(), nullptr, SND_FILENAME));
  ASSERT_EQ(sink_.played.size(), 2u);
  EXPECT_EQ(sink_.played[0].path, temp_.Native("Execute_Partial.wav"));
  EXPECT_TRUE(sink_.played[0].async);
  EXPECT_FALSE(sink_.played[1].async);
}

TEST_F(SoundTest, MissingFilePlaysTheDefaultSoundUnlessToldNot) {
  EXPECT_TRUE(PlaySoundW(temp_.Windows("none.wav").c_str(), nullptr, SND_FILENAME | SND_ASYNC));
  ASSERT_EQ(sink_.played.size(), 1u);
  // An empty path is how a request asks for the default sound.
  EXPECT_EQ(sink_.played[0].path, "") << "the default sound";
  EXPECT_FALSE(PlaySoundW(temp_.Windows("none.wav").c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT));
  // The count is still 1 from the first call: SND_NODEFAULT makes the missing file fail before the
  // sink is asked to play.
  EXPECT_EQ(sink_.played.size(), 1u);
}

TEST_F(SoundTest, NullOrPurgeStopsAndMemorySoundsAreRefused) {
  EXPECT_TRUE(PlaySoundW(nullptr, nullptr, 0));
  // SND_PURGE stops playback even though a name is given, and the missing x.wav is not looked for
  // or replaced by the default sound.
  EXPECT_TRUE(PlaySoundW(u"x.wav", nullptr, SND_PURGE));
  EXPECT_EQ(sink_.stops, 2);
  EXPECT_FALSE(PlaySoundW(u"RIFF", nullptr, SND_MEMORY));
  EXPECT_TRUE(sink_.played.empty());
}

}  // namespace
