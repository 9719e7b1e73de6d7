#pragma once

// Ids of the dialog tests' resources.
inline constexpr unsigned kProbeDialog = 500;
inline constexpr unsigned kDefaultButtonDialog = 501;

inline constexpr int kButton = 100;
inline constexpr int kFirst = 101;
inline constexpr int kSecond = 102;
inline constexpr int kRadioA = 103;
inline constexpr int kRadioB = 104;
inline constexpr int kRadioC = 105;
inline constexpr int kOtherRadio = 106;
inline constexpr int kThird = 107;
