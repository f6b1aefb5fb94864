/*
 * Supplies the Win32 names the dialog code is written with, without a Windows header. Text types
 * are plain char, so strings are bytes and not UTF-16. Handles are pointers to distinct struct
 * types, which the platform casts to and from its Qt objects. Several constants share bits, so
 * their meaning depends on the kind of window or control they are applied to.
 */
#pragma once
// Win32-shaped basic types, message numbers and style bits used by the dialogs.

#include <cstdint>

using BOOL = int;
using BYTE = unsigned char;
using WORD = unsigned short;
using UINT = unsigned int;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using ULONGLONG = std::uint64_t;
using TCHAR = char;
using LPTSTR = char*;
using LPCTSTR = const char*;
using LPCSTR = const char*;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#define _T(x) x
#define afx_msg

// The structs are declared without a body, so handles cannot be dereferenced, and passing an HMENU
// for an HWND does not compile. HCURSOR is the same type as HICON.
struct HICON__;
using HICON = HICON__*;
using HCURSOR = HICON;
struct HDC__;
using HDC = HDC__*;
struct HWND__;
using HWND = HWND__*;
struct HMENU__;
using HMENU = HMENU__*;

struct RECT {
  LONG left = 0, top = 0, right = 0, bottom = 0;
};
using LPRECT = RECT*;
struct POINT {
  LONG x = 0, y = 0;
};

// MAKEWPARAM(1, 2) gives 0x20001, from which LOWORD takes 1 and HIWORD 2. Bits above the low 32
// are dropped.
constexpr WORD LOWORD(WPARAM v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(WPARAM v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) {
  // Widened before the shift: a WORD promotes to int, where 0x8000 << 16 does not fit.
  return static_cast<WPARAM>(low) | (static_cast<WPARAM>(high) << 16);
}

// Messages
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_ICONERASEBKGND = 0x0027;
constexpr UINT WM_QUERYDRAGICON = 0x0037;
constexpr UINT WM_SETICON = 0x0080;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
// wParam carries the timer's id; the timer source sends 0 as lParam.
constexpr UINT WM_TIMER = 0x0113;

// Notification codes of WM_COMMAND
constexpr UINT BN_CLICKED = 0;

// System commands
constexpr UINT SC_SIZE = 0xF000;
constexpr UINT SC_MOVE = 0xF010;
constexpr UINT SC_MINIMIZE = 0xF020;
constexpr UINT SC_MAXIMIZE = 0xF030;
constexpr UINT SC_CLOSE = 0xF060;
constexpr UINT SC_RESTORE = 0xF120;

// Command ids
constexpr int IDC_STATIC = -1;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr UINT ID_HELP = 0xE146;  // 57670

// WM_SETICON
constexpr WPARAM ICON_SMALL = 0;
constexpr WPARAM ICON_BIG = 1;

// Menus
constexpr UINT MF_STRING = 0x0000;
// Zero, so it cannot be tested with &; it means that MF_BYPOSITION is absent.
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;

// Message boxes
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_ICONERROR = 0x0010;
// Contains the bit of MB_ICONERROR, so the icon must be compared as a whole value and not tested
// bit by bit.
constexpr UINT MB_ICONWARNING = 0x0030;
constexpr UINT MB_ICONINFORMATION = 0x0040;

// System metrics
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CXSMICON = 49;
constexpr int SM_CYSMICON = 50;

// Window styles
constexpr DWORD WS_POPUP = 0x80000000u;
constexpr DWORD WS_CHILD = 0x40000000u;
constexpr DWORD WS_MINIMIZE = 0x20000000u;
constexpr DWORD WS_VISIBLE = 0x10000000u;
constexpr DWORD WS_DISABLED = 0x08000000u;
// Includes the WS_BORDER bit, so a test for a caption has to compare both bits.
constexpr DWORD WS_CAPTION = 0x00C00000u;
constexpr DWORD WS_BORDER = 0x00800000u;
constexpr DWORD WS_VSCROLL = 0x00200000u;
constexpr DWORD WS_HSCROLL = 0x00100000u;
constexpr DWORD WS_SYSMENU = 0x00080000u;
constexpr DWORD WS_GROUP = 0x00020000u;
constexpr DWORD WS_TABSTOP = 0x00010000u;
// The same bit as WS_GROUP: a minimise box on a window, the start of a group on a control.
constexpr DWORD WS_MINIMIZEBOX = 0x00020000u;
constexpr DWORD WS_EX_APPWINDOW = 0x00040000u;

// Dialog styles
constexpr DWORD DS_MODALFRAME = 0x0080u;
constexpr DWORD DS_SETFONT = 0x0040u;

// Static control styles (SS_LEFT and SS_CENTER wrap words, as on Windows)
constexpr DWORD SS_LEFT = 0x0000u;
constexpr DWORD SS_CENTER = 0x0001u;
constexpr DWORD SS_RIGHT = 0x0002u;
constexpr DWORD SS_ICON = 0x0003u;
constexpr DWORD SS_LEFTNOWORDWRAP = 0x000Cu;
// The types are numbers and not flags: SS_ICON (3) has the bits of both SS_CENTER and SS_RIGHT.
// Mask with this before comparing, as StaticControl does.
constexpr DWORD SS_TYPEMASK = 0x001Fu;
constexpr DWORD SS_NOPREFIX = 0x0080u;

// Edit control styles
constexpr DWORD ES_LEFT = 0x0000u;
constexpr DWORD ES_CENTER = 0x0001u;
// The same value as SS_NOPREFIX and DS_MODALFRAME, so read it on edit controls alone.
constexpr DWORD ES_AUTOHSCROLL = 0x0080u;
constexpr DWORD ES_READONLY = 0x0800u;

// Button styles
constexpr DWORD BS_PUSHBUTTON = 0x0000u;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001u;
