#include "common/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

void installFontSubstitutes()
{
    struct Substitute {
        const char *family;
        QStringList faces;
    };
    const Substitute table[] = {
        {"MS Sans Serif", {"Microsoft Sans Serif", "Liberation Sans", "Arimo", "DejaVu Sans"}},
        // The desktop's bold "System" face is narrow; a wider stand-in would break the interpretation
        // texts' own short lines a second time inside their text box.
        {"System",
         {"Liberation Sans Narrow", "Nimbus Sans Narrow", "Liberation Sans", "DejaVu Sans Condensed"}},
        {"Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
    };
    const QStringList installed = QFontDatabase::families();
    for (const Substitute &s : table) {
        const QString family = QString::fromLatin1(s.family);
        if (!installed.contains(family, Qt::CaseInsensitive))
            QFont::insertSubstitutions(family, s.faces);
    }
}
