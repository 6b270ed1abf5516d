#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Form;

// Owns every window instance. Each window kind has at most one instance, reached by the kind's name.
// Showing creates a missing instance (its Load runs first), closing runs Unload and destroys it, and the
// program ends once no instance is left. All of it runs on the one user-interface thread.
class WindowRegistry {
public:
    using Factory = std::function<Form *()>;

    static void registerKind(const QString &kind, Factory factory);
    static bool isRegistered(const QString &kind);
    // Every kind the program knows, sorted.
    static QStringList registeredKinds();

    // Creates the instance when missing, then makes it visible, active and in front. A minimized window
    // stays minimized.
    static Form *show(const QString &kind);
    // Unload runs (it may close further windows), then the instance is destroyed. Nothing when absent.
    static void close(const QString &kind);
    // The instance, created hidden (with its Load) when missing: reading a property of a window does that.
    static Form *get(const QString &kind);
    static bool isVisible(const QString &kind);
    static bool exists(const QString &kind);
    // The instance if there is one; never creates.
    static Form *find(const QString &kind);
    // Closes this very instance, only while it is still the kind's open one.
    static void closeInstance(Form *form);
    static QStringList openKinds();

    // Every window vanishes at once and the program is over; no handler runs.
    static void endProgram();
    // Destroys every instance at once without running a handler: for tests and after the event loop.
    static void discardAll();

    // Called when the last instance is gone; the default leaves the event loop.
    static void setProgramEndHandler(std::function<void()> handler);

private:
    // Takes every instance out of the registry and hides it, handlers disarmed; the caller destroys them.
    static QList<Form *> vanishAll();
};
