// The string table.

#include "platform/Resources.h"
#include "app/resource.h"

namespace {

const ResourceRegistrar registrar([] { RegisterString(IDS_ABOUTBOX, "关于 Velantrix(&A)..."); });

}  // namespace
