#pragma once

#include <memory>
#include <string>

namespace engine {

// Base of scene objects and components: a name and a life token that outlives the object,
// so a Ref can tell a destroyed object from a live one.
class Object {
  public:
    Object() : life_(std::make_shared<bool>(true)) {}
    virtual ~Object() { *life_ = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // A deferred destroy keeps the object alive until the end of the frame; an immediate one ends it at once.
    bool IsAlive() const { return *life_; }
    const std::shared_ptr<bool>& LifeToken() const { return life_; }
    uint64_t InstanceId() const { return reinterpret_cast<uint64_t>(this); }

  protected:
    friend class World;
    void MarkDestroyRequested() { destroyRequested_ = true; }
    bool DestroyRequested() const { return destroyRequested_; }
    void EndLife() { *life_ = false; }

  private:
    std::shared_ptr<bool> life_;
    bool destroyRequested_ = false;
};

// A pointer that knows when its object is gone.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) life_ = p->LifeToken();
    }
    template <class U>
    Ref(const Ref<U>& o) : ptr_(o.Raw()), life_(o.Token()) {}

    T* Get() const { return Alive() ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    // A plain reference test: set, whether or not the object is still alive.
    bool IsSet() const { return ptr_ != nullptr; }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }
    T* Raw() const { return ptr_; }
    const std::shared_ptr<bool>& Token() const { return life_; }

  private:
    bool Alive() const { return ptr_ && life_ && *life_ && ptr_->IsAlive(); }
    T* ptr_ = nullptr;
    std::shared_ptr<bool> life_;
};

}  // namespace engine
