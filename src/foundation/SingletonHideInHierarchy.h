#pragma once
#include <atomic>
#include <memory>
#include <mutex>

namespace qb {

// A plain-object singleton (no scene object), made with T's default constructor on first use
// under a lock and kept for the run.
template <class T>
class SingletonHideInHierarchy {
 public:
  static T* GetInstance() {
    T* instance = instance_.load(std::memory_order_acquire);
    if (!instance) {
      std::lock_guard<std::mutex> guard(syslock_);
      instance = instance_.load(std::memory_order_relaxed);
      if (!instance) {
        owner_ = std::make_unique<T>();
        instance = owner_.get();
        instance_.store(instance, std::memory_order_release);
      }
    }
    return instance;
  }

  // For tests: drops the instance, so the next GetInstance makes a fresh one.
  static void ResetForTests() {
    std::lock_guard<std::mutex> guard(syslock_);
    instance_.store(nullptr, std::memory_order_release);
    owner_.reset();
  }

 private:
  static inline std::atomic<T*> instance_{nullptr};
  static inline std::unique_ptr<T> owner_;
  static inline std::mutex syslock_;
};

}  // namespace qb
