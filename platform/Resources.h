#pragma once
// Resources are data registered by id before the program starts: dialog
// templates (sizes in dialog units, texts in code page 936), menu bars,
// strings and icons. A resource file registers its data at static
// initialisation:
//
//   namespace {
//   const ResourceRegistrar registrar([] { RegisterDialogTemplate({...}); });
//   }

#include <functional>
#include <vector>

#include "platform/WinTypes.h"

enum class ControlKind { Static, Edit, Button, Icon };

struct ControlTemplate {
  ControlKind kind;
  int id;            // IDC_STATIC for none
  const char* text;  // code page 936; nullptr for none
  int x, y, cx, cy;  // dialog units
  DWORD style;       // WS_TABSTOP, WS_BORDER, WS_GROUP, SS_*, ES_*, BS_*
  UINT iconId = 0;   // ControlKind::Icon: the icon resource
};

struct DialogTemplate {
  UINT id;
  int x, y, cx, cy;  // dialog units
  DWORD style;       // WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME ...
  DWORD exStyle;     // WS_EX_APPWINDOW
  const char* caption;
  const char* fontName;                   // "宋体"
  int fontPoints;                         // 9
  UINT menuId;                            // 0 for none
  std::vector<ControlTemplate> controls;  // template order is tab order
};

struct MenuItemTemplate {
  UINT id;
  const char* text;
};

// A menu bar of command items.
struct MenuTemplate {
  UINT id;
  std::vector<MenuItemTemplate> items;
};

// An icon: one XPM image per size (e.g. 32 x 32 and 16 x 16).
struct IconTemplate {
  UINT id;
  std::vector<const char* const*> xpmImages;
};

// The version record.
struct VersionInfo {
  const char* fileVersion;  // "1.0.0.1"
  const char* productVersion;
  const char* internalName;
  const char* originalFilename;
};

void RegisterDialogTemplate(DialogTemplate dialogTemplate);
void RegisterVersionInfo(VersionInfo info);
const VersionInfo* FindVersionInfo();
void RegisterMenu(MenuTemplate menu);
void RegisterString(UINT id, const char* text);
void UnregisterString(UINT id);
void RegisterIcon(IconTemplate icon);
// What a screen reader says of a control beyond its name (code page 936).
void RegisterAccessibleDescription(UINT dialogId, int controlId, const char* text);

const DialogTemplate* FindDialogTemplate(UINT id);
const MenuTemplate* FindMenu(UINT id);
const IconTemplate* FindIcon(UINT id);
// nullptr when the string is absent.
const char* FindString(UINT id);
// nullptr when the control has none.
const char* FindAccessibleDescription(UINT dialogId, int controlId);

struct ResourceRegistrar {
  explicit ResourceRegistrar(const std::function<void()>& registerResources) { registerResources(); }
};

// The icon resource as a handle; NULL if absent. Handles live as long as the program.
HICON LoadIconResource(UINT id);
