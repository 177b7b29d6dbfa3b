// A counted handle to a shader node or table: it holds one reference while it
// points at something and gives it back when destroyed or reassigned.
#pragma once
#include <utility>

namespace TdOrv {

template <class T>
class TOrvRef {
public:
  TOrvRef() = default;
  explicit TOrvRef(T* target) : mTarget(target) {
    if (mTarget) mTarget->addRef();
  }
  TOrvRef(const TOrvRef& other) : TOrvRef(other.mTarget) {}
  TOrvRef(TOrvRef&& other) noexcept : mTarget(std::exchange(other.mTarget, nullptr)) {}
  ~TOrvRef() { reset(); }

  TOrvRef& operator=(const TOrvRef& other) {
    if (other.mTarget) other.mTarget->addRef();
    T* old = std::exchange(mTarget, other.mTarget);
    if (old) old->release();
    return *this;
  }
  TOrvRef& operator=(TOrvRef&& other) noexcept {
    if (this != &other) {
      T* old = std::exchange(mTarget, std::exchange(other.mTarget, nullptr));
      if (old) old->release();
    }
    return *this;
  }

  void reset() {
    if (T* old = std::exchange(mTarget, nullptr)) old->release();
  }
  T* get() const { return mTarget; }
  T* operator->() const { return mTarget; }
  T& operator*() const { return *mTarget; }
  explicit operator bool() const { return mTarget != nullptr; }

private:
  T* mTarget = nullptr;
};

} // namespace TdOrv
