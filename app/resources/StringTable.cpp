// The string table.

#include "app/resource.h"
#include "platform/Resources.h"

namespace {

const ResourceRegistrar registrar([] { RegisterString(IDS_ABOUTBOX, "关于 Velantrix(&A)..."); });

}  // namespace
