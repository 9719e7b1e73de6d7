#include "platform/text/qt_text.h"

#include "common/codepage.h"

QString ToQString(std::string_view cp932) {
    const std::string utf8 = Cp932ToUtf8(cp932);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Cp932(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}
