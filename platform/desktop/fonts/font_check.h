#pragma once

// Says on stderr, once and naming the package to install, when the fonts the
// programs draw with are missing: without one that has Japanese characters,
// which every text of the programs holds, they all show as empty boxes; without
// GNU Unifont, the face's corner texts take another font, of other widths.
// Nothing else would tell why.
void WarnOfMissingFonts();
