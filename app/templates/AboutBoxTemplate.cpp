// Template 100: the About box.

#include "app/resource.h"
#include "platform/Resources.h"

namespace {

// clang-format off
const ResourceRegistrar registrar([] {
  RegisterDialogTemplate({IDD_ABOUTBOX, 0, 0, 276, 154, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                          0, "关于 Velantrix", "宋体", 9, 0,
                          {
                              {ControlKind::Icon, IDC_STATIC, nullptr, 11, 17, 21, 21, SS_ICON, IDR_MAINFRAME},
                              {ControlKind::Static, IDC_STATIC, "Velantrix 1.0 版", 40, 10, 119, 8,
                               SS_LEFT | SS_NOPREFIX},
                              {ControlKind::Static, IDC_STATIC, "椭圆曲线与三重DES的教学演示", 40, 25, 119, 8, SS_LEFT},
                              {ControlKind::Button, IDOK, "确定", 219, 7, 50, 14,
                               BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
                          }});
});
// clang-format on

}  // namespace
