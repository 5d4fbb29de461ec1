/*
 * Carries a game world from device set-up to process exit code. Start opens the devices and hooks
 * input, events, sound and drawing into the world; Run calls it when there is no device yet, then
 * loops over StepFrame. A frame first drains the window's queue, which may change focus, pause or
 * quit the world, and then steps the world unless a quit was asked for. Headless runs use a fixed
 * time step and no sleep, while windowed runs measure real time and pace themselves to FrameCap.
 */
#include "engine/host/GameHost.h"

#include <chrono>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/World.h"
#include "engine/host/WorldService.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
void DeviceLog(const std::string& line) {
    Log::Warning(line);
}
}  // namespace

GameHost::GameHost(World& world, GameHostOptions options) : world_(world), options_(std::move(options)) {
    Application::SetIdentity(options_.identity);
    if (options_.title.empty()) options_.title = options_.identity.name;
}

GameHost::~GameHost() {
    // The renderer goes before the device it draws with.
    renderer_.reset();
}

bool GameHost::Start() {
    // Headless without a screenshot path takes the null device, headless with one takes the
    // offscreen surface, and a window run takes the window even if a screenshot is wanted.
    RenderBackend kind =
        options_.headless ? (options_.screenshotPath.empty() ? RenderBackend::Null : RenderBackend::Offscreen)
                          : RenderBackend::Window;
    device_ = RenderDevice::Create(kind, options_.width, options_.height, options_.title, DeviceLog);
    if (!device_) {
        Log::Error(kind == RenderBackend::Window ? std::string(kLogNoWindow)
                                                 : std::string("Host: cannot make the drawing surface"));
        return false;
    }
    // The size is read back from the device, not from the options, and the camera learns it before
    // the first step.
    PixelSize out = device_->OutputSize();
    Camera::SetOutputSize(out.width, out.height);
    // Objects built before the host may have made the input already; it is kept.
    input_ = &WorldService<InputSystem>::For(world_);
    // Called for its side effect: the event system is installed in the world if it has none yet.
    WorldService<ui::EventSystem>::For(world_);
    audio_ = AudioSystem::Install(
        world_, AudioDevice::Create(options_.headless ? AudioBackend::Null : AudioBackend::Real, DeviceLog));
    renderer_ = Renderer::Install(world_, *device_);
    Log::Info(std::string(kLogStarted) + (options_.headless ? "headless" : "in a window") + " at " +
              std::to_string(out.width) + "x" + std::to_string(out.height));
    return true;
}

void GameHost::HandleWindowEvents() {
    device_->PollEvents(events_);
    WindowEvent e;
    while (events_.Pop(e)) {
        switch (e.type) {
            case WindowEventType::FocusGained:
                // The hasFocus checks pass on changes alone, so a repeated event does not notify
                // the game twice.
                if (!world_.hasFocus()) world_.SetFocus(true);
                break;
            case WindowEventType::FocusLost:
                if (world_.hasFocus()) world_.SetFocus(false);
                break;
            case WindowEventType::Minimised:
                // The flag pairs pause with resume: a second Minimised does not pause again, and a
                // Restored with no Minimised before it resumes nothing.
                if (!minimised_) world_.SetPaused(true);
                minimised_ = true;
                break;
            case WindowEventType::Restored:
                if (minimised_) world_.SetPaused(false);
                minimised_ = false;
                break;
            case WindowEventType::QuitRequested:
                // The game saves on focus loss; closing the window must give it that chance.
                if (world_.hasFocus()) world_.SetFocus(false);
                world_.Quit();
                break;
            case WindowEventType::LowMemory:
                Application::lowMemory().Invoke();
                break;
            case WindowEventType::Resized:
                Camera::SetOutputSize(e.width, e.height);
                if (renderer_) renderer_->Invalidate();
                break;
            case WindowEventType::Exposed:
                if (renderer_) renderer_->Invalidate();
                break;
            default:
                // Pointer, wheel and key events wait in the input's own queue until the world's
                // step runs the Input phase.
                input_->Push(e);
                break;
        }
    }
}

void GameHost::StepFrame(double dt) {
    if (!device_) return;
    HandleWindowEvents();
    // A quit found among the events ends the frame here, so the game is not stepped after it.
    if (world_.quitRequested()) return;
    world_.Step(dt);
}

int GameHost::FrameCap() const {
    // The game's frame-rate setting wins; without one the host's own aim holds.
    const int target = QualitySettings::targetFrameRate();
    // With targetFps 60, a game setting of 30 gives 30, and 0 or -1 gives 60. The floor of 1 keeps
    // Run's division by this value valid.
    return std::max(1, target > 0 ? target : options_.targetFps);
}

int GameHost::Run() {
    if (!device_ && !Start()) return 1;
    using Clock = std::chrono::steady_clock;
    // Taken after Start, so the time spent opening devices does not count in the first dt.
    auto last = Clock::now();
    const bool wantShot = !options_.screenshotPath.empty();
    for (int frame = 0; !world_.quitRequested(); ++frame) {
        if (options_.frames >= 0 && frame >= options_.frames) break;
        // The last frame is kept; without a frame count every frame is, so quitting keeps one.
        if (wantShot && (options_.frames < 0 || frame == options_.frames - 1)) renderer_->CaptureNextFrame();
        double dt = options_.fixedStep;
        if (!options_.headless) {
            auto now = Clock::now();
            // Measured from one frame start to the next, so it includes the previous frame's
            // sleep.
            dt = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        StepFrame(dt);
        if (!firstFrameLogged_ && !options_.headless && renderer_->framesPresented() > 0) {
            firstFrameLogged_ = true;
            Log::Info(std::string(kLogFirstFrame));
        }
        if (!options_.headless) {
            // The work already done since the frame began is taken off the sleep: at a cap of 50 a
            // frame lasts 20 ms, so 5 ms of work leaves 15 ms. A frame that overran does not
            // sleep.
            const auto frameTime = std::chrono::duration<double>(1.0 / FrameCap());
            auto spent = Clock::now() - last;
            if (spent < frameTime) std::this_thread::sleep_for(frameTime - spent);
        }
    }
    if (wantShot && !renderer_->WriteCapture(options_.screenshotPath)) return 1;
    return 0;
}

}  // namespace engine
