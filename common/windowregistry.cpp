#include "common/windowregistry.h"

#include "common/form.h"
#include "common/platform.h"

#include <QHash>
#include <QMap>
#include <QTimer>

namespace {

struct Registry {
    QHash<QString, WindowRegistry::Factory> factories;
    QMap<QString, Form *> instances;
    std::function<void()> programEnd = [] { Platform::exitProgram(); };
    bool endCheckQueued = false;
};

Registry &registry()
{
    static Registry r;
    return r;
}

// The end of the program is decided once the event being handled is over, never in the middle of a
// handler that closes the last window and then opens another.
void queueEndCheck()
{
    Registry &r = registry();
    if (r.endCheckQueued)
        return;
    r.endCheckQueued = true;
    QTimer::singleShot(0, [] {
        Registry &reg = registry();
        reg.endCheckQueued = false;
        if (reg.instances.isEmpty())
            reg.programEnd();
    });
}

void release(Form *form)
{
    form->hide();
    // The form is the timer's context: were it destroyed first, the call would simply not happen.
    QTimer::singleShot(0, form, [form] {
        form->terminate();
        form->deleteLater();
    });
}

} // namespace

void WindowRegistry::registerKind(const QString &kind, Factory factory)
{
    registry().factories.insert(kind, std::move(factory));
}

bool WindowRegistry::isRegistered(const QString &kind) { return registry().factories.contains(kind); }

QStringList WindowRegistry::registeredKinds()
{
    QStringList kinds = registry().factories.keys();
    kinds.sort();
    return kinds;
}

Form *WindowRegistry::get(const QString &kind)
{
    Registry &r = registry();
    if (Form *form = r.instances.value(kind))
        return form;
    const auto factory = r.factories.value(kind);
    Q_ASSERT_X(factory, "WindowRegistry::get", qPrintable(kind));
    if (!factory)
        return nullptr;
    Form *form = factory();
    r.instances.insert(kind, form);
    form->load();
    return form;
}

Form *WindowRegistry::show(const QString &kind)
{
    Form *form = get(kind);
    if (!form || form->m_closing)
        return form;
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

void WindowRegistry::close(const QString &kind)
{
    Registry &r = registry();
    Form *form = r.instances.value(kind);
    if (!form || form->m_closing)
        return;
    form->m_closing = true;
    form->unload();
    r.instances.remove(kind);
    release(form);
    queueEndCheck();
}

void WindowRegistry::closeInstance(Form *form)
{
    if (form && find(form->kind()) == form)
        close(form->kind());
}

bool WindowRegistry::isVisible(const QString &kind)
{
    Form *form = get(kind);
    return form && form->isVisible();
}

bool WindowRegistry::exists(const QString &kind) { return registry().instances.contains(kind); }

Form *WindowRegistry::find(const QString &kind) { return registry().instances.value(kind); }

QStringList WindowRegistry::openKinds() { return registry().instances.keys(); }

QList<Form *> WindowRegistry::vanishAll()
{
    Registry &r = registry();
    const QList<Form *> forms = r.instances.values();
    r.instances.clear();
    for (Form *form : forms) {
        form->m_closing = true; // no handler of it runs any more
        form->hide();
    }
    return forms;
}

void WindowRegistry::discardAll() { qDeleteAll(vanishAll()); }

void WindowRegistry::endProgram()
{
    // Asked for from inside a window's own handler: every window vanishes now, but is destroyed only once
    // that handler has returned.
    for (Form *form : vanishAll())
        form->deleteLater();
    Platform::exitProgram();
}

void WindowRegistry::setProgramEndHandler(std::function<void()> handler)
{
    registry().programEnd = handler ? std::move(handler) : [] { Platform::exitProgram(); };
}
