#include "common/imagebox.h"

#include <QMouseEvent>
#include <QPixmap>

ImageBox::ImageBox(TwipsRect place, bool stretch, QWidget *parent)
    : QLabel(parent)
    , m_place(place)
{
    setScaledContents(stretch);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    applyPlace();
}

void ImageBox::setPicture(const QString &resource)
{
    m_picture = resource;
    setPixmap(QPixmap(resource));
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
