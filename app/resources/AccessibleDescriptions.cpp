// What a screen reader adds to a control's name where two controls share one
// visible label.

#include "app/resource.h"
#include "platform/Resources.h"

namespace {

const ResourceRegistrar registrar([] {
  RegisterAccessibleDescription(IDD_KEY_TRANSPORT, IDC_USER1, "第一个用户：接收公钥和私钥的用户");
  RegisterAccessibleDescription(IDD_KEY_TRANSPORT, IDC_USER2, "第二个用户：发送公钥和私钥的用户");
});

}  // namespace
