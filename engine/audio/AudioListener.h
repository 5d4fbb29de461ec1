#pragma once

namespace engine {

// The global output of the current world's audio: one linear volume over everything and a
// pause that freezes every source (and every delay) where it is.
class AudioListener {
  public:
    static float volume();
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine
