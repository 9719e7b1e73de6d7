#pragma once

// Says once on stderr, naming the package to install, when no installed font
// has the Japanese characters that every text of the programs holds: without
// one they all show as empty boxes, and nothing else would tell why.
void WarnIfNoJapaneseFont();
