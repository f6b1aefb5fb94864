// What a screen reader adds to a control's name where two controls share one
// visible label.

#include "app/resource.h"
#include "lessons/ProgramTexts.h"
#include "platform/Resources.h"

namespace {

const ResourceRegistrar registrar([] {
  RegisterAccessibleDescription(IDD_KEY_TRANSPORT, IDC_USER1, FirstUserDescription);
  RegisterAccessibleDescription(IDD_KEY_TRANSPORT, IDC_USER2, SecondUserDescription);
});

}  // namespace
