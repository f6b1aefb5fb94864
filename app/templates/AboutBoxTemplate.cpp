// Template 100: the About box.

#include "app/resource.h"
#include "lessons/ProgramTexts.h"
#include "platform/Resources.h"

namespace {

// clang-format off
const ResourceRegistrar registrar([] {
  // Positions and sizes are in dialog units, in the order x, y, width, height. The OK button ends
  // at 219 + 50 = 269, which leaves the same margin of 7 at the right edge of 276 as above it.
  // SS_NOPREFIX makes an ampersand in the version text show as itself instead of underlining the
  // next letter.
  RegisterDialogTemplate({IDD_ABOUTBOX, 0, 0, 276, 154, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                          0, AboutCaption, DialogFontName, 9, 0,
                          {
                              {ControlKind::Icon, IDC_STATIC, nullptr, 11, 17, 21, 21, SS_ICON, IDR_MAINFRAME},
                              {ControlKind::Static, IDC_STATIC, AboutVersionText, 40, 10, 119, 8,
                               SS_LEFT | SS_NOPREFIX},
                              {ControlKind::Static, IDC_STATIC, AboutPurposeText, 40, 25, 119, 8, SS_LEFT},
                              {ControlKind::Button, IDOK, OkButton, 219, 7, 50, 14,
                               BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
                          }});
});
// clang-format on

}  // namespace
