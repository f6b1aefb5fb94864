/*
 * Pins down the CString behaviour that depends on bytes instead of characters: lengths,
 * formatting, string resources and direct buffer access. Chinese text is held in code page 936,
 * two bytes for each Chinese character used here.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "platform/CString.h"
#include "platform/Resources.h"

namespace {

TEST(CString, LengthCountsBytesOfCodePage936) {
  const CString text = "服务器开始工作...";
  // Seven Chinese characters of two bytes and three dots: 7 * 2 + 3 = 17.
  EXPECT_EQ(text.GetLength(), 17);
  // The cast matters where char is signed: 0xB7 would otherwise compare as a negative number.
  EXPECT_EQ(static_cast<unsigned char>(text[0]), 0xB7);
  EXPECT_EQ(CString("").GetLength(), 0);
}

TEST(CString, FormatTakesBytesAndCStrings) {
  CString hex;
  hex.Format("%02x", static_cast<unsigned char>(0x0A));
  EXPECT_EQ(hex, "0a");
  const CString user1 = "甲", user2 = "乙";
  CString message;
  message.Format("%s->%s:%s", user2, user1, "K");
  EXPECT_EQ(message, CString("乙->甲:K"));
  message.Format("%s", CString());
  EXPECT_TRUE(message.IsEmpty());
}

TEST(CString, LoadStringOfAnAbsentIdIsEmpty) {
  RegisterString(9101, "文字");
  CString text = "old";
  EXPECT_TRUE(text.LoadString(9101));
  EXPECT_EQ(text, "文字");
  // A failed load also clears the text loaded before, so the old value cannot be mistaken for the
  // result.
  EXPECT_FALSE(text.LoadString(9102));
  EXPECT_TRUE(text.IsEmpty());
}

TEST(CString, BufferTakesTextUpToItsFirstZeroByte) {
  CString text;
  char* buffer = text.GetBuffer(8);
  std::memcpy(buffer, "ab\0cd", 5);
  text.ReleaseBuffer();
  EXPECT_EQ(text, "ab");
  EXPECT_EQ(CString("abcdef").Mid(2, 3), "cde");
  EXPECT_EQ(CString("abcdef").Left(2) + CString("abcdef").Right(2), "abef");
}

}  // namespace
