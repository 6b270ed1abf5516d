#pragma once

#include "common/form.h"
#include "common/twips.h"

#include <QColor>
#include <QString>

// Everything in which one help window differs from the others.
struct HelpWindowData {
    QString kind;
    QString caption;
    QColor colour; // of both labels, on black
    QString titleName;
    TwipsRect titlePlace;
    QString title;
    QString textName;
    TwipsRect textPlace;
    QString textResource; // the instruction text, read byte for byte
};

// A window that shows one fixed instruction text under a title, with a button that closes it.
class HelpWindow : public Form {
    Q_OBJECT
public:
    explicit HelpWindow(const HelpWindowData &data);
    static WindowDesign design(const HelpWindowData &data);
    // Makes the window kind known to the registry, built from this data.
    static void registerKind(const HelpWindowData &data);

    void terminate() override;
};
