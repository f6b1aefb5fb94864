// Template 131: the hybrid encryption dialog. Each label stands on the row of
// its box; template order is tab order.

#include "app/resource.h"
#include "lessons/ProgramTexts.h"
#include "platform/Resources.h"

namespace {

// clang-format off
constexpr DWORD LabelStyle = SS_CENTER;
// ES_AUTOHSCROLL lets a box take text wider than its 130 units by scrolling sideways; without it
// typing stops at the right edge. ES_READONLY is not among the styles, so the template leaves the
// result boxes open to typing like the input boxes.
constexpr DWORD EditStyle = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// WS_TABSTOP is what lets the Tab key reach a button.
constexpr DWORD ButtonStyle = WS_TABSTOP | BS_PUSHBUTTON;

// Moving a row in this list moves the control in the tab order, even though its place on the
// screen stays the same. As listed, Tab goes from the first key box through the four buttons and
// only then to the second key box.
const ResourceRegistrar registrar([] {
  // Pair a label with its box by the y value, not by the line that follows it. Key1DecryptedLabel
  // at y 84 belongs to IDC_KEY1_DECRYPTED at y 81, although IDC_PLAINTEXT comes next in the list;
  // that box, at y 42, has PlainLabel on its row. The labels share IDC_STATIC, so code cannot pick
  // one out by its id.
  RegisterDialogTemplate({IDD_HYBRID, 0, 0, 293, 229, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0,
                          HybridCaption, DialogFontName, 9, 0,
                          {
                              {ControlKind::Static, IDC_STATIC, Key1Label, 9, 7, 73, 14, LabelStyle},
                              {ControlKind::Edit, IDC_KEY1, nullptr, 91, 5, 130, 14, EditStyle},
                              {ControlKind::Button, IDC_ENCRYPT_3DES, Encrypt3DesButton, 66, 202, 43, 15, ButtonStyle},
                              {ControlKind::Button, IDC_DECRYPT_3DES, Decrypt3DesButton, 174, 202, 43, 15, ButtonStyle},
                              {ControlKind::Button, IDC_ENCRYPT_KEYS, EncryptKeysButton, 64, 178, 43, 15, ButtonStyle},
                              {ControlKind::Button, IDC_DECRYPT_KEYS, DecryptKeysButton, 172, 179, 43, 15, ButtonStyle},
                              {ControlKind::Static, IDC_STATIC, Key2Label, 9, 25, 73, 14, LabelStyle},
                              {ControlKind::Edit, IDC_KEY2, nullptr, 91, 23, 130, 14, EditStyle},
                              {ControlKind::Static, IDC_STATIC, Key1DecryptedLabel, 11, 84, 73, 14, LabelStyle},
                              {ControlKind::Edit, IDC_PLAINTEXT, nullptr, 91, 42, 130, 14, EditStyle},
                              {ControlKind::Static, IDC_STATIC, CipherHexLabel, 13, 133, 73, 14, LabelStyle},
                              {ControlKind::Edit, IDC_CIPHER_HEX, nullptr, 93, 132, 130, 14, EditStyle},
                              {ControlKind::Static, IDC_STATIC, DecryptedLabel, 11, 154, 73, 14, LabelStyle},
                              {ControlKind::Edit, IDC_DECRYPTED, nullptr, 93, 153, 130, 14, EditStyle},
                              {ControlKind::Static, IDC_STATIC, PlainLabel, 9, 42, 73, 14, LabelStyle},
                              {ControlKind::Edit, IDC_KEY1_DECRYPTED, nullptr, 91, 81, 130, 14, EditStyle},
                              {ControlKind::Static, IDC_STATIC, Key1EncryptedLabel, 7, 63, 80, 14, LabelStyle},
                              {ControlKind::Edit, IDC_KEY1_ENCRYPTED, nullptr, 91, 60, 130, 14, EditStyle},
                              {ControlKind::Static, IDC_STATIC, Key2DecryptedLabel, 12, 117, 73, 14, LabelStyle},
                              {ControlKind::Edit, IDC_KEY2_DECRYPTED, nullptr, 92, 114, 130, 14, EditStyle},
                              {ControlKind::Static, IDC_STATIC, Key2EncryptedLabel, 8, 101, 73, 10, LabelStyle},
                              {ControlKind::Edit, IDC_KEY2_ENCRYPTED, nullptr, 92, 97, 130, 14, EditStyle},
                          }});
});
// clang-format on

}  // namespace
