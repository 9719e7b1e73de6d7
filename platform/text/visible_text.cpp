#include "platform/text/visible_text.h"

QString WithVisibleControls(QString text, LineBreaks lineBreaks) {
    // Every control character lies in the Basic Multilingual Plane, so one
    // UTF-16 unit is one character here.
    for (QChar& c : text) {
        if (c.category() != QChar::Other_Control) continue;
        if (lineBreaks == LineBreaks::kKept && c == u'\n') continue;
        c = QChar::ReplacementCharacter;
    }
    return text;
}
