#pragma once
// A static control bound with DDX_Control.

#include "platform/CWnd.h"

class CStatic : public CWnd {};
