// The program's texts are code page 936 bytes whichever compiler built them:
// each against its UTF-8 spelling, converted by iconv rather than by the build.

#include <string>

#include <gtest/gtest.h>

#include "base/Cp936.h"
#include "lessons/ProgramTexts.h"

namespace {

std::string FromUtf8(const char8_t* utf8) {
  return cp936::FromUtf8(reinterpret_cast<const char*>(utf8)).value_or("(no code page 936 form)");
}

TEST(ProgramTexts, AreCodePage936Bytes) {
  // The bytes themselves once, not through any converter.
  EXPECT_EQ(std::string(PrivateKeyLabel), "\xcb\xbd\xd4\xbcK:");

  const struct {
    const char* text;
    const char8_t* utf8;
  } rows[] = {
      {PublicKeyXLabel, u8"公约X坐标:"},
      {MainWindowCaption, u8"Velantrix加密解密-Velantrix 项目组 出品"},
      {AboutItem, u8"关于 Velantrix(&A)..."},
      {TransferMessageFormat, u8"传输用户%s公钥至用户%s : 公钥X坐标为:%s,公钥Y坐标为:%s ;传输用户%s私钥: %s"},
      {RecordMissingHint, u8"\n请先按“加密密钥”。"},
      {KeysNotMadeText, u8"还没有密钥,请先在主窗口运行“标准测试运算”生成密钥!"},
      {NotCreatedText, u8"can not open the file!\n"},
  };
  for (const auto& row : rows) EXPECT_EQ(std::string(row.text), FromUtf8(row.utf8));
}

}  // namespace
