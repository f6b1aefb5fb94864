// Template 102: the main window, with menu 129 and the three key boxes.

#include "app/resource.h"
#include "lessons/ProgramTexts.h"
#include "platform/Resources.h"

namespace {

// clang-format off
constexpr DWORD LabelStyle = SS_CENTER;
// A value wider than the 241 units of a box scrolls sideways instead of stopping at the edge.
constexpr DWORD BoxStyle = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

const ResourceRegistrar registrar([] {
  // Unlike the other dialogs, this one has WS_VISIBLE, WS_EX_APPWINDOW for a taskbar button, and a
  // menu id as the last value before the controls, where the others pass 0. The boxes end at 77 +
  // 241 = 318, inside the width of 334. Tab visits them in the order K, X, Y.
  RegisterDialogTemplate({IDD_VELANTRIX_DIALOG, 0, 0, 334, 234,
                          WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                          WS_EX_APPWINDOW, MainWindowCaption, DialogFontName, 9, IDR_MAIN_MENU,
                          {
                              {ControlKind::Static, IDC_LABEL_K, PrivateKeyLabel, 20, 68, 47, 15, LabelStyle},
                              {ControlKind::Static, IDC_LABEL_X, PublicKeyXLabel, 20, 99, 47, 15, LabelStyle},
                              {ControlKind::Static, IDC_LABEL_Y, PublicKeyYLabel, 20, 125, 47, 15, LabelStyle},
                              {ControlKind::Edit, IDC_EDIT_K, nullptr, 77, 64, 241, 15, BoxStyle},
                              {ControlKind::Edit, IDC_EDIT_X, nullptr, 77, 97, 241, 15, BoxStyle},
                              {ControlKind::Edit, IDC_EDIT_Y, nullptr, 77, 124, 241, 15, BoxStyle},
                          }});
});
// clang-format on

}  // namespace
