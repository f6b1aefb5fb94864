#pragma once
// Data exchange between dialog members and controls.

#include "platform/CDataExchange.h"
#include "platform/CString.h"

class CWnd;

// An edit box or static to a text member and back.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// Binds a control object (e.g. CStatic) to the control with id nIDC.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
// After DDX_Text of an edit box: the box takes at most nChars bytes of code
// page 936 as the user types or pastes; saving a longer text shows a message
// and fails the exchange.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
