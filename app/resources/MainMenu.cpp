// Menu 129: the main window's menu bar of three commands.

#include "app/resource.h"
#include "platform/Resources.h"

namespace {

const ResourceRegistrar registrar([] {
  RegisterMenu({IDR_MAIN_MENU,
                {{ID_STANDARD_TEST, "标准测试运算"},
                 {ID_KEY_DISTRIBUTION, "公钥分配示范模拟"},
                 {ID_HYBRID_ENCRYPTION, "混合加密"}}});
});

}  // namespace
