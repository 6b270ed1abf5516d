#include "common/form.h"

#include "common/imagebox.h"
#include "common/platform.h"
#include "common/windowregistry.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The frame of a window is only known once the window manager has framed one; windows of the same
// style share it, so the last one seen is the best estimate for the next window's first placing.
QHash<int, QSize> &knownMargins()
{
    static QHash<int, QSize> margins;
    return margins;
}

QFont fontOf(const FontSpec &spec, const QFont &fallback)
{
    if (spec.family.isEmpty())
        return fallback;
    QFont font(spec.family);
    font.setPointSizeF(spec.points);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

void place(QWidget *widget, TwipsRect rect)
{
    widget->setGeometry(twips::toPixels(rect.left), twips::toPixels(rect.top), twips::toPixels(rect.width),
                        twips::toPixels(rect.height));
}

void colour(QWidget *widget, QPalette::ColorRole fgRole, QPalette::ColorRole bgRole, const ControlSpec &spec)
{
    QPalette palette = widget->palette();
    if (spec.foreground.isValid())
        palette.setColor(fgRole, spec.foreground);
    if (spec.background.isValid()) {
        palette.setColor(bgRole, spec.background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

QIcon iconOf(WindowIcon icon)
{
    QIcon result;
    switch (icon) {
    case WindowIcon::None:
        break;
    case WindowIcon::Rune:
        result.addFile(QStringLiteral(":/icons/rune32.png"));
        break;
    case WindowIcon::Sun:
        result.addFile(QStringLiteral(":/icons/sun32.png"));
        result.addFile(QStringLiteral(":/icons/sun16.png"));
        break;
    }
    return result;
}

QWidget *build(const ControlSpec &spec, QWidget *parent)
{
    QWidget *widget = nullptr;
    switch (spec.kind) {
    case ControlKind::Label: {
        auto *label = new QLabel(spec.text, parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(spec.alignment);
        label->setWordWrap(spec.wordWrap);
        if (spec.border) {
            // A single sunken edge, as bordered labels look on the desktop it targets.
            label->setFrameShape(QFrame::Panel);
            label->setFrameShadow(QFrame::Sunken);
            label->setLineWidth(1);
        }
        colour(label, QPalette::WindowText, QPalette::Window, spec);
        widget = label;
        break;
    }
    case ControlKind::Button: {
        auto *button = new QPushButton(spec.text, parent);
        button->setAutoDefault(false);
        widget = button;
        break;
    }
    case ControlKind::Image: {
        auto *image = new ImageBox(spec.place, spec.stretch, parent);
        if (!spec.text.isEmpty())
            image->setPicture(spec.text);
        widget = image;
        break;
    }
    case ControlKind::TextBox: {
        auto *text = new QPlainTextEdit(parent);
        text->setPlainText(spec.text);
        text->setReadOnly(spec.readOnly);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setTabChangesFocus(true);
        text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        colour(text, QPalette::Text, QPalette::Base, spec);
        widget = text;
        break;
    }
    case ControlKind::ComboBox: {
        auto *combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        colour(combo, QPalette::Text, QPalette::Base, spec);
        widget = combo;
        break;
    }
    case ControlKind::Frame: {
        auto *frame = new QFrame(parent);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        colour(frame, QPalette::WindowText, QPalette::Window, spec);
        widget = frame;
        break;
    }
    }
    widget->setObjectName(spec.name);
    widget->setFont(fontOf(spec.font, widget->font()));
    if (spec.kind != ControlKind::Image)
        place(widget, spec.place);
    if (spec.hidden)
        widget->hide();
    return widget;
}

} // namespace

Form::Form(const WindowSpec &spec)
    : m_kind(spec.kind)
    , m_frameStyle(spec.frame)
{
    setObjectName(spec.kind);
    setWindowTitle(spec.caption);
    setWindowIcon(iconOf(spec.icon));

    Qt::WindowFlags flags = Qt::Window;
    if (!spec.inTaskBar)
        flags = Qt::Tool;
    if (spec.frame == FrameStyle::None)
        flags |= Qt::FramelessWindowHint;
    setWindowFlags(flags);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    QPalette palette = m_client->palette();
    palette.setColor(QPalette::Window, spec.background);
    m_client->setPalette(palette);
    m_client->setAutoFillBackground(true);
    setCentralWidget(m_client);

    for (const MenuSpec &menuSpec : spec.menus) {
        QMenu *menu = menuBar()->addMenu(menuSpec.caption);
        menu->setObjectName(menuSpec.name);
        for (const MenuItemSpec &item : menuSpec.items) {
            QAction *action = menu->addAction(item.caption);
            action->setObjectName(item.name);
        }
    }

    // Controls are created in the table's order, which is also their keyboard order.
    for (const ControlSpec &controlSpec : spec.controls) {
        QWidget *parent = m_client;
        if (!controlSpec.parent.isEmpty())
            parent = control(controlSpec.parent);
        QWidget *widget = build(controlSpec, parent);
        // The first control in keyboard order that takes the focus holds it when the window opens.
        if (!focusWidget() && !controlSpec.hidden && (widget->focusPolicy() & Qt::TabFocus))
            widget->setFocus();
    }

    const int menuHeight = spec.menus.empty() ? 0 : menuBar()->sizeHint().height();
    resize(twips::toPixels(spec.clientWidth), twips::toPixels(spec.clientHeight) + menuHeight);
    m_left = spec.designLeft;
    m_top = spec.designTop;
    applyPlace();
}

QWidget *Form::control(const QString &name) const { return m_client->findChild<QWidget *>(name); }

ImageBox *Form::image(const QString &name) const { return control<ImageBox>(name); }

QAction *Form::menuItem(const QString &name) const { return findChild<QAction *>(name); }

void Form::setTopTwips(double top)
{
    m_top = top;
    applyPlace();
}

void Form::setLeftTwips(double left)
{
    m_left = left;
    applyPlace();
}

QSize Form::frameMargins() const
{
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    if (frame.size() != inner.size() || m_frameStyle == FrameStyle::None)
        return frame.size() - inner.size();
    return knownMargins().value(static_cast<int>(m_frameStyle));
}

double Form::wholeWidthTwips() const { return twips::fromPixels(width() + frameMargins().width()); }

double Form::wholeHeightTwips() const { return twips::fromPixels(height() + frameMargins().height()); }

void Form::applyPlace()
{
    // move() places the frame's corner, which is what the window's top and left describe.
    move(twips::toPixels(m_left), twips::toPixels(m_top));
}

void Form::centerOnScreen()
{
    m_top = (Platform::screenSizeTwips().height() - wholeHeightTwips()) / 2;
    applyPlace();
    m_left = (Platform::screenSizeTwips().width() - wholeWidthTwips()) / 2;
    applyPlace();
    m_centred = true;
    m_marginsUsed = frameMargins();
}

void Form::load() { centerOnScreen(); }

void Form::checkFrame()
{
    if (m_frameSettled || !isVisible())
        return;
    const QRect frame = frameGeometry();
    if (frame.size() == geometry().size() && m_frameStyle != FrameStyle::None)
        return; // not framed yet
    m_frameSettled = true;
    const QSize margins = frame.size() - geometry().size();
    knownMargins().insert(static_cast<int>(m_frameStyle), margins);
    if (m_centred && margins != m_marginsUsed)
        centerOnScreen();
}

void Form::closeEvent(QCloseEvent *event)
{
    // The frame's close box takes the same road as a close asked for by the program.
    event->accept();
    if (!m_closing)
        WindowRegistry::close(m_kind);
}

void Form::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    checkFrame();
}

void Form::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    checkFrame();
}

void Form::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    checkFrame();
}
