// Commands 32772 and 32773 of the main window open the demonstration dialogs
// on a copy of its key set.

#include <functional>
#include <map>

#include "app/VelantrixDlg.h"
#include "lessons/ProgramTexts.h"
#include "platform/testing/TestHooks.h"
#include "tests/support/DialogTest.h"
#include "tests/support/FixedKeySet.h"

using TestHooks::DialogDriver;

namespace {

// Runs the main window; each dialog that opens, the main window included, is
// driven by the body given for its template.
void RunMainWindow(const std::map<UINT, std::function<void(DialogDriver&)>>& bodies) {
  // Bodies are found by template id, so two dialogs of one template share a body. A template
  // without a body fails the test; the ASSERT leaves only this lambda, and that dialog is not
  // driven.
  const auto drive = [&bodies](DialogDriver& driver, const CDialog& dialog) {
    const auto body = bodies.find(dialog.GetTemplateId());
    ASSERT_NE(body, bodies.end()) << dialog.GetTemplateId();
    body->second(driver);
  };
  CVelantrixDlg mainWindow;
  TestHooks::RunModal(
      mainWindow, [&](DialogDriver& driver) { drive(driver, mainWindow); }, drive);
}

using MainWindowCommandsTest = DialogTest;

TEST_F(MainWindowCommandsTest, KeyDistributionShowsTheMainWindowsKeys) {
  // Shared by reference between the two bodies: the window's body fills k, x and y before its menu
  // choice opens the dialog whose body sets message.
  CString k, x, y, message;
  RunMainWindow({
      {IDD_VELANTRIX_DIALOG,
       [&](DialogDriver& d) {
         d.ChooseMenuItem(ID_STANDARD_TEST);
         k = d.Text(IDC_EDIT_K);
         x = d.Text(IDC_EDIT_X);
         y = d.Text(IDC_EDIT_Y);
         d.ChooseMenuItem(ID_KEY_DISTRIBUTION);
         EXPECT_EQ(d.Text(IDC_EDIT_X), x);  // unchanged by the dialog
       }},
      {IDD_KEY_TRANSPORT,
       [&](DialogDriver& d) {
         d.Type(IDC_USER1, u8"张三");
         d.Type(IDC_USER2, u8"李四");
         d.Click(IDC_START_TRANSFER);
         TestHooks::AdvanceTimers(2000);
         message = d.Text(IDC_TRANSFER_TEXT);
       }},
  });
  // Before a standard test the boxes are empty, so this keeps the comparison below from being made
  // on empty texts.
  ASSERT_FALSE(k.IsEmpty());
  EXPECT_EQ(message,
            "传输用户李四公钥至用户张三 : 公钥X坐标为:" + x + ",公钥Y坐标为:" + y + " ;传输用户李四私钥: " + k);
}

TEST_F(MainWindowCommandsTest, HybridEncryptionWorksOnTheMainWindowsKeys) {
  RunMainWindow({
      {IDD_VELANTRIX_DIALOG,
       [](DialogDriver& d) {
         d.ChooseMenuItem(ID_STANDARD_TEST);
         d.ChooseMenuItem(ID_HYBRID_ENCRYPTION);
       }},
      {IDD_HYBRID,
       [](DialogDriver& d) {
         d.TypeText(IDC_KEY1, "abcdefgh");
         d.TypeText(IDC_KEY2, "12345678");
         d.TypeText(IDC_PLAINTEXT, "混合加密");
         // The plaintext goes through 3DES and back, then both keys go through the key encryption
         // and back; each decryption needs the encryption clicked before it.
         d.Click(IDC_ENCRYPT_3DES);
         d.Click(IDC_DECRYPT_3DES);
         d.Click(IDC_ENCRYPT_KEYS);
         d.Click(IDC_DECRYPT_KEYS);
         EXPECT_EQ(d.Text(IDC_DECRYPTED), "混合加密");
         EXPECT_EQ(d.Text(IDC_KEY1_DECRYPTED), "abcdefgh");
         EXPECT_EQ(d.Text(IDC_KEY2_DECRYPTED), "12345678");
       }},
  });
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(MainWindowCommandsTest, BeforeTheFirstStandardTestTheDialogsAskForIt) {
  CString transfer;
  RunMainWindow({
      {IDD_VELANTRIX_DIALOG,
       [](DialogDriver& d) {
         d.ChooseMenuItem(ID_KEY_DISTRIBUTION);
         d.ChooseMenuItem(ID_HYBRID_ENCRYPTION);
       }},
      {IDD_KEY_TRANSPORT,
       [&](DialogDriver& d) {
         d.Click(IDC_START_TRANSFER);
         TestHooks::AdvanceTimers(2000);
         transfer = d.Text(IDC_TRANSFER_TEXT);
       }},
      {IDD_HYBRID,
       [](DialogDriver& d) {
         // Both keys are filled in so that the missing key set is what stops IDC_ENCRYPT_KEYS.
         d.TypeText(IDC_KEY1, "abcdefgh");
         d.TypeText(IDC_KEY2, "12345678");
         d.Click(IDC_ENCRYPT_KEYS);
       }},
  });
  EXPECT_EQ(transfer, KeysNotMadeText);
  // The two dialogs ask in different ways: the transport dialog in its text control, the hybrid
  // one through a message. Exactly one entry also shows that the transport dialog added none.
  EXPECT_EQ(MessageTexts(), std::vector<CString>{KeysNotMadeText});
  EXPECT_TRUE(DriveFiles().empty());
}

}  // namespace
