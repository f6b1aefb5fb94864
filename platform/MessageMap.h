/*
 * Builds, for each class, a static table that pairs messages with small adapter functions, and
 * links it to the base class's table. GetMessageMap is virtual and yields the table of the
 * object's actual class, while the static GetThisMessageMap lets a derived class name its base's
 * table without an object. The adapters unpack the raw parameters and call the member function.
 */
#pragma once
// Static message maps in the MFC manner. A class declares DECLARE_MESSAGE_MAP()
// and defines its entries between BEGIN_MESSAGE_MAP and END_MESSAGE_MAP; a
// message without an entry goes to the base class's map, then to the default
// handling.

#include "platform/WinTypes.h"

class CCmdTarget;

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;
  UINT nCode;  // notification code, for WM_COMMAND
  UINT nID;    // first and last command id, for WM_COMMAND
  UINT nLastID;
  // Every handler signature is reduced to this one, so entries of different kinds fit in one
  // array.
  LRESULT (*pfn)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);
};

struct AFX_MSGMAP {
  // A function rather than a map pointer: the base's table is then built when first asked for,
  // whatever the order of static initialisation.
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// Leaves the access level at protected, so members declared after it need their own access
// specifier.
#define DECLARE_MESSAGE_MAP()                   \
 protected:                                     \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

// Leaves the function body and the array open; the entry macros fill the array, each ending in its
// own comma, and END_MESSAGE_MAP must close both. ThisClass is the name the entries cast to.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                 \
    using ThisClass [[maybe_unused]] = theClass;                                    \
    using TheBaseClass = baseClass;                                                 \
    static const AFX_MSGMAP_ENTRY entries[] = {
// The row with a null pfn marks the end of the table, which carries no count. Both tables are
// static, so the returned pointer stays valid.
#define END_MESSAGE_MAP()                                                           \
  { 0, 0, 0, 0, nullptr }                                                           \
  }                                                                                 \
  ;                                                                                 \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, entries}; \
  return &messageMap;                                                               \
  }

// The lambda captures nothing, which is what lets it convert to the plain function pointer pfn.
// Written inside a member function of the class, it may call protected handlers.
#define AFX_MSG_THUNK(call) [](CCmdTarget* t, [[maybe_unused]] WPARAM w, [[maybe_unused]] LPARAM l) -> LRESULT { call; }

// The same id as first and last makes a range of one command.
#define ON_COMMAND(id, memberFxn)                                        \
  {                                                                      \
    WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(id),         \
        AFX_MSG_THUNK(static_cast<ThisClass*>(t)->memberFxn(); return 0) \
  }                                                                      \
  ,

#define ON_BN_CLICKED(id, memberFxn)                                      \
  {                                                                       \
    WM_COMMAND, BN_CLICKED, static_cast<UINT>(id), static_cast<UINT>(id), \
        AFX_MSG_THUNK(static_cast<ThisClass*>(t)->memberFxn(); return 0)  \
  }                                                                       \
  ,

// Matched by message alone, so the code and id fields stay 0; the command travels in wParam.
#define ON_WM_SYSCOMMAND()                                                                                             \
  {                                                                                                                    \
    WM_SYSCOMMAND, 0, 0, 0, AFX_MSG_THUNK(static_cast<ThisClass*>(t)->OnSysCommand(static_cast<UINT>(w), l); return 0) \
  }                                                                                                                    \
  ,

#define ON_WM_PAINT()                                                                   \
  { WM_PAINT, 0, 0, 0, AFX_MSG_THUNK(static_cast<ThisClass*>(t)->OnPaint(); return 0) } \
  ,

// The handler's cursor is the message's result, whereas the other entry macros return 0.
#define ON_WM_QUERYDRAGICON() \
  {WM_QUERYDRAGICON, 0, 0, 0, \
   AFX_MSG_THUNK(return reinterpret_cast<LRESULT>(static_cast<ThisClass*>(t)->OnQueryDragIcon()))},

#define ON_WM_TIMER()                                                                                       \
  { WM_TIMER, 0, 0, 0, AFX_MSG_THUNK(static_cast<ThisClass*>(t)->OnTimer(static_cast<UINT>(w)); return 0) } \
  ,

#define ON_WM_CLOSE()                                                                   \
  { WM_CLOSE, 0, 0, 0, AFX_MSG_THUNK(static_cast<ThisClass*>(t)->OnClose(); return 0) } \
  ,
