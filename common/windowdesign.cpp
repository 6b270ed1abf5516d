/*
 * Builds window and control descriptions as plain values. Each control factory fills the kind,
 * name, place and text through one helper and leaves every other setting at its declared default.
 * window() sets the six values that every window table starts with.
 */
#include "common/windowdesign.h"

namespace {
// Combo boxes and frames pass an empty text.
ControlDesign make(ControlKind kind, const QString &name, TwipsRect place, const QString &text)
{
    ControlDesign design;
    design.kind = kind;
    design.name = name;
    design.place = place;
    design.text = text;
    return design;
}
} // namespace

ControlDesign ControlDesign::label(const QString &name, TwipsRect place, const QString &text)
{
    return make(ControlKind::Label, name, place, text);
}

ControlDesign ControlDesign::button(const QString &name, TwipsRect place, const QString &caption)
{
    return make(ControlKind::Button, name, place, caption);
}

ControlDesign ControlDesign::image(const QString &name, TwipsRect place, const QString &picture)
{
    return make(ControlKind::Image, name, place, picture);
}

ControlDesign ControlDesign::textBox(const QString &name, TwipsRect place, const QString &text)
{
    return make(ControlKind::TextBox, name, place, text);
}

ControlDesign ControlDesign::comboBox(const QString &name, TwipsRect place)
{
    return make(ControlKind::ComboBox, name, place, {});
}

// Frame, icon, background and the lists keep their defaults; callers such as HelpWindow::design
// set them afterwards.
WindowDesign WindowDesign::window(const QString &kind, const QString &caption, int clientWidth,
                                  int clientHeight, int designLeft, int designTop)
{
    WindowDesign design;
    design.kind = kind;
    design.caption = caption;
    design.clientWidth = clientWidth;
    design.clientHeight = clientHeight;
    design.designLeft = designLeft;
    design.designTop = designTop;
    return design;
}

// A frame carries no text; other controls name it in their parent field.
ControlDesign ControlDesign::frame(const QString &name, TwipsRect place)
{
    return make(ControlKind::Frame, name, place, {});
}
