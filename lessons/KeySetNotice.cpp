/*
 * Holds the notice that sends the user to generate keys first.
 */
#include "lessons/KeySetNotice.h"

const char KeysNotMadeText[] = "还没有密钥,请先在主窗口运行“标准测试运算”生成密钥!";
