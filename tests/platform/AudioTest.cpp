// Sounds that are cut, click at their loop, or leave the music's state wrong.
#include <cmath>

#include "Scratch.h"
#include "engine/Engine.h"
#include "platform/desktop/Speaker.h"
#include "platform/headless/HeadlessPlatform.h"

namespace platform {
namespace {

class Audio : public testing::Test {
 protected:
  /// Half a second of whole waves, whose peak is an eighth.
  std::string tone(const std::string& name, int sampleRate = 44100) {
    // 100 Hz for half a second makes 50 complete waves, so the end meets the beginning without a
    // step. The single channel is copied to both sides.
    return scratch.generate(name, "sine=f=100:d=0.5:r=" + std::to_string(sampleRate), "-af 'pan=stereo|c0=c0|c1=c0'");
  }
  std::vector<float> listen(double seconds) {
    // The number of frames is rounded before it is multiplied by the channels, so the buffer never
    // ends in the middle of a frame.
    std::vector<float> samples(std::lround(seconds * Mixer::SAMPLE_RATE) * Mixer::CHANNELS);
    mixer.mix(samples);
    return samples;
  }
  // Listening moves the mixer forward, so the order and length of these calls form the timeline of
  // a test.
  float peak(double seconds) { return std::ranges::max(listen(seconds)); }

  Scratch scratch;
  Mixer mixer;
};

TEST_F(Audio, LoopsWithoutAGap) {
  mixer.playMusic(tone("loop.mp3"), true);
  const std::vector<float> heard = listen(2);
  double worst = 0;
  for (std::size_t i = 0; i < heard.size() / 2; ++i) {
    // Two seconds cross the loop's joint three times. Silence added there would shift all later
    // waves against the ideal sine, far beyond the tolerance.
    worst = std::max(worst, std::abs(heard[2 * i] - std::sin(2 * M_PI * 100 * i / Mixer::SAMPLE_RATE) / 8));
  }
  EXPECT_LT(worst, 0.02);
}

TEST_F(Audio, OverlapsEffectsEachAtItsOwnVolume) {
  for (const std::string& sound : {tone("effect.mp3"), tone("effect.m4a"), tone("slow.mp3", 22050)}) {
    // The volume of 7 counts as 1. The sounds overlap from 0.3 to 0.5 seconds and add up to 1.5
    // eighths; then the second plays alone until 0.8.
    mixer.playEffect(sound, 7);
    listen(0.3);
    mixer.playEffect(sound, 0.5f);
    EXPECT_NEAR(peak(0.15), 1.5 / 8, 0.02) << sound;
    listen(0.1);
    EXPECT_NEAR(peak(0.2), 0.5 / 8, 0.01) << sound;
    listen(0.1);
    EXPECT_EQ(peak(0.1), 0) << sound;
  }
}

TEST_F(Audio, MusicPausesResumesAndEnds) {
  mixer.setMusicVolume(0.5f);
  mixer.playMusic(tone("once.mp3"), false);
  mixer.pauseMusic();
  EXPECT_FALSE(mixer.isMusicPlaying());
  // A second of silence passes while paused, yet none of the half-second tone may be used up.
  EXPECT_EQ(peak(1), 0);
  mixer.resumeMusic();
  EXPECT_NEAR(peak(0.49), 0.5 / 8, 0.01);
  EXPECT_TRUE(mixer.isMusicPlaying());
  listen(0.02);
  EXPECT_FALSE(mixer.isMusicPlaying());

  mixer.playMusic(scratch.directory + "once.mp3", true);
  mixer.stopMusic();
  // Resuming after a stop must not bring the music back, unlike after a pause.
  mixer.resumeMusic();
  EXPECT_FALSE(mixer.isMusicPlaying());
}

TEST_F(Audio, MusicEndsOnTimeWithoutADevice) {
  Environment environment;
  environment.set("SDL_AUDIODRIVER", "none");
  Speaker speaker(mixer);
  mixer.playMusic(tone("once.mp3"), false);
  int steps = 0;
  // Without a device the steps alone move the music on: 30 of them make half a second. The limit
  // of 100 keeps a failure from looping forever.
  for (; mixer.isMusicPlaying() && steps < 100; ++steps) speaker.step();
  EXPECT_EQ(steps, 30);
}

TEST_F(Audio, ReportsADamagedSoundAndPlaysOn) {
  HeadlessPlatform machine;
  // Not used by name below, but it connects the machine's services, through which the error gets
  // into its list.
  const engine::Engine engine(machine.services());
  mixer.playMusic(scratch.write("junk.mp3", "no sound"), true);
  EXPECT_EQ(peak(0.1), 0);
  EXPECT_FALSE(mixer.isMusicPlaying());
  EXPECT_THAT(machine.errors, testing::ElementsAre(testing::HasSubstr("junk.mp3")));
}

}  // namespace
}  // namespace platform
