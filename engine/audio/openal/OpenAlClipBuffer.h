#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

class OpenAlContext;

// One OpenAL buffer holding a clip's samples, shared by every source that plays the clip.
class OpenAlClipBuffer : public AudioClipBuffer {
  public:
    OpenAlClipBuffer(std::shared_ptr<OpenAlContext> context, unsigned int id);
    ~OpenAlClipBuffer() override;

    unsigned int Id() const { return id_; }

  private:
    std::shared_ptr<OpenAlContext> context_;
    unsigned int id_;
};

}  // namespace engine
