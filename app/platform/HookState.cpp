/*
 * Keeps the two test handlers in function-local statics, empty at first and returned by reference
 * so that callers can replace them.
 */
#include "platform/HookState.h"

namespace hooks {

std::function<int(const TestHooks::MessageBoxCall&)>& MessageBoxHandler() {
  static std::function<int(const TestHooks::MessageBoxCall&)> handler;
  return handler;
}

std::function<void(CDialog&)>& ModalHandler() {
  static std::function<void(CDialog&)> handler;
  return handler;
}

}  // namespace hooks
