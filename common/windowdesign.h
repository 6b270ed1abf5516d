#pragma once

#include "common/twips.h"

#include <QColor>
#include <QString>
#include <Qt>

#include <vector>

// A window kind described as plain data; Form builds the widgets from it.

struct FontDesign {
    QString family; // empty: the toolkit's default font
    double points = 0;
    bool bold = false;
    bool italic = false;
};

// clang-format off
inline FontDesign msSansSerif(double points, bool bold) { return {QStringLiteral("MS Sans Serif"), points, bold, false}; }
inline FontDesign systemFont(double points, bool bold) { return {QStringLiteral("System"), points, bold, false}; }
inline FontDesign arial(double points, bool bold, bool italic = false) { return {QStringLiteral("Arial"), points, bold, italic}; }
// clang-format on

enum class ControlKind { Label, Button, Image, TextBox, ComboBox, Frame };

struct ControlDesign {
    ControlKind kind = ControlKind::Label;
    QString name;
    TwipsRect place;
    QString text; // caption, text, or the picture's resource path for an image
    FontDesign font;
    QColor foreground; // invalid: the toolkit's default
    QColor background; // invalid: transparent for labels, the toolkit's default otherwise
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool border = false;
    bool wordWrap = false;
    bool stretch = false; // images: scale the picture to the box
    bool hidden = false;  // not visible at creation
    bool readOnly = true; // text boxes
    QString parent;       // name of the frame that holds the control; empty: the client area

    // Images: what assistive technology calls the picture, or that it is mere decoration and left out.
    QString accessibleName;
    bool decorative = false;

    // Rows of a window's table read best as one call and a few named settings.
    static ControlDesign label(const QString &name, TwipsRect place, const QString &text = {});
    static ControlDesign button(const QString &name, TwipsRect place, const QString &caption);
    static ControlDesign image(const QString &name, TwipsRect place, const QString &picture = {});
    static ControlDesign textBox(const QString &name, TwipsRect place, const QString &text = {});
    static ControlDesign comboBox(const QString &name, TwipsRect place);
    static ControlDesign frame(const QString &name, TwipsRect place);

    // clang-format off
    ControlDesign &withFont(const FontDesign &f) { font = f; return *this; }
    ControlDesign &withColours(const QColor &fg, const QColor &bg = {}) { foreground = fg; background = bg; return *this; }
    ControlDesign &centred() { alignment = Qt::AlignHCenter | Qt::AlignTop; return *this; }
    ControlDesign &bordered() { border = true; return *this; }
    ControlDesign &wrapped() { wordWrap = true; return *this; }
    ControlDesign &stretched() { stretch = true; return *this; }
    ControlDesign &withAccessibleName(const QString &name) { accessibleName = name; return *this; }
    ControlDesign &asDecoration() { decorative = true; return *this; }
    ControlDesign &hiddenAtStart() { hidden = true; return *this; }
    ControlDesign &editable() { readOnly = false; return *this; }
    ControlDesign &inside(const QString &frameName) { parent = frameName; return *this; }
    // clang-format on
};

struct MenuItemDesign {
    QString name;
    QString caption;
};

struct MenuDesign {
    QString name;
    QString caption;
    std::vector<MenuItemDesign> items;
};

enum class FrameStyle { None, Sizable };
enum class WindowIcon { None, Rune, Sun };

struct WindowDesign {
    QString kind;
    QString caption;
    int clientWidth = 0; // twips
    int clientHeight = 0;
    int designLeft = 0; // whole-window place in twips before Load moves it
    int designTop = 0;
    FrameStyle frame = FrameStyle::Sizable;
    bool inTaskBar = true;
    WindowIcon icon = WindowIcon::Rune;
    QColor background = Qt::black;
    std::vector<ControlDesign> controls;
    std::vector<MenuDesign> menus;

    // What every window's table starts with: its name, caption, client size and designed place, in twips.
    static WindowDesign window(const QString &kind, const QString &caption, int clientWidth, int clientHeight,
                               int designLeft, int designTop);
};

namespace colours {
inline const QColor red{255, 0, 0};
inline const QColor green{0, 255, 0};
inline const QColor blue{0, 0, 255};
inline const QColor magenta{255, 0, 255};
inline const QColor yellow{255, 255, 0};
inline const QColor grey{128, 128, 128};
inline const QColor lightGrey{192, 192, 192};
inline const QColor darkBlue{0, 0, 192};
inline const QColor black{0, 0, 0};
} // namespace colours
