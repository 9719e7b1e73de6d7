#pragma once

// Resource ids of orbanelcolor.
inline constexpr unsigned IDD_ABOUTBOX = 100;
inline constexpr unsigned IDS_ABOUTBOX = 101;
inline constexpr unsigned IDD_COLOR_DIALOG = 102;
inline constexpr unsigned IDR_MAINFRAME = 128;

inline constexpr int IDC_SAVE = 1000;
inline constexpr int IDC_RECALL = 1001;
inline constexpr int IDC_RED = 1002;
inline constexpr int IDC_GREEN = 1003;
inline constexpr int IDC_BLUE = 1004;
inline constexpr int IDC_MODE_MIST = 1005;
inline constexpr int IDC_MODE_SKELETON = 1006;
inline constexpr int IDC_TRANSPARENCY = 1007;

// The about entry of the system menu; system commands keep their low four bits clear.
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;
