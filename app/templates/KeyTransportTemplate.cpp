// Template 130: the key distribution demonstration.

#include "app/resource.h"
#include "lessons/ProgramTexts.h"
#include "platform/Resources.h"

namespace {

// clang-format off
constexpr DWORD EditStyle = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

// Both name boxes carry the same visible label, so they are told apart by IDC_USER1 and IDC_USER2,
// the ids to which AccessibleDescriptions.cpp attaches its texts.
const ResourceRegistrar registrar([] {
  // The last two statics start without text and have ids of their own, so that code can fill them
  // at run time. The transfer text wraps within its box: at 8 vertical units to a line, a height
  // of 60 shows seven full lines.
  RegisterDialogTemplate({IDD_KEY_TRANSPORT, 0, 0, 231, 155,
                          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, KeyTransportCaption, DialogFontName, 9, 0,
                          {
                              {ControlKind::Static, IDC_STATIC, UserNameLabel, 9, 12, 69, 14, SS_LEFT},
                              {ControlKind::Edit, IDC_USER1, nullptr, 84, 9, 69, 12, EditStyle},
                              {ControlKind::Static, IDC_STATIC, UserNameLabel, 9, 36, 69, 14, SS_LEFT},
                              {ControlKind::Edit, IDC_USER2, nullptr, 85, 38, 69, 12, EditStyle},
                              {ControlKind::Button, IDC_START_TRANSFER, StartTransferButton, 172, 18, 42, 16,
                               WS_TABSTOP | BS_PUSHBUTTON},
                              {ControlKind::Static, IDC_TRANSFER_TEXT, nullptr, 9, 77, 200, 60, SS_LEFT},
                              {ControlKind::Static, IDC_SERVER_STATUS, nullptr, 8, 60, 197, 13, SS_LEFT},
                          }});
});
// clang-format on

}  // namespace
