#pragma once
// The timers behind CWnd::SetTimer: Qt timers, or a clock tests advance by hand.

#include "platform/WinTypes.h"

class CWnd;

namespace timers {

void Set(CWnd* wnd, UINT_PTR id, UINT elapse);
bool Kill(CWnd* wnd, UINT_PTR id);
void KillAll(CWnd* wnd);
int Count();

void SetManual(bool manual);
void Advance(UINT milliseconds);

}  // namespace timers
