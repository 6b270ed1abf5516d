/*
 * Builds a top-level window from a WindowDesign: title, icon and flags, a client widget painted in
 * the design's background, the menus, and every control made by build() in table order. The
 * window's corner is kept in twips (m_left, m_top), and applyPlace() turns it into pixels on each
 * change. Frame margins are only measured once the window manager has framed a window, so they are
 * kept per frame style in a table all forms share. Centring uses that estimate, and checkFrame()
 * centres again once the real margins differ. A close from the frame goes through
 * WindowRegistry::close unless m_closing is set.
 */
#include "common/form.h"

#include "common/combobox.h"
#include "common/doubleclickguard.h"
#include "common/imagebox.h"
#include "common/platform.h"
#include "common/pushbutton.h"
#include "common/textbox.h"
#include "common/windowregistry.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace {

// The frame of a window is only known once the window manager has framed one; windows of the same
// style share it, so the last one seen is the best estimate for the next window's first placing.
QHash<int, QSize> &knownMargins()
{
    // A function-local static, so it is one table for the whole process, keyed by the frame style
    // as an int; forgetFrameSizes() empties it.
    static QHash<int, QSize> margins;
    return margins;
}

QFont fontOf(const FontDesign &design, const QFont &fallback)
{
    // An empty family keeps the fallback whole, which build() passes as the widget's own font, so
    // size, bold and italic are ignored too.
    if (design.family.isEmpty())
        return fallback;
    QFont font(design.family);
    font.setPointSizeF(design.points);
    font.setBold(design.bold);
    font.setItalic(design.italic);
    return font;
}

void place(QWidget *widget, TwipsRect rect)
{
    // Each edge is converted on its own, so width and height round independently of left and top.
    widget->setGeometry(twips::toPixels(rect.left), twips::toPixels(rect.top), twips::toPixels(rect.width),
                        twips::toPixels(rect.height));
}

void colour(QWidget *widget, QPalette::ColorRole fgRole, QPalette::ColorRole bgRole,
            const ControlDesign &design)
{
    QPalette palette = widget->palette();
    // An invalid colour leaves that role as the widget inherits it.
    if (design.foreground.isValid())
        palette.setColor(fgRole, design.foreground);
    if (design.background.isValid()) {
        palette.setColor(bgRole, design.background);
        // Background filling is turned on only when a background is given; otherwise the parent's
        // colour shows through.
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

QWidget *build(const ControlDesign &design, QWidget *parent)
{
    QWidget *widget = nullptr;
    switch (design.kind) {
    case ControlKind::Label: {
        auto *label = new QLabel(design.text, parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(design.alignment);
        label->setWordWrap(design.wordWrap);
        if (design.border) {
            // A one-pixel sunken edge marks the box, also where it stands on a black window.
            label->setFrameShape(QFrame::Panel);
            label->setFrameShadow(QFrame::Sunken);
            label->setLineWidth(1);
        }
        colour(label, QPalette::WindowText, QPalette::Window, design);
        widget = label;
        break;
    }
    case ControlKind::Button: {
        auto *button = new PushButton(design.text, parent);
        // Without this, a button would become the default while it has the focus, and Return would
        // press it.
        button->setAutoDefault(false);
        widget = button;
        break;
    }
    case ControlKind::Image: {
        // ImageBox takes design.place in its constructor, which is why place() is skipped for
        // images below.
        auto *image = new ImageBox(design.place, design.stretch, parent);
        // For an image, design.text names the picture to show; an empty text leaves the box
        // without one.
        if (!design.text.isEmpty())
            image->setPicture(design.text, design.accessibleName);
        image->setDecorative(design.decorative);
        widget = image;
        break;
    }
    case ControlKind::TextBox: {
        auto *text = new TextBox(parent);
        text->setPlainText(design.text);
        text->setReadOnly(design.readOnly);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setTabChangesFocus(true);
        text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        colour(text, QPalette::Text, QPalette::Base, design);
        widget = text;
        break;
    }
    case ControlKind::ComboBox: {
        auto *combo = new ComboBox(parent);
        colour(combo, QPalette::Text, QPalette::Base, design);
        widget = combo;
        break;
    }
    case ControlKind::Frame: {
        auto *frame = new QFrame(parent);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        colour(frame, QPalette::WindowText, QPalette::Window, design);
        widget = frame;
        break;
    }
    }
    widget->setObjectName(design.name);
    widget->setFont(fontOf(design.font, widget->font()));
    if (design.kind != ControlKind::Image)
        place(widget, design.place);
    if (design.hidden)
        widget->hide();
    return widget;
}

} // namespace

Form::Form(const WindowDesign &design)
    : m_kind(design.kind)
    , m_frameStyle(design.frame)
{
    DoubleClickGuard::install();
    setObjectName(design.kind);
    setWindowTitle(design.caption);
    setWindowIcon(iconOf(design.icon));

    Qt::WindowFlags flags = Qt::Window;
    // A window kept out of the task bar becomes a Tool window, replacing Qt::Window rather than
    // adding to it.
    if (!design.inTaskBar)
        flags = Qt::Tool;
    if (design.frame == FrameStyle::None)
        flags |= Qt::FramelessWindowHint;
    setWindowFlags(flags);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    QPalette palette = m_client->palette();
    palette.setColor(QPalette::Window, design.background);
    m_client->setPalette(palette);
    m_client->setAutoFillBackground(true);
    setCentralWidget(m_client);

    for (const MenuDesign &menuDesign : design.menus) {
        QMenu *menu = menuBar()->addMenu(menuDesign.caption);
        menu->setObjectName(menuDesign.name);
        for (const MenuItemDesign &item : menuDesign.items) {
            QAction *action = menu->addAction(item.caption);
            action->setObjectName(item.name);
        }
    }

    // Controls are created in the table's order, which is also their keyboard order.
    for (const ControlDesign &controlDesign : design.controls) {
        QWidget *parent = m_client;
        if (!controlDesign.parent.isEmpty())
            parent = control(controlDesign.parent);
        QWidget *widget = build(controlDesign, parent);
        // The first control in keyboard order that takes the focus holds it when the window opens.
        if (!focusWidget() && !controlDesign.hidden && (widget->focusPolicy() & Qt::TabFocus))
            widget->setFocus();
    }

    // The design's height is the client area alone, so the menu bar's height is added on top: a
    // 400-pixel client with a 22-pixel menu bar makes a 422-pixel window.
    const int menuHeight = design.menus.empty() ? 0 : menuBar()->sizeHint().height();
    resize(twips::toPixels(design.clientWidth), twips::toPixels(design.clientHeight) + menuHeight);
    m_left = design.designLeft;
    m_top = design.designTop;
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
    // A frameless window really has no margins, so its equal sizes are taken as they are; for
    // other styles, equal sizes mean the window is not framed yet.
    if (frame.size() != inner.size() || m_frameStyle == FrameStyle::None)
        return frame.size() - inner.size();
    // For an unframed window, the last margins seen for its style are used, or 0×0 if none has
    // been framed yet; for example, a frame of 810×630 around 800×600 gives 10×30.
    return knownMargins().value(static_cast<int>(m_frameStyle), QSize(0, 0));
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
    // Top is half the spare height: a screen 9000 twips high and a whole window 6000 twips high
    // give a top of 1500.
    m_top = (Platform::screenSizeTwips().height() - wholeHeightTwips()) / 2;
    applyPlace();
    m_left = (Platform::screenSizeTwips().width() - wholeWidthTwips()) / 2;
    applyPlace();
    m_centred = true;
    // Records the margins this centring assumed, so checkFrame() can tell whether the estimate was
    // wrong.
    m_marginsUsed = frameMargins();
}

void Form::forgetFrameSizes() { knownMargins().clear(); }

void Form::load() { centerOnScreen(); }

void Form::checkFrame()
{
    // Margins are learnt once per form, and only while it is visible.
    if (m_frameSettled || !isVisible())
        return;
    const QRect frame = frameGeometry();
    if (frame.size() == geometry().size() && m_frameStyle != FrameStyle::None)
        return; // not framed yet
    m_frameSettled = true;
    const QSize margins = frame.size() - geometry().size();
    knownMargins().insert(static_cast<int>(m_frameStyle), margins);
    // Only a centred window moves again, and only if its real margins differ from those assumed:
    // the first window of a style centres on 0×0 and moves once it is framed at, say, 10×30.
    if (m_centred && margins != m_marginsUsed)
        centerOnScreen();
}

void Form::closeEvent(QCloseEvent *event)
{
    // The frame's close box takes the same road as a close asked for by the program.
    event->accept();
    // While m_closing is set the close is only accepted, so it is not routed to the registry a
    // second time.
    if (!m_closing)
        WindowRegistry::close(m_kind);
}

void Form::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Show, move and resize each call checkFrame(), because any of them may be the first event
    // after the window manager adds the frame.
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
