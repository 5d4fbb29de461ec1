#pragma once

#include <memory>
#include <string_view>

#include "engine/host/GameHostOptions.h"
#include "engine/render/EventQueue.h"

namespace engine {

class AudioSystem;
class InputSystem;
class RenderDevice;
class Renderer;
class World;

// Runs a world on real devices: makes the render device (window, offscreen or null) and the
// audio device (real, falling back to null), installs the input, audio and drawing passes in
// the world, and turns window events into the game's: pointer and keys go to the input,
// focus changes to World::SetFocus, minimise and restore to World::SetPaused, and closing the
// window to a quit (after a focus loss, so the game saves as it would on a phone).
class GameHost {
  public:
    static constexpr std::string_view kLogNoWindow = "Host: cannot open the window; try --headless";
    static constexpr std::string_view kLogStarted = "Host: running ";
    static constexpr std::string_view kLogFirstFrame = "Host: first frame shown";

    GameHost(World& world, GameHostOptions options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Makes the devices; false (logged) when the window cannot be opened.
    bool Start();
    // The frame loop until the game quits or the frame count is reached; writes the screenshot
    // when one was asked for. Returns the process exit code.
    int Run();
    // Frames per second the window loop paces to: the game's target frame rate when it set one.
    int FrameCap() const;
    // One frame: window events, then the world's step.
    void StepFrame(double dt);

    RenderDevice* renderDevice() const { return device_.get(); }
    Renderer* renderer() const { return renderer_.get(); }
    AudioSystem* audio() const { return audio_.get(); }
    InputSystem* input() const { return input_; }
    const GameHostOptions& options() const { return options_; }
    // The window's events before the next frame takes them (tests push here as a window would).
    EventQueue& windowEvents() { return events_; }

  private:
    void HandleWindowEvents();

    World& world_;
    GameHostOptions options_;
    std::unique_ptr<RenderDevice> device_;
    std::shared_ptr<Renderer> renderer_;
    std::shared_ptr<AudioSystem> audio_;
    InputSystem* input_ = nullptr;
    EventQueue events_;
    bool minimised_ = false;
    bool firstFrameLogged_ = false;
};

}  // namespace engine
