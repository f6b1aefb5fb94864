/*
 * Holds one process-wide registry that the Register functions fill and the Find functions read,
 * returning a pointer into it or nullptr. Registering an id again replaces its value. Strings and
 * descriptions are copied, but the const char* members of templates and version info are stored as
 * pointers, so what they point to must outlive the entry.
 */
#include "platform/Resources.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace {

struct Registry {
  std::map<UINT, DialogTemplate> dialogs;
  std::map<UINT, MenuTemplate> menus;
  std::map<UINT, IconTemplate> icons;
  std::map<UINT, std::string> strings;
  // Keyed by dialog and control, so the same control id in two dialogs has two descriptions.
  std::map<std::pair<UINT, int>, std::string> descriptions;
  std::optional<VersionInfo> version;
};

// Built on first use, so registrations from other files' static initialisers find it.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

template <class Map>
const typename Map::mapped_type* Find(const Map& map, UINT id) {
  // A std::map does not move its nodes, so the pointer survives registrations under other ids.
  auto it = map.find(id);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

void RegisterDialogTemplate(DialogTemplate dialogTemplate) {
  // Copied out first, so that the key does not refer into the object being moved from.
  const UINT id = dialogTemplate.id;
  TheRegistry().dialogs.insert_or_assign(id, std::move(dialogTemplate));
}

void RegisterMenu(MenuTemplate menu) {
  const UINT id = menu.id;
  TheRegistry().menus.insert_or_assign(id, std::move(menu));
}

// Null is stored as an empty string, so FindString returns "" for it and nullptr for an id that is
// absent.
void RegisterString(UINT id, const char* text) { TheRegistry().strings.insert_or_assign(id, text ? text : ""); }

void UnregisterString(UINT id) { TheRegistry().strings.erase(id); }

void RegisterIcon(IconTemplate icon) {
  const UINT id = icon.id;
  TheRegistry().icons.insert_or_assign(id, std::move(icon));
}

const DialogTemplate* FindDialogTemplate(UINT id) { return Find(TheRegistry().dialogs, id); }
const MenuTemplate* FindMenu(UINT id) { return Find(TheRegistry().menus, id); }
const IconTemplate* FindIcon(UINT id) { return Find(TheRegistry().icons, id); }

// Points into the stored string: do not keep it across RegisterString or UnregisterString for the
// same id.
const char* FindString(UINT id) {
  const std::string* text = Find(TheRegistry().strings, id);
  return text ? text->c_str() : nullptr;
}

void RegisterAccessibleDescription(UINT dialogId, int controlId, const char* text) {
  TheRegistry().descriptions.insert_or_assign({dialogId, controlId}, text ? text : "");
}

const char* FindAccessibleDescription(UINT dialogId, int controlId) {
  const auto& descriptions = TheRegistry().descriptions;
  const auto it = descriptions.find({dialogId, controlId});
  return it == descriptions.end() ? nullptr : it->second.c_str();
}

void RegisterVersionInfo(VersionInfo info) { TheRegistry().version = info; }

const VersionInfo* FindVersionInfo() { return TheRegistry().version ? &*TheRegistry().version : nullptr; }
