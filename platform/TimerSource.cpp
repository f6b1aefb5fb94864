/*
 * Keeps the list of timers and sends WM_TIMER to their windows, driven by Qt's timers or, in
 * manual mode, by Advance. Set picks the kind from the mode in force when it is called, and
 * SetManual does not convert timers already set. Windows are held as plain pointers, so a window's
 * timers must be killed before it is destroyed.
 */
#include "platform/TimerSource.h"

#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/CWnd.h"

namespace timers {
namespace {

struct Timer {
  CWnd* wnd;
  UINT_PTR id;
  UINT period;
  std::uint64_t due;    // manual clock
  std::uint64_t order;  // ties fire in the order the timers were set
  std::unique_ptr<QTimer> qtimer;
};

struct State {
  bool manual = false;
  std::uint64_t now = 0;
  std::uint64_t setCount = 0;
  std::vector<Timer> timers;
};

State& TheState() {
  static State state;
  return state;
}

auto FindTimer(const CWnd* wnd, UINT_PTR id) {
  auto& timers = TheState().timers;
  return std::find_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.wnd == wnd && t.id == id; });
}

void Erase(std::vector<Timer>::iterator it) {
  if (it->qtimer) {
    it->qtimer->stop();
    // The timer may be the one whose timeout is running now.
    it->qtimer.release()->deleteLater();
  }
  TheState().timers.erase(it);
}

}  // namespace

void Set(CWnd* wnd, UINT_PTR id, UINT elapse) {
  State& state = TheState();
  // A second Set for the same window and id replaces the timer and starts its period afresh.
  if (auto it = FindTimer(wnd, id); it != state.timers.end()) Erase(it);
  // A period of 0 is raised to 1: with 0, due would never pass the target and Advance would loop
  // forever.
  Timer timer{wnd, id, std::max<UINT>(elapse, 1), state.now + std::max<UINT>(elapse, 1), state.setCount++, nullptr};
  if (!state.manual) {
    timer.qtimer = std::make_unique<QTimer>();
    timer.qtimer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer.qtimer.get(), &QTimer::timeout, [wnd, id] { wnd->SendMessage(WM_TIMER, id, 0); });
    timer.qtimer->start(static_cast<int>(timer.period));
  }
  state.timers.push_back(std::move(timer));
}

bool Kill(CWnd* wnd, UINT_PTR id) {
  auto it = FindTimer(wnd, id);
  if (it == TheState().timers.end()) return false;
  Erase(it);
  return true;
}

void KillAll(CWnd* wnd) {
  while (true) {
    auto& timers = TheState().timers;
    auto it = std::find_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.wnd == wnd; });
    if (it == timers.end()) return;
    Erase(it);
  }
}

int Count() { return static_cast<int>(TheState().timers.size()); }

void SetManual(bool manual) {
  State& state = TheState();
  state.manual = manual;
  state.now = 0;
}

void Advance(UINT milliseconds) {
  State& state = TheState();
  const std::uint64_t target = state.now + milliseconds;
  // Fires the earliest due timer, then searches again, since the handler may have changed the
  // list. From 0, Advance(250) with a period of 100 fires at 100 and 200, then leaves now at 250
  // and due at 300.
  while (true) {
    auto& timers = state.timers;
    auto next = timers.end();
    for (auto it = timers.begin(); it != timers.end(); ++it) {
      if (it->qtimer || it->due > target) continue;
      if (next == timers.end() || it->due < next->due || (it->due == next->due && it->order < next->order)) next = it;
    }
    if (next == timers.end()) break;
    state.now = next->due;
    // Rescheduled, with wnd and id copied, before the message goes out: a handler that sets or
    // kills timers can invalidate next.
    next->due += next->period;
    CWnd* wnd = next->wnd;
    const UINT_PTR id = next->id;
    wnd->SendMessage(WM_TIMER, id, 0);
  }
  state.now = target;
}

}  // namespace timers
