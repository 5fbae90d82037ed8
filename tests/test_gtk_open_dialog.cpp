// The Add dialog under Qt's GTK 3 platform theme, as GNOME users run it: the program's dialog stays Qt's
// own, and a file dialog given its filter but left native (GTK's chooser, whose patterns compare letter
// case) still shows every case. Run under Xvfb with QT_QPA_PLATFORMTHEME=gtk3; where there is no X display
// or the theme is not installed, the tests skip themselves and say why.
//
// GTK is not linked in: its functions are taken from the copy the platform theme loaded, and the filter
// the chooser holds is asked directly which names it lets through, as the chooser asks it for each file.

#include "FileDialogDriver.h"
#include "FilesAndFoldersDialog.h"
#include "SongFolder.h"

#include <QDir>

#include <QFileDialog>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

// The parts of GTK 3's API the test uses, declared as GTK declares them.
struct GtkFileFilterInfo
{
    int contains; // GtkFileFilterFlags
    const char* filename;
    const char* uri;
    const char* display_name;
    const char* mime_type;
};
constexpr int GtkFileFilterDisplayName = 1 << 2;

struct GList
{
    void* data;
    GList* next;
    GList* prev;
};

struct Gtk
{
    GList* (*listToplevels)() = nullptr;
    const char* (*widgetName)(void*) = nullptr;
    GList* (*listFilters)(void*) = nullptr;
    const char* (*filterName)(void*) = nullptr;
    int (*filter)(void*, const GtkFileFilterInfo*) = nullptr;

    // GTK as the platform theme loaded it; empty when it is not in this process.
    static Gtk Loaded()
    {
        Gtk gtk;
        void* library = dlopen("libgtk-3.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (library == nullptr)
            return gtk;
        gtk.listToplevels =
            reinterpret_cast<decltype(listToplevels)>(dlsym(library, "gtk_window_list_toplevels"));
        gtk.widgetName = reinterpret_cast<decltype(widgetName)>(dlsym(library, "gtk_widget_get_name"));
        gtk.listFilters =
            reinterpret_cast<decltype(listFilters)>(dlsym(library, "gtk_file_chooser_list_filters"));
        gtk.filterName = reinterpret_cast<decltype(filterName)>(dlsym(library, "gtk_file_filter_get_name"));
        gtk.filter = reinterpret_cast<decltype(filter)>(dlsym(library, "gtk_file_filter_filter"));
        return gtk;
    }
    bool Complete() const { return listToplevels && widgetName && listFilters && filterName && filter; }

    // The filters of the native file chooser that is open, or none.
    std::vector<void*> ChooserFilters() const
    {
        std::vector<void*> filters;
        for (GList* window = listToplevels(); window != nullptr; window = window->next) {
            if (std::string(widgetName(window->data)) != "GtkFileChooserDialog")
                continue;
            for (GList* item = listFilters(window->data); item != nullptr; item = item->next)
                filters.push_back(item->data);
        }
        return filters;
    }
};

TEST(GtkAddDialog, ShowsEveryLetterCase)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "needs an X display: run under xvfb-run with QT_QPA_PLATFORM=xcb";

    SongFolder songs;
    QFileDialog dialog;
    quenbrook::ConfigureFileDialog(dialog, SongFolder::Design());
    dialog.setDirectory(songs.Path());
    dialog.open();

    const Gtk gtk = Gtk::Loaded();
    if (!gtk.Complete()) {
        dialog.reject();
        GTEST_SKIP() << "Qt's GTK 3 platform theme is not in use (QT_QPA_PLATFORMTHEME=gtk3 and Debian's "
                        "qt6-gtk-platformtheme are needed)";
    }
    std::vector<void*> filters;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(filters = gtk.ChooserFilters()).empty(); }, 10000))
        << "no native GTK file chooser opened";
    ASSERT_EQ(filters.size(), 1u);

    // GTK shows what Qt's bridge makes of the description: the text before its parenthesis.
    EXPECT_EQ(QString::fromUtf8(gtk.filterName(filters[0])).trimmed(), "MIDI Files");
    for (const char* name : {"a.mid", "B.MID", "c.Mid", "d.midi", "e.txt", "mid"}) {
        const GtkFileFilterInfo file{GtkFileFilterDisplayName, nullptr, nullptr, name, nullptr};
        EXPECT_EQ(gtk.filter(filters[0], &file) != 0, SongFolder::Songs().contains(name)) << name;
    }
    dialog.reject();
}

// The program's own Add dialog stays Qt's under GTK's theme: a native chooser could not return folders.
TEST(GtkAddDialog, AddDialogIsQtsOwnAndTakesFolders)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "needs an X display: run under xvfb-run with QT_QPA_PLATFORM=xcb";

    SongFolder songs;
    QDir(songs.Path()).mkdir(QStringLiteral("sub"));
    quenbrook::TFilesAndFoldersDialog dialog;
    quenbrook::ConfigureFileDialog(dialog, SongFolder::Design());
    dialog.setDirectory(songs.Path());
    dialog.show();

    const FileDialogDriver user(dialog);
    user.Select({"sub", "a.mid"});
    const Gtk gtk = Gtk::Loaded();
    if (gtk.Complete()) {
        EXPECT_TRUE(gtk.ChooserFilters().empty()) << "a native GTK file chooser opened";
    }
    user.ClickOpen();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ChosenPaths().join(' ').toStdString(),
              QDir(songs.Path()).filePath("sub").toStdString() + ' ' +
                  QDir(songs.Path()).filePath("a.mid").toStdString());
}

} // namespace
