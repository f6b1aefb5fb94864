/*
 * Scopes nest: each one restores the observer it displaced, so they must end in reverse order.
 */
#include "cipher/DesObserver.h"

namespace {

DesObserver* Current = nullptr;

}  // namespace

ScopedDesObserver::ScopedDesObserver(DesObserver& observer) : m_previous(Current) { Current = &observer; }

ScopedDesObserver::~ScopedDesObserver() { Current = m_previous; }

DesObserver* CurrentDesObserver() { return Current; }
