/*
 * Opens an OpenAL device, makes a context on it current, and closes both when the last shared
 * owner goes. If a step of opening fails, what was already opened is released before returning
 * null.
 */
#include "engine/audio/openal/OpenAlContext.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace engine {

std::shared_ptr<OpenAlContext> OpenAlContext::Open(const std::string& deviceName) {
    // Passing null asks OpenAL for its default device.
    ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    // A flat 2D game: positions only pan, they never fade with distance.
    alDistanceModel(AL_NONE);
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    return std::shared_ptr<OpenAlContext>(new OpenAlContext(device, context, name ? name : ""));
}

OpenAlContext::OpenAlContext(void* device, void* context, std::string name)
    : device_(device), context_(context), name_(std::move(name)) {}

OpenAlContext::~OpenAlContext() {
    auto* context = static_cast<ALCcontext*>(context_);
    // A context must not be current when it is destroyed, so it is released first.
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    // The context belongs to the device and has to go before it.
    alcDestroyContext(context);
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

}  // namespace engine
