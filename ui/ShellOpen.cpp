// GIO first: its headers name a struct member "signals", which Qt's keyword macro would rewrite.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "ShellOpen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <memory>

namespace quenbrook {
namespace {

// This program's own menu entry and executable, which must never be picked to play a song.
const QString OwnDesktopId = QStringLiteral(QUENBROOK_APP_ID ".desktop");
const QString OwnExecutable = QStringLiteral("quenbrook");

// Relative paths (from the command line) are meant against the current folder; an empty folder part is
// the current folder itself.
QUrl TargetUrl(const QString& target)
{
    const QString resolved = target.isEmpty() ? QStringLiteral(".") : target;
    return QUrl::fromUserInput(resolved, QDir::currentPath(), QUrl::AssumeLocalFile);
}

struct GObjectDeleter
{
    void operator()(gpointer object) const { g_object_unref(object); }
};

// The content type GIO gives the target: the scheme's handler type for an address, the file's own type
// (from its name and content) for a file or a folder.
QString ContentType(const QUrl& url)
{
    if (!url.isLocalFile())
        return QStringLiteral("x-scheme-handler/") + url.scheme();
    const QString path = url.toLocalFile();
    if (QFileInfo(path).isDir())
        return QStringLiteral("inode/directory");
    const QByteArray name = QFile::encodeName(path);
    QByteArray head;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        head = file.read(4096);
    gboolean uncertain = FALSE;
    gchar* type = g_content_type_guess(name.constData(), reinterpret_cast<const guchar*>(head.constData()),
                                       static_cast<gsize>(head.size()), &uncertain);
    const QString result = QString::fromUtf8(type);
    g_free(type);
    return result;
}

TShellHandler HandlerOf(GAppInfo* info)
{
    return {QString::fromUtf8(g_app_info_get_id(info)), QString::fromUtf8(g_app_info_get_executable(info))};
}

QList<TShellHandler> GioHandlers(const QString& target)
{
    const QByteArray type = ContentType(TargetUrl(target)).toUtf8();
    QList<TShellHandler> handlers;
    if (GAppInfo* preferred = g_app_info_get_default_for_type(type.constData(), FALSE)) {
        handlers << HandlerOf(preferred);
        g_object_unref(preferred);
    }
    GList* all = g_app_info_get_recommended_for_type(type.constData());
    for (GList* entry = all; entry != nullptr; entry = entry->next) {
        const TShellHandler handler = HandlerOf(G_APP_INFO(entry->data));
        if (!handlers.contains(handler))
            handlers << handler;
    }
    g_list_free_full(all, g_object_unref);
    return handlers;
}

bool GioLaunch(const TShellHandler& handler, const QString& target)
{
    const QByteArray id = handler.Id.toUtf8();
    const std::unique_ptr<GDesktopAppInfo, GObjectDeleter> info(g_desktop_app_info_new(id.constData()));
    if (!info)
        return false;
    const QByteArray uri = TargetUrl(target).toString(QUrl::FullyEncoded).toUtf8();
    GList uris{const_cast<char*>(uri.constData()), nullptr, nullptr};
    GError* error = nullptr;
    const gboolean started = g_app_info_launch_uris(G_APP_INFO(info.get()), &uris, nullptr, &error);
    if (error != nullptr)
        g_error_free(error);
    return started != FALSE;
}

} // namespace

ShellExecuteFunction& ShellExecuteHook()
{
    static ShellExecuteFunction hook = OpenWithDesktop;
    return hook;
}

ShellHandlersFunction& ShellHandlersHook()
{
    static ShellHandlersFunction hook = GioHandlers;
    return hook;
}

ShellLaunchFunction& ShellLaunchHook()
{
    static ShellLaunchFunction hook = GioLaunch;
    return hook;
}

std::optional<TShellHandler> PickHandler(const QList<TShellHandler>& handlers)
{
    for (const TShellHandler& handler : handlers) {
        if (handler.Id != OwnDesktopId && QFileInfo(handler.Executable).fileName() != OwnExecutable)
            return handler;
    }
    return std::nullopt;
}

bool OpenWithDesktop(const QString& /*verb*/, const QString& target)
{
    // A folder's type says "folder" whatever the verb; an address or a file says what it is.
    const std::optional<TShellHandler> handler = PickHandler(ShellHandlersHook()(target));
    return handler && ShellLaunchHook()(*handler, target);
}

bool OpenWithShell(const QString& target)
{
    return ShellExecuteHook()(QStringLiteral("open"), target);
}

bool ExploreWithShell(const QString& folder)
{
    return ShellExecuteHook()(QStringLiteral("explore"), folder);
}

} // namespace quenbrook
