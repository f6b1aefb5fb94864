/*
 * Keeps each hook in a function-local static, returned by reference so that a caller can assign
 * it.
 */
#include "platform/Seam.h"

namespace seam {

std::function<int(const MessageBoxCall&)>& MessageBoxHandler() {
  static std::function<int(const MessageBoxCall&)> handler;
  return handler;
}

std::function<void(CDialog&)>& ModalHandler() {
  static std::function<void(CDialog&)> handler;
  return handler;
}

}  // namespace seam
