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
        {"MS Sans Serif", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
        // A narrow face: the interpretation texts that break their own lines need each line to fit the
        // text box, and a wider face would wrap them a second time.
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
