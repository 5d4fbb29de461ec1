/*
 * Runs coroutine tasks on frame time. A waiting task is listed with the scheduler, whose frame and
 * end-of-frame passes resume those that are due; a finished task hands control to the one awaiting
 * it. Promises are linked both ways, to the awaited child and to the awaiting parent, and
 * cancelling or clearing walks these links. A frame that may still be running is not destroyed on
 * the spot but queued until FlushDestroyed.
 */
#include "engine/core/Task.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
Scheduler* g_scheduler = nullptr;
// Absorbs rounding in summed times: ten steps of 0.1 add up to just under 1.0, and a one-second
// wait would otherwise slip a frame.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

Scheduler* CurrentScheduler() {
    return g_scheduler;
}
void SetCurrentScheduler(Scheduler* s) {
    g_scheduler = s;
}

void PromiseBase::ReportUnobserved(PromiseBase& p) noexcept {
    if (!p.exception || p.exceptionObserved) return;
    // Marked first, so a failure is logged only once.
    p.exceptionObserved = true;
    try {
        std::rethrow_exception(p.exception);
    } catch (const std::exception& e) {
        Log::Exception(e, "unobserved task failure");
    } catch (...) {
        Log::Exception("unobserved task failure");
    }
}

std::coroutine_handle<> PromiseBase::OnFinal(PromiseBase& p) noexcept {
    p.running = false;
    p.done = true;
    // Nobody else will free a detached frame, so it ends here; p must not be touched after
    // destroy.
    if (p.detached) {
        ReportUnobserved(p);
        p.self.destroy();
        return std::noop_coroutine();
    }
    if (p.continuation) {
        PromiseBase* cp = p.continuationPromise;
        cp->awaitingChild = nullptr;
        // A cancelled parent stays suspended and is left for whoever destroys it.
        if (cp->cancelRequested) return std::noop_coroutine();
        cp->running = true;
        return p.continuation;
    }
    return std::noop_coroutine();
}

void PromiseBase::ResumeFrame(PromiseBase& p) {
    if (!*p.alive || p.cancelRequested || p.done) return;
    p.running = true;
    p.self.resume();
}

bool PromiseBase::ChainRunning() const {
    for (const PromiseBase* q = this; q; q = q->awaitingChild)
        if (q->running) return true;
    return false;
}

void PromiseBase::CancelChain(PromiseBase& p) {
    if (p.done || p.cancelRequested) return;
    // The whole chain is marked so that Run drops its waiters and OnFinal does not resume a
    // parent.
    for (PromiseBase* q = &p; q; q = q->awaitingChild)
        q->cancelRequested = true;
    // Nobody owns a cancelled root any more: if it finishes before it is reaped, it frees itself.
    p.detached = true;
    // The cancel may come from code inside this very chain, and destroying a coroutine that is not
    // suspended is undefined behaviour.
    if (p.ChainRunning()) {
        if (g_scheduler) g_scheduler->DeferDestroy(p);
        return;
    }
    p.self.destroy();
}

void WaitAwaiter::Register(PromiseBase& p, std::coroutine_handle<> h) {
    (void)h;
    if (p.cancelRequested) return;
    Scheduler* s = CurrentScheduler();
    if (!s) {
        Log::Error("a task waited with no world running; it will not resume");
        return;
    }
    s->Add(p, p.self, kind, seconds, std::move(predicate));
}

// Awaits the tasks in list order and goes on after a failure, so all have ended before it throws.
// The exception kept is the first in the list, not the first in time.
Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

Task<void> CompletedTask() {
    co_return;
}

Scheduler::~Scheduler() {
    Clear();
}

void Scheduler::Add(PromiseBase& p, std::coroutine_handle<> h, WaitKind kind, double seconds,
                    std::function<bool()> predicate) {
    double target = 0;
    if (kind == WaitKind::ScaledSeconds) target = Time::timeAsDouble() + seconds;
    if (kind == WaitKind::RealSeconds) target = Time::unscaledTimeAsDouble() + seconds;
    // The frame number keeps Run(false) from resuming the task in the frame it began to wait:
    // added in frame 10, it is due in frame 11 at the earliest, even for 0 seconds.
    waiters_.push_back({&p, h, p.alive, kind, Time::frameCount(), target, std::move(predicate)});
}

void Scheduler::RunFrame() {
    Run(false);
}
void Scheduler::RunEndOfFrame() {
    Run(true);
}

void Scheduler::Run(bool endOfFrame) {
    const int64_t frame = Time::frameCount();
    std::vector<Waiter> due;
    std::vector<Waiter> keep;
    keep.reserve(waiters_.size());
    for (auto& w : waiters_) {
        // Waiters skipped here land in neither list and are so dropped. alive is tested first, as
        // the promise is gone with its frame.
        if (!*w.alive || w.promise->cancelRequested) continue;
        bool ready = false;
        if (endOfFrame) {
            ready = w.kind == WaitKind::EndOfFrame;
        } else if (w.frame < frame) {
            switch (w.kind) {
                case WaitKind::NextFrame:
                    ready = true;
                    break;
                case WaitKind::EndOfFrame:
                    ready = false;
                    break;
                case WaitKind::ScaledSeconds:
                    ready = Time::timeAsDouble() + kTimeEpsilon >= w.target;
                    break;
                case WaitKind::RealSeconds:
                    ready = Time::unscaledTimeAsDouble() + kTimeEpsilon >= w.target;
                    break;
                case WaitKind::Until: {
                    try {
                        ready = !w.predicate || w.predicate();
                    } catch (const std::exception& e) {
                        Log::Exception(e, "wait condition");
                        // A condition that throws counts as met, so the task goes on instead of
                        // asking again each frame.
                        ready = true;
                    }
                    break;
                }
            }
        }
        (ready ? due : keep).push_back(std::move(w));
    }
    // Put back before anything is resumed, because resumed tasks add new waiters to waiters_.
    waiters_ = std::move(keep);
    for (auto& w : due) {
        // A task resumed earlier in this loop may have destroyed this one.
        if (!*w.alive) continue;
        PromiseBase::ResumeFrame(*w.promise);
    }
}

void Scheduler::DeferDestroy(PromiseBase& p) {
    toDestroy_.emplace_back(p.self, p.alive);
}

void Scheduler::FlushDestroyed() {
    // Taken out first, since destroying a frame can run code that queues further ones; those wait
    // for the next flush.
    auto list = std::move(toDestroy_);
    toDestroy_.clear();
    for (auto& [h, alive] : list) {
        // A queued frame may have finished and freed itself in the meantime.
        if (*alive) h.destroy();
    }
}

void Scheduler::Clear() {
    FlushDestroyed();
    // Ownerless frames are freed here; owned ones are marked so their owner frees them.
    auto list = std::move(waiters_);
    waiters_.clear();
    for (auto& w : list) {
        if (!*w.alive) continue;
        PromiseBase* root = w.promise;
        // Climbs from the waiting task to the outermost one still unfinished, so that the whole
        // chain is marked from the top.
        while (root->continuationPromise && !root->continuationPromise->done)
            root = root->continuationPromise;
        for (PromiseBase* q = root; q; q = q->awaitingChild)
            q->cancelRequested = true;
        if (root->detached && *root->alive) root->self.destroy();
    }
}

}  // namespace engine
