// Menu 129: the main window's menu bar of three commands.

#include "app/resource.h"
#include "lessons/ProgramTexts.h"
#include "platform/Resources.h"

namespace {

const ResourceRegistrar registrar([] {
  RegisterMenu({IDR_MAIN_MENU,
                {{ID_STANDARD_TEST, StandardTestItem},
                 {ID_KEY_DISTRIBUTION, KeyDistributionItem},
                 {ID_HYBRID_ENCRYPTION, HybridEncryptionItem}}});
});

}  // namespace
