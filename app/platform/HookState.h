#pragma once
// The handlers tests install through TestHooks.h.

#include <functional>

#include "platform/TestHooks.h"

namespace hooks {

std::function<int(const TestHooks::MessageBoxCall&)>& MessageBoxHandler();
std::function<void(CDialog&)>& ModalHandler();

}  // namespace hooks
