/*
 * Owns one OpenAL buffer name and deletes it while its share of the context still keeps that open.
 */
#include "engine/audio/openal/OpenAlClipBuffer.h"

#include <AL/al.h>

#include "engine/audio/openal/OpenAlContext.h"

namespace engine {

OpenAlClipBuffer::OpenAlClipBuffer(std::shared_ptr<OpenAlContext> context, unsigned int id)
    : context_(std::move(context)), id_(id) {}

OpenAlClipBuffer::~OpenAlClipBuffer() {
    const ALuint id = id_;
    alDeleteBuffers(1, &id);
}

}  // namespace engine
