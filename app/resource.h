#pragma once
// Resource ids of the program: templates, controls, menu commands, icon, strings.

#define IDM_ABOUTBOX 0x0010
// The Lab, before the separator and About; outside 16 to 31.
#define IDM_LAB 0x0040
#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_VELANTRIX_DIALOG 102
#define IDR_MAINFRAME 128
#define IDR_MAIN_MENU 129
#define IDD_KEY_TRANSPORT 130
#define IDD_HYBRID 131

// Main window
#define IDC_LABEL_X 1000
#define IDC_LABEL_Y 1001
#define IDC_LABEL_K 1002
#define IDC_EDIT_K 1003
#define IDC_EDIT_X 1004
#define IDC_EDIT_Y 1005

// Key distribution dialog
#define IDC_USER1 1004
#define IDC_USER2 1005
#define IDC_START_TRANSFER 1006
#define IDC_TRANSFER_TEXT 1007
#define IDC_SERVER_STATUS 1008

// Hybrid encryption dialog
#define IDC_KEY1 1009
#define IDC_ENCRYPT_3DES 1010
#define IDC_DECRYPT_3DES 1011
#define IDC_ENCRYPT_KEYS 1012
#define IDC_DECRYPT_KEYS 1013
#define IDC_KEY2 1014
#define IDC_PLAINTEXT 1016
#define IDC_CIPHER_HEX 1017
#define IDC_DECRYPTED 1018
#define IDC_KEY1_DECRYPTED 1019
#define IDC_KEY1_ENCRYPTED 1020
#define IDC_KEY2_DECRYPTED 1021
#define IDC_KEY2_ENCRYPTED 1022

// Main menu commands
#define ID_STANDARD_TEST 32771
#define ID_KEY_DISTRIBUTION 32772
#define ID_HYBRID_ENCRYPTION 32773
