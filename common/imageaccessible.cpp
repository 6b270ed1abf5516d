/*
 * Registers, once per process, a factory through which Qt's accessibility describes each ImageBox
 * as a graphic, and marks decorative images invisible so that screen readers pass over them.
 */
#include "common/imageaccessible.h"

#include "common/imagebox.h"

namespace {

QAccessibleInterface *imageFactory(const QString &className, QObject *object)
{
    auto *image = qobject_cast<ImageBox *>(object);
    if (image && className == QLatin1String(ImageBox::staticMetaObject.className()))
        return new ImageAccessible(image);
    return nullptr;
}

} // namespace

ImageAccessible::ImageAccessible(ImageBox *image)
    : QAccessibleWidget(image, QAccessible::Graphic)
{
}

const ImageBox *ImageAccessible::image() const { return static_cast<const ImageBox *>(object()); }

QAccessible::State ImageAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (image()->isDecorative())
        state.invisible = true;
    return state;
}

void ImageAccessible::install()
{
    // The static's initializer runs only once, so the install call in every ImageBox constructor
    // adds the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(imageFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
