// The version record: the project's version; file and internal name are the executable's.

#include "platform/Resources.h"

namespace {

const ResourceRegistrar registrar([] {
  RegisterVersionInfo({VELANTRIX_VERSION, VELANTRIX_VERSION, "velantrix", "velantrix"});
});

}  // namespace
