#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Assert.h"

namespace engine {

// Shared by an object and every weak handle to it; cleared when the object is destroyed.
struct Lifeline {
    bool alive = true;
};

// Base of everything that lives in the world (objects and components): an id and a lifeline.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t GetInstanceID() const { return instanceId; }
    const std::shared_ptr<Lifeline>& GetLifeline() const { return lifeline; }

private:
    std::shared_ptr<Lifeline> lifeline;
    std::uint64_t instanceId;
};

// A weak handle: reads as null once its object has been destroyed, so a late callback can ask
// "does my subject still exist?" without touching freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* _object) : life(_object ? _object->GetLifeline() : nullptr), ptr(_object) {}
    template <class U>
    Ref(const Ref<U>& _other) : Ref(static_cast<T*>(_other.Get())) {}

    T* Get() const { return life && life->alive ? ptr : nullptr; }
    T* operator->() const {
        T* p = Get();
        SK_ASSERT(p, "dereferenced a destroyed or empty Ref");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& _other) const { return Get() == _other.Get(); }
    bool operator==(const T* _other) const { return Get() == _other; }

private:
    std::shared_ptr<const Lifeline> life;
    T* ptr = nullptr;
};

}  // namespace engine
