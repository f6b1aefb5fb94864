/*
 * Defines the wording of the windows, dialogs and message boxes as constant byte strings, and maps
 * errno values to short reasons. Messages about files are built from pieces: a text, the path,
 * then a hint or reason, so the pieces carry their own punctuation and line breaks.
 */
#include "lessons/ProgramTexts.h"

#include <cerrno>

// ---------------------------------------------------------------- every dialog

const char DialogFontName[] = "宋体";

// ---------------------------------------------------------------- the main window

const char MainWindowCaption[] = "Velantrix加密解密-Velantrix 项目组 出品";
const char PrivateKeyLabel[] = "私约K:";
const char PublicKeyXLabel[] = "公约X坐标:";
const char PublicKeyYLabel[] = "公约Y坐标:";

const char StandardTestItem[] = "标准测试运算";
const char KeyDistributionItem[] = "公钥分配示范模拟";
const char HybridEncryptionItem[] = "混合加密";
// The & marks the letter after it as the menu's access key.
const char AboutItem[] = "关于 Velantrix(&A)...";
const char LabItem[] = "实验室(&L)...";

// ---------------------------------------------------------------- the About box

const char AboutCaption[] = "关于 Velantrix";
const char AboutVersionText[] = "Velantrix 1.0 版";
const char AboutPurposeText[] = "椭圆曲线与三重DES的教学演示";
const char OkButton[] = "确定";

// ---------------------------------------------------------------- key distribution

const char KeyTransportCaption[] = "密钥传输模拟";
const char UserNameLabel[] = "请输入用户名称:";
const char StartTransferButton[] = "开始传输";
const char ServerStatusText[] = "服务器开始工作...";
const char FirstUserDescription[] = "第一个用户：接收公钥和私钥的用户";
const char SecondUserDescription[] = "第二个用户：发送公钥和私钥的用户";
// Takes six strings, and the sender's name fills both the first and the fifth. A change in the
// number or order of the %s must be matched in both snprintf calls of FormatTransferMessage.
const char TransferMessageFormat[] = "传输用户%s公钥至用户%s : 公钥X坐标为:%s,公钥Y坐标为:%s ;传输用户%s私钥: %s";

// ---------------------------------------------------------------- hybrid encryption

const char HybridCaption[] = "混合加密";
const char Key1Label[] = "请输入密钥1:";
const char Key2Label[] = "请输入密钥2:";
const char PlainLabel[] = "需要加密内容";
const char Key1EncryptedLabel[] = "ECC加密密钥1内容";
const char Key2EncryptedLabel[] = "ECC加密密钥2内容";
const char Key1DecryptedLabel[] = "ECC解密密钥1内容";
const char Key2DecryptedLabel[] = "ECC解密密钥2内容";
const char CipherHexLabel[] = "3Des加密后内容";
const char DecryptedLabel[] = "3Des解密后内容";
const char Encrypt3DesButton[] = "3DES加密";
const char Decrypt3DesButton[] = "3DES解密";
const char EncryptKeysButton[] = "加密密钥";
const char DecryptKeysButton[] = "解密密钥";

const char KeyLengthText[] = "2个密钥长度不是16个字符!";
// The limit counts code page 936 bytes: 127 Chinese characters make 254 and fit, 128 make 256 and
// do not. It repeats MaxPlainBytes, so the two must change together.
const char PlainTooLongText[] = "需要加密内容太长:最多254个字节(一个汉字占2个字节)!";
const char DesKeyFileText[] = "des密钥文件打开失败";
const char NotCreatedText[] = "can not open the file!\n";
const char RecordMissingText[] = "加密密钥文件打开失败";
// Starts with a line break because it follows the file's path.
const char RecordMissingHint[] = "\n请先按“加密密钥”。";
const char DesKeyWriteText[] = "des密钥文件写入失败";
const char WriteFailedText[] = "密钥文件写入失败";
const char KeptHint[] = "\n原文件保持不变。";
const char DriveBusyText[] = "C盘目录正被另一个程序使用:";
const char DriveBusyHint[] = "\n请稍后再试。";
const char DriveLockText[] = "C盘目录无法锁定:";

// The result is a string literal, so the caller must not free it, and must check for null before
// using it as text.
const char* WriteReasonText(int error) {
  switch (error) {
    case ENOSPC: return "磁盘已满";
    case EDQUOT: return "超出磁盘配额";
    case EFBIG: return "文件太大";
    case EACCES:
    case EPERM: return "没有权限";
    case EROFS: return "只读文件系统";
    case ENOENT: return "目录不存在";
    case EISDIR: return "是一个目录";
    case EIO: return "输入输出错误";
    default: return nullptr;
  }
}

// ---------------------------------------------------------------- both demonstration dialogs

const char KeysNotMadeText[] = "还没有密钥,请先在主窗口运行“标准测试运算”生成密钥!";
