/// Changes that are taken back at the end of a scope.
#pragma once

#include <type_traits>
#include <utility>

namespace flowdeck {

/// The base of objects whose destructor undoes something exactly once.
struct Scope {
  Scope() = default;
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};

/// Gives a word, or any other variable, its present value back.
template <class T>
class [[nodiscard]] Restored : Scope {
 public:
  explicit Restored(T& variable) : variable_(variable), saved_(variable) {}
  Restored(T& variable, std::type_identity_t<T> meanwhile)
      : variable_(variable), saved_(std::exchange(variable, meanwhile)) {}
  ~Restored() { variable_ = saved_; }

 private:
  T& variable_;
  T saved_;
};

template <class Action>
class [[nodiscard]] OnExit : Scope {
 public:
  explicit OnExit(Action action) : action_(std::move(action)) {}
  ~OnExit() { action_(); }

 private:
  Action action_;
};

}  // namespace flowdeck
