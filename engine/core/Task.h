#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class Scheduler;

// Shared part of every task's promise. Tasks start eagerly: calling a task function runs it
// up to its first wait, on the main thread.
struct PromiseBase {
    std::coroutine_handle<> self;
    std::coroutine_handle<> continuation;
    PromiseBase* continuationPromise = nullptr;
    PromiseBase* awaitingChild = nullptr;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::exception_ptr exception;
    bool detached = false;
    bool exceptionObserved = false;
    bool cancelRequested = false;
    bool running = true;
    bool done = false;

    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    ~PromiseBase() { *alive = false; }

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            return PromiseBase::OnFinal(h.promise());
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { exception = std::current_exception(); }

    static std::coroutine_handle<> OnFinal(PromiseBase& p) noexcept;
    static void ReportUnobserved(PromiseBase& p) noexcept;
    // Resumes a suspended frame unless it was cancelled meanwhile.
    static void ResumeFrame(PromiseBase& p);
    // Marks the chain from p down its awaited children as cancelled and destroys p's frame
    // now, or at the end of the frame if one of them is running.
    static void CancelChain(PromiseBase& p);
    bool ChainRunning() const;
};

// Every awaitable of the engine derives from this so the running flags stay right.
struct AwaiterBase {
    template <class P>
    static PromiseBase& Promise(std::coroutine_handle<P> h) {
        return static_cast<PromiseBase&>(h.promise());
    }
};

template <class T = void>
class Task;

namespace detail {
template <class T>
struct TaskPromise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};
template <>
struct TaskPromise<void> : PromiseBase {
    Task<void> get_return_object();
    void return_void() {}
};
}  // namespace detail

// An eager, single-owner task. Dropping an unfinished task lets it run on by itself (it frees
// itself when it ends); dropping one that another task awaits (its awaiter was destroyed with
// a cancelled frame) cancels it. Cancel() stops it and everything it awaits.
template <class T>
class [[nodiscard]] Task {
  public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : h_(h) {}
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Release();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Task() { Release(); }

    bool Valid() const { return static_cast<bool>(h_); }
    bool IsCompleted() const { return h_ && h_.promise().done; }
    bool IsFaulted() const { return IsCompleted() && h_.promise().exception; }
    std::exception_ptr Exception() const {
        if (!h_) return nullptr;
        h_.promise().exceptionObserved = true;
        return h_.promise().exception;
    }
    template <class U = T>
    const U& Result() const requires(!std::is_void_v<U>) {
        h_.promise().exceptionObserved = true;
        if (h_.promise().exception) std::rethrow_exception(h_.promise().exception);
        return *h_.promise().value;
    }
    void Cancel() {
        if (h_ && !h_.promise().done) {
            auto h = std::exchange(h_, {});
            PromiseBase::CancelChain(h.promise());
        }
    }
    // Lets the task run on without an owner.
    void Detach() { Release(); }
    std::shared_ptr<bool> AliveToken() const { return h_ ? h_.promise().alive : nullptr; }

    struct Awaiter : AwaiterBase {
        Handle h;
        bool await_ready() const noexcept { return !h || h.promise().done; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> parent) noexcept {
            PromiseBase& pp = Promise(parent);
            h.promise().continuation = parent;
            h.promise().continuationPromise = &pp;
            pp.awaitingChild = &h.promise();
            pp.running = false;
        }
        T await_resume() {
            if constexpr (!std::is_void_v<T>) {
                if (!h) throw std::runtime_error("awaited an empty task");
            }
            if (h) h.promise().exceptionObserved = true;
            if (h && h.promise().exception) std::rethrow_exception(h.promise().exception);
            if constexpr (!std::is_void_v<T>) return std::move(*h.promise().value);
        }
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{{}, h_}; }

  private:
    void Release() {
        if (!h_) return;
        auto h = std::exchange(h_, {});
        auto& p = h.promise();
        if (p.done) {
            PromiseBase::ReportUnobserved(p);
            h.destroy();
        } else if (p.cancelRequested && !p.ChainRunning()) {
            h.destroy();
        } else if (p.continuation) {
            PromiseBase::CancelChain(p);
        } else {
            p.detached = true;
        }
    }
    Handle h_;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    auto h = std::coroutine_handle<TaskPromise<T>>::from_promise(*this);
    self = h;
    return Task<T>(h);
}
inline Task<void> TaskPromise<void>::get_return_object() {
    auto h = std::coroutine_handle<TaskPromise<void>>::from_promise(*this);
    self = h;
    return Task<void>(h);
}
}  // namespace detail

// --- Waits. Each resumes from the scheduler of the current world. ---

enum class WaitKind { NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Until };

struct WaitAwaiter : AwaiterBase {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    std::function<bool()> predicate;
    bool await_ready() const {
        if (kind == WaitKind::Until) return predicate && predicate();
        return false;
    }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        PromiseBase& p = Promise(h);
        p.running = false;
        Register(p, h);
    }
    void await_resume() const noexcept {}
    void Register(PromiseBase& p, std::coroutine_handle<> h);
};

inline WaitAwaiter MakeWait(WaitKind kind, double seconds = 0, std::function<bool()> pred = {}) {
    WaitAwaiter w;
    w.kind = kind;
    w.seconds = seconds;
    w.predicate = std::move(pred);
    return w;
}
// Waits until the next frame.
inline WaitAwaiter NextFrame() {
    return MakeWait(WaitKind::NextFrame);
}
// Waits until the end of this frame (after drawing).
inline WaitAwaiter EndOfFrame() {
    return MakeWait(WaitKind::EndOfFrame);
}
// Scaled game seconds: frozen while the time scale is 0.
inline WaitAwaiter WaitSeconds(double s) {
    return MakeWait(WaitKind::ScaledSeconds, s);
}
// Unscaled seconds: runs while the game is paused.
inline WaitAwaiter WaitRealSeconds(double s) {
    return MakeWait(WaitKind::RealSeconds, s);
}
inline WaitAwaiter WaitUntil(std::function<bool()> pred) {
    return MakeWait(WaitKind::Until, 0, std::move(pred));
}
inline WaitAwaiter WaitWhile(std::function<bool()> pred) {
    return MakeWait(WaitKind::Until, 0, [p = std::move(pred)] { return !p(); });
}

// Completes when every task has completed; a failure of one is rethrown after all are done.
Task<void> WhenAll(std::vector<Task<void>> tasks);

// A task that is already complete.
Task<void> CompletedTask();

// Lets a callback finish a task: the awaiting side waits on Wait().
template <class T>
class TaskSource {
  public:
    TaskSource() : state_(std::make_shared<State>()) {}
    void SetResult(T v) {
        if (state_->done) return;
        state_->value = std::move(v);
        state_->done = true;
    }
    bool IsDone() const { return state_->done; }
    Task<T> Wait() const { return WaitOn(state_); }

  private:
    struct State {
        bool done = false;
        std::optional<T> value;
    };
    // A named predicate: GCC 12 may destroy a capturing temporary in a co_await operand twice.
    static Task<T> WaitOn(std::shared_ptr<State> s) {
        std::function<bool()> ready = [s] { return s->done; };
        co_await WaitUntil(ready);
        co_return *s->value;
    }
    std::shared_ptr<State> state_;
};

class Scheduler {
  public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void Add(PromiseBase& p, std::coroutine_handle<> h, WaitKind kind, double seconds,
             std::function<bool()> predicate);
    // Resumes the frame, seconds and condition waits that are due (after Update).
    void RunFrame();
    void RunEndOfFrame();
    // Frames of cancelled tasks that were running when cancelled are destroyed here.
    void DeferDestroy(PromiseBase& p);
    void FlushDestroyed();
    size_t WaitingCount() const { return waiters_.size(); }
    // Destroys every suspended frame (world shutdown).
    void Clear();

  private:
    struct Waiter {
        PromiseBase* promise;
        std::coroutine_handle<> handle;
        std::shared_ptr<bool> alive;
        WaitKind kind;
        int64_t frame;
        double target;
        std::function<bool()> predicate;
    };
    void Run(bool endOfFrame);
    std::vector<Waiter> waiters_;
    std::vector<std::pair<std::coroutine_handle<>, std::shared_ptr<bool>>> toDestroy_;
};

// The scheduler of the running world; tasks started with no world log and never resume.
Scheduler* CurrentScheduler();
void SetCurrentScheduler(Scheduler* s);

}  // namespace engine
