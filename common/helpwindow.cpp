#include "common/helpwindow.h"

#include "common/windowregistry.h"

#include <QFile>
#include <QPushButton>

namespace {

// Byte for byte: the texts' blanks are part of them, and they carry no line ends to convert.
QString readText(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll());
}

} // namespace

HelpWindow::HelpWindow(const HelpWindowData &data)
    : Form(design(data))
{
    connect(control<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this,
            [this] { WindowRegistry::close(kind()); });
}

WindowDesign HelpWindow::design(const HelpWindowData &data)
{
    WindowDesign s = WindowDesign::window(data.kind, data.caption, 6690, 5970, 2550, 1485);
    s.frame = FrameStyle::Sizable;
    s.icon = WindowIcon::Rune;
    s.background = colours::black;

    const FontDesign font = msSansSerif(12, true);
    // The button comes last so that it lies in front of the text label where their boxes overlap.
    s.controls = {
        ControlDesign::label(data.titleName, data.titlePlace, data.title)
            .withFont(font)
            .withColours(data.colour, colours::black)
            .centred(),
        ControlDesign::label(data.textName, data.textPlace, readText(data.textResource))
            .withFont(font)
            .withColours(data.colour, colours::black)
            .wrapped(),
        ControlDesign::button(QStringLiteral("Command1"), {5880, 5520, 735, 375}, QStringLiteral("&Close")),
    };
    return s;
}

void HelpWindow::registerKind(const HelpWindowData &data)
{
    WindowRegistry::registerKind(data.kind, [data] { return new HelpWindow(data); });
}

// By now the window has closed; a later instance of the same kind must stay as it is.
void HelpWindow::terminate() { WindowRegistry::closeInstance(this); }
