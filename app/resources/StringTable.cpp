// The string table.

#include "app/resource.h"
#include "lessons/ProgramTexts.h"
#include "platform/Resources.h"

namespace {

// No call is needed; constructing this namespace-scope object hands over the lambda.
const ResourceRegistrar registrar([] { RegisterString(IDS_ABOUTBOX, AboutItem); });

}  // namespace
