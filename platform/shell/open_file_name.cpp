#include "platform/shell/open_file_name.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "platform/text/qt_text.h"
#include "platform/window/wnd_widget.h"

namespace {

// Qt's filter for a Windows pair: the description stays as it is shown (the
// patterns in brackets after it are hidden), and "*.*" becomes "*" because on
// Windows it takes names without a dot too.
QString QtFilter(std::string_view description, std::string_view patterns) {
    QStringList qtPatterns;
    for (const QString& pattern : ToQString(patterns).split(u';', Qt::SkipEmptyParts)) {
        qtPatterns +=
            pattern.trimmed() == QStringLiteral("*.*") ? QStringLiteral("*") : pattern.trimmed();
    }
    return ToQString(description) + QStringLiteral(" (") + qtPatterns.join(u' ') + u')';
}

QStringList QtFilters(const char* list) {
    QStringList filters;
    if (!list) return filters;
    for (const char* p = list; *p;) {
        const std::string_view description = p;
        p += description.size() + 1;
        const std::string_view patterns = p;
        p += patterns.size() + 1;
        filters += QtFilter(description, patterns);
        if (patterns.empty()) break;
    }
    return filters;
}

// Qt adds a default suffix to every dotless name; on Windows a typed name is
// taken as it is when a file of that name exists. That is how dotless
// programs, as Linux has them, can be chosen at all.
class Chooser : public QFileDialog {
  public:
    Chooser(const QString& title, const QString& defaultExtension)
        : QFileDialog(nullptr, title), defaultExtension_(defaultExtension) {}

    void accept() override {
        const QStringList typed = selectedFiles();
        const bool existsAsTyped = typed.size() == 1 && QFileInfo(typed.front()).isFile();
        setDefaultSuffix(existsAsTyped ? QString() : defaultExtension_);
        QFileDialog::accept();
    }

  private:
    QString defaultExtension_;
};

}  // namespace

BOOL GetOpenFileNameA(OPENFILENAMEA* lpofn) {
    if (!lpofn || lpofn->lStructSize != sizeof(OPENFILENAMEA) || !lpofn->lpstrFile) return FALSE;
    Chooser chooser(ToQString(lpofn->lpstrTitle ? lpofn->lpstrTitle : ""),
                    ToQString(lpofn->lpstrDefExt ? lpofn->lpstrDefExt : ""));
    SetOwner(chooser, lpofn->hwndOwner);
    // Qt's own chooser everywhere, so that the rules above hold on every
    // desktop.
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setOption(QFileDialog::HideNameFilterDetails);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setFileMode(lpofn->Flags & OFN_FILEMUSTEXIST ? QFileDialog::ExistingFile
                                                         : QFileDialog::AnyFile);
    const QStringList filters = QtFilters(lpofn->lpstrFilter);
    chooser.setNameFilters(filters);
    if (!filters.isEmpty()) {
        const qsizetype index = lpofn->nFilterIndex > 0 ? lpofn->nFilterIndex - 1 : 0;
        chooser.selectNameFilter(filters.value(index, filters.front()));
    }
    if (lpofn->lpstrFile->empty()) {
        // As on Windows: the working folder, not the folder Qt visited last.
        chooser.setDirectory(QDir::currentPath());
    } else {
        const QFileInfo start(QFile::decodeName(lpofn->lpstrFile->c_str()));
        chooser.setDirectory(start.absolutePath());
        chooser.selectFile(start.fileName());
    }
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return FALSE;
    *lpofn->lpstrFile = QFile::encodeName(chooser.selectedFiles().front()).toStdString();
    return TRUE;
}
