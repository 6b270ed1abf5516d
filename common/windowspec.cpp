/*
 * Builds ControlSpec values: each named factory passes its kind, name, place and text through one
 * shared helper, so they differ only in the ControlKind they set.
 */
#include "common/windowspec.h"

namespace {
// Sets only these four members; every other member of the ControlSpec keeps whatever its default
// construction gives it.
ControlSpec make(ControlKind kind, const QString &name, TwipsRect place, const QString &text)
{
    ControlSpec spec;
    spec.kind = kind;
    spec.name = name;
    spec.place = place;
    spec.text = text;
    return spec;
}
} // namespace

ControlSpec ControlSpec::label(const QString &name, TwipsRect place, const QString &text)
{
    return make(ControlKind::Label, name, place, text);
}

ControlSpec ControlSpec::button(const QString &name, TwipsRect place, const QString &caption)
{
    return make(ControlKind::Button, name, place, caption);
}

ControlSpec ControlSpec::image(const QString &name, TwipsRect place, const QString &picture)
{
    return make(ControlKind::Image, name, place, picture);
}

ControlSpec ControlSpec::textBox(const QString &name, TwipsRect place, const QString &text)
{
    return make(ControlKind::TextBox, name, place, text);
}

// A combo box and a frame take no text, so both pass an empty string.
ControlSpec ControlSpec::comboBox(const QString &name, TwipsRect place)
{
    return make(ControlKind::ComboBox, name, place, {});
}

ControlSpec ControlSpec::frame(const QString &name, TwipsRect place)
{
    return make(ControlKind::Frame, name, place, {});
}
