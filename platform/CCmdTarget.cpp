/*
 * Finds the handler for a message by walking the object's own map and then each base map, so a
 * derived entry wins over an inherited one.
 */
#include "platform/CCmdTarget.h"

namespace {

bool Matches(const AFX_MSGMAP_ENTRY& entry, UINT message, WPARAM wParam) {
  if (entry.nMessage != message) return false;
  if (message != WM_COMMAND) return true;
  const UINT id = LOWORD(wParam);
  // A command must fit in both halves: an entry for ids 5 to 9 takes id 7 only if its notification
  // code is equal too.
  return entry.nCode == HIWORD(wParam) && entry.nID <= id && id <= entry.nLastID;
}

}  // namespace

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  // The null pfn ends the table.
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP messageMap = {nullptr, entries};
  return &messageMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::DispatchMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn; ++entry) {
      if (!Matches(*entry, message, wParam)) continue;
      const LRESULT r = entry->pfn(this, wParam, lParam);
      if (result) *result = r;
      return TRUE;
    }
  }
  return FALSE;
}
