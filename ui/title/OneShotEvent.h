#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace GameFlows::Title::Intro {

// An event whose subscribers hear it once: raising it clears the list first, so a handler that
// wants the next occurrence subscribes again (and may do so from inside the handler).
class OneShotEvent {
  public:
    using Handler = std::function<void()>;

    int Add(Handler handler) {
        handlers_.emplace_back(++nextId_, std::move(handler));
        return nextId_;
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }
    void Raise() {
        auto heard = std::exchange(handlers_, {});
        for (auto& [id, handler] : heard)
            if (handler) handler();
    }

  private:
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 0;
};

}  // namespace GameFlows::Title::Intro
