#include "common/imagebox.h"

#include "common/imageaccessible.h"

#include <QMouseEvent>
#include <QPixmap>

ImageBox::ImageBox(TwipsRect place, bool stretch, QWidget *parent)
    : QLabel(parent)
    , m_place(place)
{
    // In place before anything asks about this control, which Qt would otherwise describe as a label.
    ImageAccessible::install();
    setScaledContents(stretch);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    applyPlace();
}

void ImageBox::setPicture(const QString &resource, const QString &accessibleName)
{
    m_picture = resource;
    setAccessibleName(accessibleName);
    m_undecoded = true;
    if (isVisible())
        decode();
    else if (!pixmap().isNull())
        clear(); // no picture but the one set is ever held
}

void ImageBox::decode()
{
    m_undecoded = false;
    setPixmap(QPixmap(m_picture));
}

void ImageBox::showEvent(QShowEvent *event)
{
    // Shown before it is painted, so the picture is there for the first paint.
    if (m_undecoded)
        decode();
    QLabel::showEvent(event);
}

void ImageBox::setLeftTwips(int left)
{
    m_place.left = left;
    applyPlace();
}

void ImageBox::applyPlace()
{
    setGeometry(twips::toPixels(m_place.left), twips::toPixels(m_place.top), twips::toPixels(m_place.width),
                twips::toPixels(m_place.height));
}

void ImageBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ImageBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && isVisible() && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}
