#pragma once
// What the demonstration dialogs say when the main window has no keys yet.

inline constexpr char KeysNotMadeText[] = "还没有密钥,请先在主窗口运行“标准测试运算”生成密钥!";
